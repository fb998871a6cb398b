#pragma once

#include <filesystem>

namespace KelvaneData {

/// An empty folder inside `systemTemp` that only this user can enter. It is `KelvaneTemp` unless that name is a link
/// or belongs to somebody else.
std::filesystem::path PrepareTempFolder(const std::filesystem::path& systemTemp);

}  // namespace KelvaneData
