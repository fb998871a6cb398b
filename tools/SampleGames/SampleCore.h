#pragma once

#include "Builders/PackageBuilder.h"
#include "Builders/TempFolder.h"
#include "KelvaneDataCore/CoreClass.h"
#include "SampleGames/SampleSetup.h"

namespace SampleGames {

/// The engine on a sample game in a folder of its own, driven as the controller drives it.
class SampleCore {
public:
    explicit SampleCore(KelvaneDataCore::GameType type = KelvaneDataCore::GameType::VT5);

    Builders::TempFolder Folder;
    SampleSetup Setup;
    KelvaneDataCore::CoreClass Core;

    std::filesystem::path Root() const { return Core.Game.Root(); }
    std::filesystem::path Data(const std::string& name) const { return Core.Game.DataFolder() / name; }

    void Add(const std::string& fileName, const Builders::PackageBuilder& package) const;

    /// Verifies the game and loads the packages folder with those files selected. Throws when either fails.
    void Select(const std::vector<std::string>& fileNames);
    /// Selects and packs, without credits.
    KelvaneDataCore::PackResult Install(const std::vector<std::string>& fileNames);

    /// The file as the game would now read it from that archive, or from its patch archive.
    std::optional<std::string> GameFile(std::string_view gamePath, const std::string& archive = {}) const;
};

}  // namespace SampleGames
