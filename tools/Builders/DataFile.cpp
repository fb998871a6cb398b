/*
 * Puts a copy of the built data file under a base folder and rewrites single XML documents inside
 * it. WriteDataFile copies first and then sets the sites through EditDataFile, which reads the
 * file it changes and so needs it in place.
 */
#include "Builders/DataFile.h"

#include "Builders/Files.h"
#include "KelvaneDataCore/Formats/ZipReader.h"
#include "KelvaneDataCore/Formats/ZipWriter.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace Builders {

void WriteDataFile(const fs::path& baseDir, const std::map<std::string, std::string>& sites) {
    WriteFile(baseDir / BinFolder / DataFileName, ReadText(KELVANE_DATA_FILE));
    EditDataFile(baseDir, "config.xml", [&](KVXElement& config) {
        KVXElement& section = config.RequiredElement("Sites");
        // Clearing first drops sites that the copied file brings along; with an empty map the
        // section stays, but holds nothing.
        section.RemoveNodes();
        for (const auto& [name, value] : sites)
            section.Add(name, value);
    });
}

void EditDataFile(const fs::path& baseDir, const std::string& entryName, const std::function<void(KVXElement&)>& edit) {
    const fs::path path = baseDir / BinFolder / DataFileName;
    const ZipReader reader(path);
    KVXDocument document = KVXDocument::Parse(AsText(reader.Read(*reader.Find(entryName), UINT32_MAX)), entryName);
    edit(document.Root());
    ZipWriter writer(path, PackageFileStream(path));
    writer.Add(entryName, ToBytes(document.ToString()));
    writer.Commit();
}

}  // namespace Builders
