/*
 * Makes small archives with ZipWriter or the `zip` program and checks what ZipReader gives back,
 * or the exact message it refuses them with. The refusal tests hold an archive as a string, damage
 * it, often by overwriting header fields at their fixed offsets, write it to the fixture's Path
 * and open a reader on it. Entries that overlap and directories that contradict themselves have to
 * be refused as the reader is constructed, while changed data or an untrue size may wait until the
 * entry is read, whole or streamed.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "Builders/Files.h"
#include "Builders/TempFolder.h"
#include "KelvaneDataCore/Formats/ZipReader.h"
#include "KelvaneDataCore/Formats/ZipWriter.h"
#include "KelvaneDataCore/Foundation/Errors.h"

using namespace Builders;
using namespace KelvaneDataCore;
using testing::ElementsAre;
using testing::Pair;

namespace {

class Zip : public testing::Test {
protected:
    // The map sorts by name, so expectations list the names in byte order, whatever order the
    // archive holds them in. The limit of 100 bytes fits only the tiny entries that the tests
    // calling this write.
    std::map<std::string, std::string> Content() const {
        const ZipReader reader(Path);
        std::map<std::string, std::string> content;
        for (const ZipEntry& entry : reader.Entries())
            content[entry.FullName] = AsText(reader.Read(entry, 100));
        return content;
    }

    // Builds the new archive on the one already at Path, so entries that `change` leaves alone are
    // carried over. Changes have to come before Commit.
    template <class Change>
    void Update(Change change) const {
        ZipWriter writer(Path, PackageFileStream(Path));
        change(writer);
        writer.Commit();
    }

    /// The archive that the `zip` program makes of these files, with these options.
    std::string Zipped(const std::map<std::string, Bytes>& files, const std::string& options = "") const {
        const TempFolder in;
        for (const auto& [name, content] : files)
            WriteFile(in / name, content);
        // The archive goes outside the folder being packed, so that the `*` below cannot pick it
        // up.
        const std::filesystem::path out = Folder / "zipped.zip";
        // The shell sorts what `*` matches, so a.vtb lands before b.vtb, which the tests that
        // patch a first and a second entry rely on. The options stay unquoted so that one string
        // can carry several words.
        const std::string line = "cd '" + in.Path().string() + "' && zip -q " + options + " '" + out.string() + "' *";
        // An ASSERT would not compile here, because it returns without a value from a function
        // that has to give one.
        EXPECT_EQ(std::system(line.c_str()), 0) << line;
        const std::string bytes = ReadText(out);
        // `zip` adds to an archive that already exists, so one left behind would carry its entries
        // into the next call.
        std::filesystem::remove(out);
        return bytes;
    }

    /// What the reader says of the archive's first entry, whether read whole or streamed.
    std::string Refusal(const std::string& bytes) const {
        WriteFile(Path, bytes);
        std::string reasons;
        // Each way of reading adds one part ending in a semicolon, so an entry refused twice for R
        // gives "R;R;" and a readable one "none;none;". The reader is constructed inside the try,
        // so a refusal on opening is reported the same way.
        for (const bool whole : {true, false}) {
            try {
                const ZipReader reader(Path);
                if (whole)
                    reader.Read(reader.Entries().at(0), UINT32_MAX);
                else
                    reader.Open(reader.Entries().at(0))->ReadToEnd(UINT32_MAX);
                reasons += "none;";
            } catch (const FormatError& error) {
                reasons += error.what() + std::string(";");
            }
        }
        return reasons;
    }

    // Has to be declared before Path, which is built from it, since members are initialised in the
    // order of their declaration.
    const TempFolder Folder;
    const std::filesystem::path Path = Folder / "Mod.a3";
};

/// Sets the little-endian number at `offset`.
template <class Number>
void Put(std::string& bytes, std::size_t offset, Number value) {
    // The type of `value` decides how many bytes are overwritten. Two-byte fields therefore need
    // an explicit std::uint16_t, as a plain int would also overwrite the two bytes that follow.
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

template <class Number>
Number Get(const std::string& bytes, std::size_t offset) {
    Number value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

}  // namespace

TEST_F(Zip, UpdatesAnArchiveDownToNoEntries) {
    // Even an archive without entries has to be one that the updates below can open and extend.
    ZipWriter(Path).Commit();
    Update([](ZipWriter& zip) {
        zip.Add("größe.txt", ToBytes("one"));
        zip.Add("empty", {});
    });
    // Adding a name that is already there replaces its data instead of making a second entry.
    Update([](ZipWriter& zip) { zip.Add("größe.txt", ToBytes("two")); });
    Update([](ZipWriter&) {});
    EXPECT_THAT(Content(), ElementsAre(Pair("empty", ""), Pair("größe.txt", "two")));

    Update([](ZipWriter& zip) {
        zip.Remove("empty");
        zip.Remove("größe.txt");
    });
    EXPECT_THAT(Content(), testing::IsEmpty());
}

TEST_F(Zip, NoticesChangedDataAndUntrueSizes) {
    for (const bool compress : {false, true}) {
        ZipWriter writer(Path);
        writer.Add("a", CompressibleNoise(5000, 1), {.Compress = compress});
        writer.Commit();
        const std::string intact = ReadText(Path);
        // The uncompressed size stands 24 bytes into a directory record. Searching from the end
        // finds the record of the only entry and passes over any chance match in the data before
        // it.
        const std::size_t sizeInDirectory = intact.rfind("PK\1\2") + 24;

        // Offset 1000 lies in the entry's data, the other two are the lowest and highest bytes of
        // its stated size. Flipping the bit turns a size of 5000 (0x1388) into 4992 (0x1380) or
        // into 134,222,728.
        for (const std::size_t damaged : {std::size_t{1000}, sizeInDirectory, sizeInDirectory + 3}) {
            std::string bytes = intact;
            bytes[damaged] ^= 0x08;
            WriteFile(Path, bytes);
            // Stands outside the EXPECT_THROWs, so the archive must still open; only reading the
            // entry may fail.
            const ZipReader reader(Path);
            EXPECT_THROW(reader.Read(reader.Entries()[0], UINT32_MAX), FormatError) << compress << damaged;
            EXPECT_THROW(reader.Open(reader.Entries()[0])->ReadToEnd(UINT32_MAX), FormatError) << compress << damaged;
        }
    }
}

TEST_F(Zip, RefusesDamagedAndUnreadableEntriesByName) {
    struct Damage {
        std::string Options;
        std::function<void(std::string& bytes, std::size_t central)> Patch;
        std::string Reason;
    };
    // Both offsets count from the start of the entry's directory record, which Patch receives as
    // its second argument.
    constexpr std::size_t Crc = 16;
    constexpr std::size_t Size = 24;
    const auto zip64Field = [](const std::string& bytes, std::size_t central) {
        // Looks past the 46 fixed bytes of the record for an extra field with id 1 and 8 bytes of
        // data. The length of 4 is given because the literal holds zero bytes, at which it would
        // otherwise end.
        return bytes.find(std::string("\1\0\x08\0", 4), central + 46);
    };
    // Sizes are tried one too high on deflated data and one too low on stored data. 0x7FFF'FFFF is
    // impossible because Deflate expands at most about 1032 times, some 5 million bytes from 5000.
    // In the ZIP64 field, a length of 4 is too short for a 64-bit number, and an id of 9 leaves no
    // field with id 1.
    const std::vector<Damage> damages{
        {"", [](std::string& bytes, std::size_t) { bytes[0] = 'X'; }, "Its local header is damaged"},
        {"",
         [](std::string& bytes, std::size_t at) { Put(bytes, at + Size, Get<std::uint32_t>(bytes, at + Size) + 1); },
         "Its size is not the one stated"},
        {"-0",
         [](std::string& bytes, std::size_t at) { Put(bytes, at + Size, Get<std::uint32_t>(bytes, at + Size) - 1); },
         "Its size is not the one stated"},
        {"", [](std::string& bytes, std::size_t at) { bytes[at + Crc] ^= 1; }, "Its checksum does not match"},
        {"-0", [](std::string& bytes, std::size_t at) { bytes[at + Crc] ^= 1; }, "Its checksum does not match"},
        {"", [](std::string& bytes, std::size_t at) { Put<std::uint32_t>(bytes, at + Size, 0x7FFF'FFFF); },
         "Its size is impossible"},
        {"-fz", [&](std::string& bytes, std::size_t at) { bytes[zip64Field(bytes, at) + 2] = 4; },
         "Its ZIP64 field is damaged"},
        {"-fz", [&](std::string& bytes, std::size_t at) { bytes[zip64Field(bytes, at)] = 9; },
         "Its ZIP64 field is missing"},
        {"-P secret", [](std::string&, std::size_t) {}, "It is encrypted"},
        {"",
         [](std::string& bytes, std::size_t at) {
             // The method stands in the local header, which begins at offset 0 for the only entry,
             // and again in the directory. Both are changed so that they still agree and the
             // method alone is refused.
             Put<std::uint16_t>(bytes, 8, 9);
             Put<std::uint16_t>(bytes, at + 10, 9);
         },
         "It is compressed with Deflate64, which Kelvane does not read"},
    };
    const Bytes content = CompressibleNoise(5000, 1);
    for (const Damage& damage : damages) {
        std::string bytes = Zipped({{"a.vtb", content}}, damage.Options);
        damage.Patch(bytes, bytes.rfind("PK\1\2"));
        const std::string reason = Path.string() + ": a.vtb: " + damage.Reason + ".;";
        // The reason is expected twice because Refusal reads the entry in two ways.
        EXPECT_EQ(Refusal(bytes), reason + reason) << damage.Options << ' ' << damage.Reason;
    }
}

TEST_F(Zip, ReadsZip64AndNamesInTheCodePageOfDos) {
    const Bytes content = CompressibleNoise(5000, 2);
    // In the DOS code page 0x94 is ö and 0xE1 is ß. The literal is split after \xe1 because the
    // following "e" would otherwise be read as another hexadecimal digit.
    WriteFile(Path, Zipped({{"a.vtb", content},
                            {"gr\x94\xe1"
                             "e.txt",
                             ToBytes("dos")}},
                           "-fz"));
    const ZipReader reader(Path);
    ASSERT_EQ(reader.Entries().size(), 2u);
    EXPECT_EQ(reader.Read(reader.Entries()[0], UINT32_MAX), content);
    EXPECT_EQ(reader.Open(reader.Entries()[0])->ReadToEnd(UINT32_MAX), content);
    EXPECT_EQ(reader.Entries()[1].FullName, "größe.txt");
    EXPECT_EQ(AsText(reader.Read(reader.Entries()[1], 100)), "dos");
}

TEST_F(Zip, RefusesArchivesWhoseEntriesOverlapOrDisagreeWithTheirLocalHeaders) {
    struct Forgery {
        std::function<void(std::string& bytes, std::size_t first, std::size_t second)> Patch;
        std::string Reason;
    };
    // The compressed size stands here and the uncompressed one 4 bytes later. The entries are
    // stored, so the patches set both to the same number.
    constexpr std::size_t SizesInDirectory = 20;
    constexpr std::size_t NameInDirectory = 46;
    constexpr std::size_t OffsetInDirectory = 42;
    const std::vector<Forgery> forgeries{
        {// the directory lists the first entry's data twice, the second time under the second's name
         [](std::string& bytes, std::size_t first, std::size_t second) {
             Put(bytes, second + OffsetInDirectory, Get<std::uint32_t>(bytes, first + OffsetInDirectory));
         },
         "b.vtb: Its local header names another file"},
        {// the first entry's data runs on over the whole second entry
         [](std::string& bytes, std::size_t first, std::size_t second) {
             const auto size = Get<std::uint32_t>(bytes, second + OffsetInDirectory) + 100;
             Put(bytes, first + SizesInDirectory, size);
             Put(bytes, first + SizesInDirectory + 4, size);
         },
         "a.vtb: Its data overlaps that of b.vtb"},
        {// the second entry's local header is said to be the directory itself
         [](std::string& bytes, std::size_t first, std::size_t second) {
             Put(bytes, second + OffsetInDirectory, static_cast<std::uint32_t>(first));
         },
         "b.vtb: Its data overlaps the directory"},
        {[](std::string& bytes, std::size_t, std::size_t second) {
             // The second entry is the last before the directory, so 20,000 bytes from its start
             // reach far beyond it.
             Put<std::uint32_t>(bytes, second + SizesInDirectory, 20'000);
             Put<std::uint32_t>(bytes, second + SizesInDirectory + 4, 20'000);
         },
         "b.vtb: Its data overlaps the directory"},
        {[](std::string& bytes, std::size_t, std::size_t second) {
             // The name is changed in the directory and in the local header, which comes first in
             // the file, so that the duplicate is the only thing wrong.
             bytes[second + NameInDirectory] = 'a';
             bytes[bytes.find("b.vtb")] = 'a';
         },
         "Two entries are named a.vtb"},
        {[](std::string& bytes, std::size_t, std::size_t) { bytes[bytes.find("b.vtb")] = 'c'; },
         "b.vtb: Its local header names another file"},
    };
    for (const Forgery& forgery : forgeries) {
        std::string bytes = Zipped({{"a.vtb", CompressibleNoise(5000, 1)}, {"b.vtb", ToBytes("b")}}, "-0");
        const std::size_t first = bytes.find("PK\1\2");
        forgery.Patch(bytes, first, bytes.find("PK\1\2", first + 1));
        WriteFile(Path, bytes);
        // The braces matter: `ZipReader(Path);` would declare a variable named Path instead of
        // opening the archive.
        EXPECT_THAT([&] { ZipReader{Path}; },
                    testing::ThrowsMessage<FormatError>(Path.string() + ": " + forgery.Reason + "."));
    }
}

TEST_F(Zip, SaysWhichRecordsOfADamagedDirectoryDisagree) {
    const std::string intact = Zipped({{"a.vtb", CompressibleNoise(5000, 1)}, {"b.vtb", ToBytes("b")}}, "-0");
    const std::size_t first = intact.find("PK\1\2");
    const std::size_t second = intact.find("PK\1\2", first + 1);
    const std::size_t end = intact.rfind("PK\5\6");
    const auto size = Get<std::uint32_t>(intact, end + 12);
    const std::string which = "Entry 2 of the 2 entries that its end record states";
    // The end record states the directory's size at offset 12, and a directory record its
    // comment's length at 32. A file cut at `first` still begins with a local header, so it is
    // called cut short, unlike text that was never an archive.
    const std::vector<std::pair<std::function<void(std::string&)>, std::string>> damages{
        {[&](std::string& bytes) { Put<std::uint32_t>(bytes, end + 12, size + 1000); },
         "Its end record places the directory of " + std::to_string(size + 1000) + " bytes at " +
             std::to_string(first) + ", which runs past the end record at " + std::to_string(end)},
        {[&](std::string& bytes) { bytes[first + 1] = 'X'; }, "Its end record places the directory of 2 entries at " +
                                                                  std::to_string(first) +
                                                                  ", where no directory record begins"},
        {[&](std::string& bytes) { bytes[second + 1] = 'X'; }, which + " is not a directory record"},
        {[&](std::string& bytes) { Put<std::uint16_t>(bytes, second + 32, 1000); },
         which + " has a name, extra field and comment that run past the end of the directory"},
        {[&](std::string& bytes) {
             // The end record holds the number of entries twice, for this disk and in total, and
             // both are raised so that they agree.
             Put<std::uint16_t>(bytes, end + 8, 3);
             Put<std::uint16_t>(bytes, end + 10, 3);
         },
         "Entry 3 of the 3 entries that its end record states lies past the end of the directory"},
        // Cut short anywhere, as a download that stopped: nothing can say where the directory lay.
        {[&](std::string& bytes) { bytes.resize(end + 10); },
         "It is cut short: the end that lists its files is missing"},
        {[&](std::string& bytes) { bytes.resize(first); }, "It is cut short: the end that lists its files is missing"},
        {[&](std::string& bytes) { bytes = "no archive, not even a cut one"; }, "Not a zip archive"},
    };
    for (const auto& [damage, reason] : damages) {
        std::string bytes = intact;
        damage(bytes);
        WriteFile(Path, bytes);
        EXPECT_THAT([&] { ZipReader{Path}; }, testing::ThrowsMessage<FormatError>(Path.string() + ": " + reason + "."));
    }
}

TEST_F(Zip, NamesTheArchiveAndTheEntryOfAStreamOverItsLimit) {
    WriteFile(Path, Zipped({{"a.vtb", CompressibleNoise(5000, 1)}}));
    const ZipReader reader(Path);
    EXPECT_THAT(
        [&] { reader.Open(reader.Entries()[0])->ReadToEnd(100); },
        testing::ThrowsMessage<FormatError>(Path.string() + ": a.vtb: The data is larger than the 100 bytes allowed."));
}
