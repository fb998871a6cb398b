#pragma once

#include <filesystem>
#include <string>

#include "KelvaneDataCore/Foundation/PackageFileStream.h"

namespace KelvaneDataCore {

Bytes Sha1(ByteView bytes);

// MD5 digests are 32 lower-case hexadecimal digits.
std::string Md5(ByteView bytes);
std::string Md5(InputStream& stream);

/// Game files and packages can be huge, so they are told apart by their end alone.
inline constexpr std::uint64_t DigestTailLength = 10'000'000;

/// The MD5 of the last DigestTailLength bytes, or of all when there are fewer.
std::string Md5OfTail(ByteView bytes);
std::string Md5OfTail(PackageFileStream stream);

enum class DigestScope { Tail, Whole };
std::string CalculateMD5File(const std::filesystem::path& path, DigestScope scope);

}  // namespace KelvaneDataCore
