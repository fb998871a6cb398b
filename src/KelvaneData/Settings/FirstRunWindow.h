#pragma once

#include <filesystem>

#include "KelvaneData/Workflow/ListButton.h"
#include "KelvaneDataCore/Foundation/LanguageRecords.h"

namespace KelvaneDataCore {
class Arguments;
}

namespace KelvaneData {

class DescriptionPane;
class PanelState;
class SettingsStore;

/// The choice of a language and a settings profile, which comes before the settings are read.
class FirstRunWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(KelvaneData::ListButtonModel* languages READ LanguageRows CONSTANT)
    Q_PROPERTY(KelvaneData::ListButtonModel* profiles READ ProfileRows CONSTANT)
    Q_PROPERTY(bool hasProfiles READ HasProfiles NOTIFY profilesChanged)

public:
    FirstRunWindow(const KelvaneDataCore::Arguments& arguments,
                   const std::vector<KelvaneDataCore::LanguageClass>& languages, SettingsStore& settings,
                   DescriptionPane& description, PanelState& panels);

    ListButtonModel* LanguageRows() { return &m_languageRows; }
    ListButtonModel* ProfileRows() { return &m_profileRows; }
    bool HasProfiles() const { return !m_settingsProfiles.empty(); }

    /// Shows the panel and returns true when there is something to choose; otherwise continues at once.
    bool PrepareFirstRunWindow();
    /// Leaves the panel and loads the chosen settings.
    void PrepareFirstRunWindowContinue();

    // A click on a row, and the pointer entering one.
    Q_INVOKABLE void SelectLanguage(int row);
    Q_INVOKABLE void SelectProfile(int row);
    Q_INVOKABLE void DescribeLanguage(int row);
    Q_INVOKABLE void DescribeProfile(int row);

signals:
    void profilesChanged();

private:
    struct SettingsFile {
        std::string Name;  ///< without ".xml"
        std::string Language;
        QString Changetime;
    };

    /// The row of the language that "Select by system" comes to, or that row itself when no language matches.
    int DetectedRow() const;
    void ListLanguages();
    void ListProfiles(std::vector<std::filesystem::path> files);
    void ChooseLanguage(const std::string& language);

    const KelvaneDataCore::Arguments& m_arguments;
    const std::vector<KelvaneDataCore::LanguageClass>& m_languages;
    SettingsStore& m_settings;
    DescriptionPane& m_description;
    PanelState& m_panels;

    ListButtonModel m_languageRows{this};
    ListButtonModel m_profileRows{this};
    std::vector<SettingsFile> m_settingsProfiles;
};

}  // namespace KelvaneData
