#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "KelvaneDataCore/Foundation/Bytes.h"

namespace Builders {

/// Describes a package. Its descriptors are given as the XML inside their root element; the first one also gets the
/// package's name and, unless it has one, an empty list of games, which fits every edition.
class PackageBuilder {
public:
    struct Entry {
        std::string Path;
        KelvaneDataCore::Bytes Content;
    };

    explicit PackageBuilder(std::string name) : m_name(std::move(name)) {}

    PackageBuilder& Info(std::string_view xml = {}) { return Descriptor("info.xml", "PackageInfo", xml); }
    PackageBuilder& Replace(std::string_view xml) { return Descriptor("info_replace.xml", "PackageInfoReplace", xml); }
    PackageBuilder& Binary(std::string_view xml) { return Descriptor("info_binary.xml", "PackageInfoBinary", xml); }
    PackageBuilder& Script(std::string_view xml) { return Descriptor("info_script.xml", "PackageInfoScript", xml); }

    PackageBuilder& File(std::string path, KelvaneDataCore::Bytes content);
    PackageBuilder& File(std::string path, std::string_view content);

    const std::vector<Entry>& Entries() const { return m_entries; }

    /// As a zip package, the same bytes every time.
    void Write(const std::filesystem::path& path) const;

    /// What the shell command writes to "../out.bin" when it is run in a folder of the package's files.
    KelvaneDataCore::Bytes WrittenBy(const std::string& command) const;

private:
    PackageBuilder& Descriptor(std::string path, const std::string& root, std::string_view xml);

    std::string m_name;  ///< empty once a descriptor has taken it
    std::vector<Entry> m_entries;
};

}  // namespace Builders
