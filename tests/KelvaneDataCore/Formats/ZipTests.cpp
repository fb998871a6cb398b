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
    std::map<std::string, std::string> Content() const {
        const ZipReader reader(Path);
        std::map<std::string, std::string> content;
        for (const ZipEntry& entry : reader.Entries())
            content[entry.FullName] = AsText(reader.Read(entry, 100));
        return content;
    }

    template <class Change>
    void Update(Change change) const {
        ZipWriter writer(Path, PackageFileStream(Path));
        change(writer);
        writer.Commit();
    }

    const TempFolder Folder;
    const std::filesystem::path Path = Folder / "Mod.a3";
};

}  // namespace

TEST_F(Zip, UpdatesAnArchiveDownToNoEntries) {
    ZipWriter(Path).Commit();
    Update([](ZipWriter& zip) {
        zip.Add("größe.txt", ToBytes("one"));
        zip.Add("empty", {});
    });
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
        const std::size_t sizeInDirectory = intact.rfind("PK\1\2") + 24;

        for (const std::size_t damaged : {std::size_t{1000}, sizeInDirectory, sizeInDirectory + 3}) {
            std::string bytes = intact;
            bytes[damaged] ^= 0x08;
            WriteFile(Path, bytes);
            const ZipReader reader(Path);
            EXPECT_THROW(reader.Read(reader.Entries()[0], UINT32_MAX), FormatError) << compress << damaged;
            EXPECT_THROW(reader.Open(reader.Entries()[0])->ReadToEnd(UINT32_MAX), FormatError) << compress << damaged;
        }
    }
}
