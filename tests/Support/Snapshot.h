#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace TestSupport {

/// Every file, folder and link below a game root with its mode and content, for telling that nothing has changed.
using Snapshot = std::map<std::string, std::string>;

/// Leaves out the install-state file, which even a restore keeps.
Snapshot TakeSnapshot(const std::filesystem::path& root);

}  // namespace TestSupport
