#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace KelvaneData {

/// The files of a folder by name, each with its size where the listing tells it. Folders and links are left out.
using ListedFiles = std::map<std::string, std::optional<std::uint64_t>>;

/// A listing of MLSD: "fact=value;...; name" a line.
ListedFiles ParseMlsdListing(std::string_view listing);

/// A listing of LIST, whose form no standard fixes: the files in the lines that read as a Unix "ls -l" or as a Windows
/// "dir". Lines of any other form are passed over.
ListedFiles ParseLongListing(std::string_view listing);

}  // namespace KelvaneData
