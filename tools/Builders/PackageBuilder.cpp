/*
 * Gathers a package's files in the order they are added, and writes them as a zip or hands them to
 * a shell command that packs them. Descriptors are wrapped in their root element, completed and
 * then kept like other files.
 */
#include "Builders/PackageBuilder.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "Builders/Files.h"
#include "Builders/TempFolder.h"
#include "KelvaneDataCore/Formats/ZipWriter.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"

using namespace KelvaneDataCore;

namespace Builders {

PackageBuilder& PackageBuilder::File(std::string path, Bytes content) {
    // Paths are not checked for duplicates: Write passes both entries on, while in WrittenBy's
    // folder the later one overwrites the earlier.
    m_entries.push_back({std::move(path), std::move(content)});
    return *this;
}

PackageBuilder& PackageBuilder::File(std::string path, std::string_view content) {
    return File(std::move(path), ToBytes(content));
}

void PackageBuilder::Write(const std::filesystem::path& path) const {
    // With the current time in the entries, the bytes would differ from run to run.
    constexpr std::time_t FixedTime = 1'700'000'000;
    std::filesystem::create_directories(path.parent_path());
    ZipWriter zip(path);
    for (const Entry& entry : m_entries)
        zip.Add(entry.Path, entry.Content, {.LastWriteTime = FixedTime});
    zip.Commit();
}

Bytes PackageBuilder::WrittenBy(const std::string& command) const {
    const TempFolder temp;
    for (const Entry& entry : m_entries)
        WriteFile(temp / "in" / entry.Path, entry.Content);
    // The command starts in "in", so its "../out.bin" lands beside that folder and not among the
    // package's files.
    const std::string line = "cd '" + (temp / "in").string() + "' && LC_ALL=C.UTF-8 " + command + " >/dev/null";
    if (std::system(line.c_str()) != 0)
        throw std::runtime_error(line + " failed.");
    return ReadAllBytes(temp / "out.bin");
}

PackageBuilder& PackageBuilder::Descriptor(std::string path, const std::string& root, std::string_view xml) {
    KVXDocument document =
        KVXDocument::Parse("<?xml version='1.0'?><" + root + ">" + std::string(xml) + "</" + root + ">", path);
    if (!m_name.empty()) {
        document.Root().Add("Name", std::exchange(m_name, {}));
        if (!document.Root().Element("Games"))
            document.Root().Add("Games");
    }
    return File(std::move(path), document.ToString());
}

}  // namespace Builders
