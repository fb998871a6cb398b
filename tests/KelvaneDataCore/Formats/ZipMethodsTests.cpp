// The methods that other libraries unpack for us, from archives that their own programs write, and from headers that
// ask for more memory than an entry is ever given.
#include <array>
#include <atomic>
#include <cstring>
#include <fstream>
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Builders/Files.h"
#include "Builders/SevenZip.h"
#include "Builders/TempFolder.h"
#include "KelvaneDataCore/Formats/DecodingMemory.h"
#include "KelvaneDataCore/Formats/ZipReader.h"
#include "KelvaneDataCore/Foundation/Errors.h"

using namespace Builders;
using namespace KelvaneDataCore;
using testing::ThrowsMessage;

namespace {

constexpr std::uint32_t FourGiB = 0xFFFF'FFFF;

void Shell(const std::string& command) {
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

template <class Number>
void Append(Bytes& bytes, Number value) {
    const std::size_t at = bytes.size();
    bytes.resize(at + sizeof value);
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

std::uint32_t Crc32(ByteView bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> values{};
        for (std::uint32_t index = 0; index < values.size(); ++index) {
            std::uint32_t value = index;
            for (int bit = 0; bit < 8; ++bit)
                value = value >> 1 ^ (0xEDB8'8320 & (0 - (value & 1)));
            values[index] = value;
        }
        return values;
    }();
    std::uint32_t crc = 0xFFFF'FFFF;
    for (const std::uint8_t byte : bytes)
        crc = crc >> 8 ^ table[(crc ^ byte) & 0xFF];
    return ~crc;
}

/// A zip of one entry "a.vtb" of `content`, with that method, whose compressed data is `data`.
Bytes ZipOf(std::uint16_t method, ByteView data, ByteView content) {
    const std::uint32_t checksum = Crc32(content);
    const auto header = [&](std::uint32_t signature, bool central) {
        Bytes record;
        Append<std::uint32_t>(record, signature);
        if (central)
            Append<std::uint16_t>(record, 63);
        Append<std::uint16_t>(record, 63);
        Append<std::uint16_t>(record, 0);
        Append<std::uint16_t>(record, method);
        Append<std::uint32_t>(record, 0);
        Append<std::uint32_t>(record, checksum);
        Append<std::uint32_t>(record, static_cast<std::uint32_t>(data.size()));
        Append<std::uint32_t>(record, static_cast<std::uint32_t>(content.size()));
        Append<std::uint16_t>(record, 5);
        Append<std::uint16_t>(record, 0);
        if (central) {
            Append<std::uint16_t>(record, 0);
            Append<std::uint16_t>(record, 0);
            Append<std::uint16_t>(record, 0);
            Append<std::uint32_t>(record, 0);
            Append<std::uint32_t>(record, 0);  // the local header's offset
        }
        record.insert(record.end(), {'a', '.', 'v', 't', 'b'});
        return record;
    };
    Bytes zip = header(0x04034b50, false);
    zip.insert(zip.end(), data.begin(), data.end());
    const auto directoryStart = static_cast<std::uint32_t>(zip.size());
    const Bytes central = header(0x02014b50, true);
    zip.insert(zip.end(), central.begin(), central.end());
    Append<std::uint32_t>(zip, 0x06054b50);
    Append<std::uint32_t>(zip, 0);
    Append<std::uint16_t>(zip, 1);
    Append<std::uint16_t>(zip, 1);
    Append<std::uint32_t>(zip, static_cast<std::uint32_t>(central.size()));
    Append<std::uint32_t>(zip, directoryStart);
    Append<std::uint16_t>(zip, 0);
    return zip;
}

class ZipMethods : public testing::Test {
protected:
    /// What `command` writes into out.bin, run in the folder that holds the content as "a.vtb".
    Bytes Written(const std::string& command, ByteView content) const {
        WriteFile(Folder / "in" / "a.vtb", content);
        std::filesystem::remove(Folder / "out.bin");
        Shell("cd " + Quoted(Folder / "in") + " && (" + command + ") >/dev/null");
        return ReadAllBytes(Folder / "out.bin");
    }

    /// The entry as the reader gives it, whole and streamed, which must agree.
    Bytes Read(ByteView zip) const {
        WriteFile(Path, zip);
        const ZipReader reader(Path);
        Bytes whole = reader.Read(reader.Entries().at(0), UINT32_MAX);
        EXPECT_EQ(reader.Open(reader.Entries().at(0))->ReadToEnd(UINT32_MAX), whole);
        return whole;
    }

    /// What the reader refuses the entry with.
    std::string Refusal(ByteView zip) const {
        WriteFile(Path, zip);
        try {
            const ZipReader reader(Path);
            reader.Read(reader.Entries().at(0), UINT32_MAX);
            return "none";
        } catch (const TooLargeToUnpackError& error) {
            return error.what();
        } catch (const FormatError& error) {
            return "damaged: " + std::string(error.what());
        }
    }

    /// The LZMA header of the zip's first entry, as zip writes it, now asks for that dictionary.
    static Bytes AskingFor(Bytes zip, std::uint32_t dictionary) {
        std::uint16_t nameSize = 0;
        std::uint16_t extraSize = 0;
        std::memcpy(&nameSize, &zip[26], 2);
        std::memcpy(&extraSize, &zip[28], 2);
        std::memcpy(&zip[30 + nameSize + extraSize + 5], &dictionary, sizeof dictionary);
        return zip;
    }

    std::string SevenZip(const std::string& options) const {
        return Quoted(SevenZipProgram()) + " a -tzip -bso0 -bsp0 " + options + " ../out.bin a.vtb";
    }

    static std::string Python(const std::string& method) {
        return "python3 -c \"import zipfile; zipfile.ZipFile('../out.bin', 'w', zipfile." + method +
               ").write('a.vtb')\"";
    }

    const TempFolder Folder;
    const std::filesystem::path Path = Folder / "Mod.a3";
};

}  // namespace

TEST_F(ZipMethods, ReadWhatTheirProgramsWriteByteForByteAsASecondReaderDoes) {
    const Bytes content = CompressibleNoise(400'000, 3);
    const std::string writers[] = {
        SevenZip("-mm=LZMA -mx9"),  SevenZip("-mm=LZMA -mx9 -md=1536m"), SevenZip("-mm=XZ -mx9"),
        SevenZip("-mm=BZip2 -mx9"), SevenZip("-mm=PPMd -mx9"),           Python("ZIP_LZMA"),
        Python("ZIP_BZIP2"),
    };
    for (const std::string& writer : writers) {
        SCOPED_TRACE(writer);
        const Bytes zip = Written(writer, content);
        EXPECT_EQ(Read(zip), content) << writer;
        Shell(Quoted(SevenZipProgram()) + " e -so " + Quoted(Path) + " > " + Quoted(Folder / "second"));
        EXPECT_EQ(ReadAllBytes(Folder / "second"), content) << writer;
    }
    // The programs of these write their streams alone, which a zip then holds.
    const std::pair<std::uint16_t, std::string> streams[] = {
        {93, "zstd -q -19 -c a.vtb > ../out.bin"},
        {95, "xz -9 -c a.vtb > ../out.bin"},
        {12, "bzip2 -c a.vtb > ../out.bin && bzip2 -c a.vtb >> ../out.bin"},  // two streams, as parallel ones write
    };
    for (const auto& [method, writer] : streams) {
        SCOPED_TRACE(writer);
        Bytes expected = content;
        if (method == 12)
            expected.insert(expected.end(), content.begin(), content.end());
        EXPECT_EQ(Read(ZipOf(method, Written(writer, content), expected)), expected) << writer;
    }
}

TEST_F(ZipMethods, CutADictionaryDownToTheEntryWhateverItsHeaderAsks) {
    const Bytes content = CompressibleNoise(300'000, 4);
    const Bytes zip = AskingFor(Written(Python("ZIP_LZMA"), content), FourGiB);
    WriteFile(Path, zip);
    const ZipReader reader(Path);
    const auto stream = reader.Open(reader.Entries().at(0));
    Bytes start(1000);
    stream->Read(start);
    EXPECT_LT(DecodingMemory::InUse(), content.size() + (1 << 20));
    EXPECT_EQ(Read(zip), content);

#if !defined(__SANITIZE_ADDRESS__)
    // In a process that cannot take 4 GiB, as the fuzzer's is.
    const pid_t child = fork();
    if (child == 0) {
        rlimit limit{};
        std::ifstream status("/proc/self/status");
        std::string word;
        std::uint64_t kilobytes = 0;
        while (status >> word && word != "VmSize:") {
        }
        status >> kilobytes;
        limit.rlim_cur = limit.rlim_max = (kilobytes << 10) + (512 << 20);
        setrlimit(RLIMIT_AS, &limit);
        try {
            _exit(reader.Read(reader.Entries().at(0), UINT32_MAX) == content ? 0 : 1);
        } catch (...) {
            _exit(2);
        }
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
#endif
}

TEST_F(ZipMethods, RefuseByNameWhatWouldTakeMoreMemoryThanOneFileIsGiven) {
    // Data that reaches 79 MiB back, packed with a dictionary of 128 MiB, which the header may well ask for.
    Bytes far = Noise(1 << 20, 5);
    far.resize(80 << 20);
    std::copy_n(far.begin(), 1 << 20, far.end() - (1 << 20));
    WriteFile(Folder / "in" / "far", far);
    const std::string packFar =
        "python3 -c \"import lzma, struct; data = open('far', 'rb').read(); "
        "packed = lzma.compress(data, lzma.FORMAT_RAW, filters=[{'id': lzma.FILTER_LZMA1, 'dict_size': 128 << 20}]); "
        "open('../out.bin', 'wb').write(bytes([9, 4, 5, 0, 0x5d]) + struct.pack('<L', 128 << 20) + packed)\"";
    EXPECT_EQ(
        Refusal(ZipOf(14, Written(packFar, {}), far)),
        Path.string() + ": a.vtb: It needs a dictionary of 80 MiB, more than the 64 MiB that Kelvane gives one file.");

    const Bytes content = CompressibleNoise(100'000, 6);
    EXPECT_EQ(Refusal(ZipOf(95, Written("xz --lzma2=dict=1GiB -c a.vtb > ../out.bin", content), content)),
              Path.string() + ": a.vtb: It needs 1 GiB to unpack, more than the 72 MiB that Kelvane gives one file.");
    EXPECT_EQ(
        Refusal(ZipOf(93, Written("zstd -q --long=27 -c < a.vtb > ../out.bin", content), content)),
        Path.string() + ": a.vtb: It needs a window of more than 64 MiB, which is all that Kelvane gives one file.");

    Bytes ppmd = Written(SevenZip("-mm=PPMd"), content);
    const std::size_t parameters = 30 + 5;
    ppmd[parameters] |= 0xF0;
    ppmd[parameters + 1] |= 0x0F;
    EXPECT_EQ(
        Refusal(ppmd),
        Path.string() + ": a.vtb: It needs a model of 256 MiB, more than the 64 MiB that Kelvane gives one file.");
}

TEST(DecodingMemory, HoldsAllDecodersTogetherWithinItsTotal) {
    std::atomic<std::uint64_t> most = 0;
    std::vector<std::future<void>> decoders;
    for (int decoder = 0; decoder < 8; ++decoder) {
        decoders.push_back(std::async(std::launch::async, [&] {
            for (int entry = 0; entry < 20; ++entry) {
                const DecodingMemory::Reservation reserved(DecodingMemory::MaxWindow / 2);
                std::uint64_t now = DecodingMemory::InUse();
                for (std::uint64_t seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }));
    }
    for (auto& decoder : decoders)
        decoder.get();
    EXPECT_LE(most, DecodingMemory::Total);
    EXPECT_EQ(DecodingMemory::InUse(), 0u);

    // A thread that holds some never waits for itself.
    const DecodingMemory::Reservation first(DecodingMemory::MaxWindow);
    const DecodingMemory::Reservation second(DecodingMemory::MaxWindow);
    EXPECT_GT(DecodingMemory::InUse(), DecodingMemory::Total);
}
