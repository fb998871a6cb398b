/*
 * Finds out whether there is anything to choose before the settings are read, and carries the
 * choice into the settings store. PrepareFirstRunWindow takes over the arguments, looks for
 * profiles and either continues at once or fills the rows for the panel. SelectLanguage and
 * SelectProfile both end in ChooseLanguage, while the describing methods only change the
 * description. Rows and data are tied by position: language row n is m_languages[n - 1], profile
 * row n is m_settingsProfiles[n].
 */
#include "KelvaneData/Settings/FirstRunWindow.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

#include "KelvaneData/Description/DescriptionPane.h"
#include "KelvaneData/Localisation/Languages.h"
#include "KelvaneData/Settings/SettingsStore.h"
#include "KelvaneData/Settings/StartupLanguage.h"
#include "KelvaneData/Workflow/PanelState.h"
#include "KelvaneDataCore/Foundation/Arguments.h"
#include "KelvaneDataCore/Foundation/Helpers.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

constexpr std::string_view CurrentLanguageVersion = "20231022-1600";
constexpr std::string_view BySystem = "Select by system";

/// The row that a settings file's language marks: a file without one takes the system's, as "Select by system" does.
std::string_view ChoiceOf(const std::string& language) {
    return language.empty() ? Languages::Detect : std::string_view(language);
}

/// The name of a file in the base folder that belongs to the edition.
bool IsOwnSettingsName(std::string_view name, std::string_view editionPrefix) {
    // Separators of both kinds are refused, so that the name cannot lead into another folder.
    return name.starts_with(editionPrefix) && name.find_first_of("/\\") == std::string_view::npos;
}

std::vector<fs::path> FindProfiles(const fs::path& defaultFile) {
    std::vector<fs::path> files = Helpers::GetFilesByExtensions(defaultFile.parent_path(), {".xml"});
    // The underscore keeps the default file itself out: for "Ed.xml" the prefix is "Ed_", which
    // "Ed_second.xml" begins with and "Ed.xml" does not.
    const std::string prefix = defaultFile.stem().string() + "_";
    std::erase_if(files, [&](const fs::path& file) { return !file.filename().native().starts_with(prefix); });
    return files;
}

/// Empty for a file that is not there, such as the default settings beside a profile that was made first.
QString Changetime(const fs::path& file) {
    const QDateTime time = QFileInfo(ToQString(file)).lastModified();
    if (!time.isValid())
        return {};
    const QLocale locale = Languages::Locale();
    return locale.toString(time.date(), QLocale::ShortFormat) + " " +
           locale.toString(time.time(), QLocale::ShortFormat);
}

// The label brings its own opening cell tag, because the first row of a table sets the column's
// width in it; the closing tag is added here.
QString TableRow(const QString& labelCell, const QString& value) {
    return "[tr]" + labelCell + "[/td][td][color=::main:color::]" + value + "[/color][/td][/tr]";
}

// Row numbers also arrive from the interface through the invokable methods, so they are checked
// here before they serve as an index.
bool HasRow(const ListButtonModel& list, int row) {
    return row >= 0 && row < list.rowCount();
}

ListButton::State MarkedIf(bool marked) {
    return marked ? ListButton::State::Completed : ListButton::State::Plain;
}

}  // namespace

FirstRunWindow::FirstRunWindow(const Arguments& arguments, const std::vector<LanguageClass>& languages,
                               SettingsStore& settings, DescriptionPane& description, PanelState& panels)
    : m_arguments(arguments),
      m_languages(languages),
      m_settings(settings),
      m_description(description),
      m_panels(panels) {}

bool FirstRunWindow::PrepareFirstRunWindow() {
    const std::optional<std::string> language = m_arguments["language"];
    const std::optional<std::string> settingsName = m_arguments["settings"];
    if (language)
        m_settings.Values.Language = *language;
    if (settingsName && IsOwnSettingsName(*settingsName, m_settings.SettingsName))
        m_settings.SettingsName = *settingsName;

    const std::vector<fs::path> profiles = FindProfiles(m_settings.FilePath());
    // Nothing is left to choose when both arguments were given, or when the settings file exists
    // and has no profiles beside it. A first start with neither files nor arguments therefore gets
    // the panel, with languages alone.
    if ((language && settingsName) || (fs::exists(m_settings.FilePath()) && profiles.empty())) {
        PrepareFirstRunWindowContinue();
        return false;
    }

    m_panels.Show(PanelState::Page::FirstRun);
    m_panels.ChangeUI(PanelState::Layout::FirstRun);
    ListLanguages();
    // The panel opens with a choice made, and describes it.
    if (profiles.empty()) {
        SelectLanguage(0);
        // The choice is row 0, "Select by system", but the text describes the language that this
        // comes to. If none matches, the row is 0 here as well and the description is cleared.
        DescribeLanguage(DetectedRow());
    } else {
        ListProfiles(profiles);
        SelectProfile(0);
        DescribeProfile(0);
    }
    return true;
}

void FirstRunWindow::PrepareFirstRunWindowContinue() {
    m_panels.Show(PanelState::Page::Main);
    m_description.Clear();
    m_panels.ChangeUI(PanelState::Layout::Base);
    // Comes after the choice, because the store takes the language from the file only while
    // Values.Language is empty; a language chosen by now wins over the stored one.
    m_settings.LoadSettings(SettingsStore::WindowSize::FromFile);
}

void FirstRunWindow::SelectLanguage(int row) {
    if (HasRow(m_languageRows, row))
        ChooseLanguage(m_languageRows.Rows()[row].ButtonOtherData.toStdString());
}

void FirstRunWindow::SelectProfile(int row) {
    if (!HasRow(m_profileRows, row))
        return;
    // Every row is set anew, which also takes the mark off the profile chosen before.
    for (int other = 0; other < m_profileRows.rowCount(); ++other)
        m_profileRows.SetState(other, MarkedIf(other == row));
    // Only the name is noted now; the profile's settings are loaded when the panel is left. Its
    // language replaces whatever language was chosen before.
    m_settings.SettingsName = m_settingsProfiles[row].Name;
    ChooseLanguage(m_settingsProfiles[row].Language);
}

void FirstRunWindow::DescribeLanguage(int row) {
    // Row 0 has no language record behind it, and row - 1 would reach in front of the list.
    if (row == 0 || !HasRow(m_languageRows, row)) {
        m_description.Clear();
        return;
    }
    const LanguageClass& language = m_languages[row - 1];
    QString markup = "[table]" + TableRow("[td width=230]Language name:", ToQString(language.Name)) +
                     TableRow("[td]Language english name:", ToQString(language.NameEN)) +
                     TableRow("[td]Author of the translation:", ToQString(language.Author)) +
                     TableRow("[td]Language ISO:", ToQString(language.ISO)) +
                     TableRow("[td]Version:", ToQString(language.Version)) + "[/table]";
    // Any difference counts, so the note appears for a newer version as well as for an older one.
    if (language.Version != CurrentLanguageVersion)
        markup += "\n\n[color=::red:color::][size=1]Outdated translation, some texts may be missing.[/size][/color]";
    m_description.ParseDescription(markup);
}

void FirstRunWindow::DescribeProfile(int row) {
    if (!HasRow(m_profileRows, row))
        return;
    const SettingsFile& profile = m_settingsProfiles[row];
    const std::string_view choice = ChoiceOf(profile.Language);
    const auto language = std::ranges::find(m_languages, choice, &LanguageClass::ISO);
    // Three cases: the system's choice has a fixed name, a language that is not in the list stays
    // without one, and the rest read like "Deutsch (German)". The comparison with end() has to
    // come before language is dereferenced.
    const std::string name = choice == Languages::Detect     ? std::string(BySystem)
                             : language == m_languages.end() ? ""
                                                             : language->Name + " (" + language->NameEN + ")";
    // Without a time of change the whole row is left out, not shown with an empty value.
    const QString changed =
        profile.Changetime.isEmpty() ? QString() : TableRow("[td width=230]Last change:", profile.Changetime);
    m_description.ParseDescription("[table]" + changed + TableRow("[td width=230]Language:", ToQString(name)) +
                                   "[/table]");
}

int FirstRunWindow::DetectedRow() const {
    const auto detected = std::ranges::find(m_languages, Languages::SystemLanguage(), &LanguageClass::ISO);
    // One is added for the row "Select by system" in front: a match at index 2 is row 3, and no
    // match gives row 0.
    return detected == m_languages.end() ? 0 : static_cast<int>(detected - m_languages.begin()) + 1;
}

void FirstRunWindow::ListLanguages() {
    std::vector<ListButton> rows{
        {.ButtonContent = ToQString(BySystem), .ButtonID = "0", .ButtonOtherData = ToQString(Languages::Detect)}};
    // The ID equals the row number, since rows.size() is read before the new row is in: the first
    // language finds one row and gets "1".
    for (const LanguageClass& language : m_languages)
        rows.push_back({.ButtonContent = ToQString(language.Name),
                        .ButtonID = QString::number(rows.size()),
                        .ButtonOtherData = ToQString(language.ISO)});
    m_languageRows.SetRows(std::move(rows));
}

void FirstRunWindow::ListProfiles(std::vector<fs::path> files) {
    // The default file takes row 0 whether it exists or not; the profiles found follow it.
    files.insert(files.begin(), m_settings.FilePath());
    std::vector<ListButton> rows;
    for (const fs::path& file : files) {
        // Record and row are added in the same step, so that one index serves both lists. The
        // records are appended to what is there, so the method counts on m_settingsProfiles being
        // empty when it starts.
        m_settingsProfiles.push_back({file.stem(), StoredLanguage(file), Changetime(file)});
        rows.push_back({rows.empty() ? "Default" : ToQString(file.filename()), QString::number(rows.size())});
    }
    m_profileRows.SetRows(std::move(rows));
    // HasProfiles looks at the records, so the signal has to wait until they are filled.
    emit profilesChanged();
}

void FirstRunWindow::ChooseLanguage(const std::string& language) {
    m_settings.Values.Language = language;
    // An empty language is stored as empty but marks "Select by system". If no row has the
    // language, all rows end up plain.
    const QString marked = ToQString(ChoiceOf(language));
    for (int row = 0; row < m_languageRows.rowCount(); ++row)
        m_languageRows.SetState(row, MarkedIf(m_languageRows.Rows()[row].ButtonOtherData == marked));
}

}  // namespace KelvaneData
