#pragma once

#include <optional>

#include "KelvaneDataCore/Game/GameProfile.h"
#include "KelvaneDataCore/Packages/LoadFailure.h"
#include "KelvaneDataCore/Packages/PackageLoadData.h"

// A mod pack is one file that carries many package files of one edition.
namespace KelvaneDataCore {

inline constexpr std::string_view ModPackExtension = ".bin";

struct ModPackInfo {
    std::uint16_t Version = 0;
    std::optional<std::string> Name;  ///< only version 2 has one
    int GameType = 0;                 ///< 0 for a file that is no mod pack by its name or signature
    int PackagesCount = 0;
};

/// The package files found so far, and the mod packs that were refused.
struct PackageSources {
    std::vector<PackageLoadData> Files;
    std::vector<LoadFailure> FailedPackages;
    std::vector<std::string> WrongGamePackageNames;
};

/// Reads a mod pack's header, as far as it goes. Given `sources`, adds each sound package whose name is not there
/// yet, or says there why the mod pack was refused. Errors are logged, not thrown.
ModPackInfo ParseModPack(const std::filesystem::path& path, const GameProfile& game, PackageSources* sources = nullptr);

}  // namespace KelvaneDataCore
