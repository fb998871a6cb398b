#pragma once

#include "Builders/TempFolder.h"

namespace Driver {

/// This build, installed into a base folder that goes with the object.
class Installation {
public:
    Installation();

    /// The name has a space in it, as many a player's folder has.
    std::filesystem::path BaseDir() const { return m_folder / "Kelvane base"; }
    std::filesystem::path Program() const { return BaseDir() / "bin/MarodaKelvane"; }

    /// Makes the seven sample games in GamesFolder(), with their packages and with settings that locate them.
    void AddSampleGames() const;
    std::filesystem::path GamesFolder() const { return m_folder / "Games"; }
    /// Adds a value to the settings that an edition (its tag, "VT2" or another) starts with; the samples make them.
    void AddSetting(const std::string& edition, const std::string& name, const std::string& value) const;

private:
    Builders::TempFolder m_folder;
};

}  // namespace Driver
