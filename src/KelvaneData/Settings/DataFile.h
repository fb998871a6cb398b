#pragma once

#include <filesystem>
#include <optional>

#include "KelvaneDataCore/Foundation/KVXElement.h"

namespace KelvaneData {

/// The program's own data, `bin/Kelvane.bin`: config.xml and the language files. It is opened anew for each question,
/// so any thread may ask. A missing or damaged file is thrown.
class DataFile {
public:
    explicit DataFile(const std::filesystem::path& baseDir);

    /// A section of config.xml; nothing when there is no such section, or no config.xml.
    std::optional<KelvaneDataCore::KVXElement> GetConfig(std::string_view section) const;
    KelvaneDataCore::KVXElement RequiredConfig(std::string_view section) const;

    /// The root of the document in the entry of that name.
    KelvaneDataCore::KVXElement ReadXml(std::string_view entryName, std::string_view rootName) const;

private:
    std::optional<KelvaneDataCore::KVXElement> FindXml(std::string_view entryName, std::string_view rootName) const;

    std::filesystem::path m_path;
};

}  // namespace KelvaneData
