#pragma once

#include <filesystem>

#include "KelvaneData/Settings/SettingsValues.h"
#include "KelvaneData/Workflow/Category.h"
#include "KelvaneData/Workflow/Tasks.h"
#include "KelvaneDataCore/Foundation/KVXElement.h"

namespace KelvaneDataCore {
struct Game;
}

namespace KelvaneData {

class Dialogs;

/// What a settings file says about the package list, for the next load to apply.
struct SavedChoices {
    std::map<std::string, bool> Packages;                       ///< by file name
    std::map<std::string, std::map<std::string, int>> Options;  ///< by file name, then option ID
    CollapsedCategories Categories;
};

/// The settings file of one edition and profile.
class SettingsStore : public QObject {
    Q_OBJECT

public:
    /// `categories` is empty until the packages have been loaded.
    SettingsStore(std::filesystem::path baseDir, KelvaneDataCore::Game& game,
                  const KelvaneDataCore::PackageSet& packages, const std::vector<Category>& categories,
                  Dialogs& dialogs);

    SettingsValues Values;
    /// The file's name without ".xml": the edition's prefix, followed by "_" and a name for a profile.
    std::string SettingsName;

    std::filesystem::path FilePath() const { return m_baseDir / (SettingsName + ".xml"); }
    const SavedChoices& Choices() const { return m_choices; }

    enum class WindowSize { FromFile, Keep };

    /// Reads the file and loads the language. A value that cannot be read keeps its default and is named in the log;
    /// all others are read.
    void LoadSettings(WindowSize windowSize);

    /// Whether a save that leaves a file which cannot be read alone tells the player so, or only logs it once they have
    /// been told.
    enum class WhenLeftAlone { Tell, OnlyLog };

    /// A failure is told to the user. A file that could not be read at all is read again first: once the player has
    /// mended or removed it, the settings are saved; until then it is left as it is, here and by SavesSaveSettings,
    /// and the player is told that the change is not kept.
    QCoro::Task<> SaveSettings(WhenLeftAlone when = WhenLeftAlone::Tell);
    /// Tells the user, once, that the file could not be read and is left as it is, when that is so.
    QCoro::Task<> TellIfUnreadable();
    /// Changes only the saves folder and the last used save in the file.
    QCoro::Task<> SavesSaveSettings(WhenLeftAlone when = WhenLeftAlone::Tell);

signals:
    /// The file has given a value for BackgroundImage, or its default.
    void backgroundImageRead();
    /// The settings and their language are in effect.
    void loaded();

private:
    void Read(const KelvaneDataCore::KVXElement& root, WindowSize windowSize);
    /// True while the file that could not be read is there and still cannot be read.
    bool LeavesTheFileAlone();
    QCoro::Task<> TellLeftAlone(WhenLeftAlone when);
    KelvaneDataCore::KVXElement WholeDocument() const;
    KelvaneDataCore::KVXElement FileWithSavesSettings() const;
    QCoro::Task<> Write(KelvaneDataCore::KVXElement (SettingsStore::*document)() const, std::string_view logLine);

    std::filesystem::path m_baseDir;
    KelvaneDataCore::Game& m_game;
    const KelvaneDataCore::PackageSet& m_packages;
    const std::vector<Category>& m_categories;
    Dialogs& m_dialogs;

    SavedChoices m_choices;
    // As they were read. They are written back for as long as there is no package list to take their place.
    KelvaneDataCore::KVXElement m_storedPackages{"ZipPairs"};
    KelvaneDataCore::KVXElement m_storedCategories{"Categories"};
    // Writing over the file would lose the selection in it, which the player may still mend by hand.
    bool m_unreadable = false;
    bool m_unreadableTold = false;
};

}  // namespace KelvaneData
