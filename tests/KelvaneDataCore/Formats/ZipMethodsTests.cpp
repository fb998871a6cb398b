// The methods that other libraries unpack for us, from archives that their own programs write, and from headers that
// ask for more memory than an entry is ever given.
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
#include "Builders/ZipForms.h"
#include "KelvaneDataCore/Formats/DecodingMemory.h"
#include "KelvaneDataCore/Formats/ZipReader.h"
#include "KelvaneDataCore/Foundation/Errors.h"

using namespace Builders;
using namespace KelvaneDataCore;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

constexpr std::uint32_t FourGiB = 0xFFFF'FFFF;

void Shell(const std::string& command) {
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

/// A zip of one entry "a.vtb" of `content`, with that method, whose compressed data is `data`.
Bytes ZipOf(std::uint16_t method, ByteView data, ByteView content) {
    return Builders::ZipOf({{"a.vtb", method, Bytes(data.begin(), data.end()), Bytes(content.begin(), content.end())}});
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
        Path.string() +
            ": a.vtb: It needs a dictionary of 80 MiB, more than the 64 MiB that Kelvane gives one file's dictionary, "
            "window or model.");

    const Bytes content = CompressibleNoise(100'000, 6);
    EXPECT_EQ(Refusal(ZipOf(95, Written("xz --lzma2=dict=1GiB -c a.vtb > ../out.bin", content), content)),
              Path.string() +
                  ": a.vtb: It needs a dictionary of 1 GiB, more than the 64 MiB that Kelvane gives one "
                  "file's dictionary, window or model.");
    EXPECT_EQ(Refusal(ZipOf(93, Written("zstd -q --long=27 -c < a.vtb > ../out.bin", content), content)),
              Path.string() +
                  ": a.vtb: It needs a window of 128 MiB, more than the 64 MiB that Kelvane gives one "
                  "file's dictionary, window or model.");

    Bytes ppmd = Written(SevenZip("-mm=PPMd"), content);
    const std::size_t parameters = 30 + 5;
    ppmd[parameters] |= 0xF0;
    ppmd[parameters + 1] |= 0x0F;
    EXPECT_EQ(Refusal(ppmd), Path.string() +
                                 ": a.vtb: It needs a model of 256 MiB, more than the 64 MiB that Kelvane "
                                 "gives one file's dictionary, window or model.");
}

TEST_F(ZipMethods, WeighEveryBlockAndFrameByItsHeaderAloneBeforeAnythingIsUnpacked) {
    const Bytes content = CompressibleNoise(1'200'000, 7);
    // What the reader says of the entry's headers, which is all it reads of them.
    const auto weighed = [&](std::uint16_t method, const std::string& writer) -> std::string {
        WriteFile(Path, ZipOf(method, Written(writer, content), content));
        const ZipReader reader(Path);
        try {
            reader.RequireModestMemory(reader.Entries().at(0));
            return "modest";
        } catch (const TooLargeToUnpackError& error) {
            return error.what();
        }
    };
    const std::string large = "more than the 64 MiB";
    // Blocks that xz writes on several threads, streams one after another with padding between, frames of zstd and
    // skippable ones: each is found and weighed, and the largest presets pass.
    const std::string xz = "xz -c -T2 --block-size=400KiB ";
    const std::string pad = "head -c 8 /dev/zero >> ../out.bin";
    const std::string skippable = "printf '\\120\\052\\115\\030\\003\\000\\000\\000abc' >> ../out.bin";
    struct Case {
        std::uint16_t Method;
        std::string Writer;
        int Copies = 1;  ///< of the content that it unpacks to
    };
    const Case modest[] = {
        {95, xz + "-9 a.vtb > ../out.bin"},
        {95, xz + "-6 a.vtb > ../out.bin && " + pad + " && xz -c -0 a.vtb >> ../out.bin && " + pad, 2},
        {95, "xz -c --lzma2=dict=64MiB a.vtb > ../out.bin"},
        {93, "zstd -q -c -19 a.vtb > ../out.bin && " + skippable + " && zstd -q -c -1 a.vtb >> ../out.bin", 2},
        {93, "zstd -q -c --long=26 < a.vtb > ../out.bin"},
    };
    for (const auto& [method, writer, copies] : modest) {
        SCOPED_TRACE(writer);
        EXPECT_EQ(weighed(method, writer), "modest") << writer;
        Bytes unpacked;
        for (int copy = 0; copy < copies; ++copy)
            unpacked.insert(unpacked.end(), content.begin(), content.end());
        EXPECT_EQ(Read(ZipOf(method, Written(writer, content), unpacked)), unpacked) << writer;
    }
    // Only a later block, or a later frame, asks for too much.
    EXPECT_THAT(weighed(95, xz + "-1 a.vtb > ../out.bin && xz -c -T2 --block-size=1MiB --lzma2=dict=96MiB a.vtb >> "
                                 "../out.bin"),
                HasSubstr("It needs a dictionary of 96 MiB, " + large));
    EXPECT_THAT(weighed(93, "zstd -q -c -1 a.vtb > ../out.bin && zstd -q -c --long=31 < a.vtb >> ../out.bin"),
                HasSubstr("It needs a window of 2 GiB, " + large));
    // A single segment's window is its content.
    Bytes far = Noise(1 << 20, 8);
    far.resize(70 << 20);
    WriteFile(Folder / "in" / "far", far);
    Shell("cd " + Quoted(Folder / "in") + " && zstd -q -f --long=27 --single-thread far -o ../out.bin");
    WriteFile(Path, ZipOf(93, ReadAllBytes(Folder / "out.bin"), far));
    const ZipReader reader(Path);
    EXPECT_THAT([&] { reader.RequireModestMemory(reader.Entries().at(0)); },
                ThrowsMessage<TooLargeToUnpackError>(HasSubstr("It needs a window of 70 MiB, " + large)));

    // Headers cut short or made up are damage, found without reading further than they are.
    const Bytes stream = Written("xz -c -T2 --block-size=400KiB a.vtb > ../out.bin", content);
    for (const std::size_t cut : {stream.size() - 1, stream.size() - 13, std::size_t{10}}) {
        WriteFile(Path, ZipOf(95, ByteView(stream).first(cut), content));
        const ZipReader damaged(Path);
        EXPECT_THROW(damaged.RequireModestMemory(damaged.Entries().at(0)), FormatError) << cut;
    }
    Bytes forged = stream;
    std::ranges::fill(ByteSpan(forged).subspan(forged.size() - 12, 4), 0xFF);  // the footer's checksum
    WriteFile(Path, ZipOf(95, forged, content));
    const ZipReader forgedReader(Path);
    EXPECT_THROW(forgedReader.RequireModestMemory(forgedReader.Entries().at(0)), FormatError);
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
