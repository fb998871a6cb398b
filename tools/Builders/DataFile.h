#pragma once

#include <filesystem>
#include <functional>
#include <map>

#include "KelvaneDataCore/Foundation/KVXElement.h"

namespace Builders {

/// Puts the built `bin/Kelvane.bin` into a base folder. Whatever the build's options say, only the `sites` given here
/// are set, by the names of their elements in config.xml.
void WriteDataFile(const std::filesystem::path& baseDir, const std::map<std::string, std::string>& sites = {});

/// Changes the root of one of the documents in a base folder's data file.
void EditDataFile(const std::filesystem::path& baseDir, const std::string& entryName,
                  const std::function<void(KelvaneDataCore::KVXElement&)>& edit);

}  // namespace Builders
