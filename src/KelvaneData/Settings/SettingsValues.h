#pragma once

#include <string>

namespace KelvaneData {

/// The single values of a settings file, as they are before any file has been read.
struct SettingsValues {
    std::string Language;  ///< an ISO code; empty or "detect" for the system's language
    bool Debug = false;
    int ScaleLinux = 0;                ///< the window's height; 0 when none is stored
    std::string ProfileLocationLinux;  ///< the game's saves folder
    std::string LastSelectedSaveSlot;
    bool EnableDiscordPresence = true;
    bool PackCredits = true;
    int SnowEE = 1;
    int BackgroundImage = 1;

    // Without a meaning on this platform, and only carried over.
    std::string OtherPatchLocation;
    std::string ProfileLocation;
    int Scale = 0;
    bool UseBgVideo = true;
};

}  // namespace KelvaneData
