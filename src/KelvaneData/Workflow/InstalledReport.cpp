/*
 * Reads the record of the last install and either shows it as an HTML report or makes it the
 * selection again. Show and Reselect both go through WithRecord, which refuses to start while the
 * program is busy, reads the record and passes it to the step it was given. The report sorts the
 * recorded packages by whether the package set still has them. Close clears the report and brings
 * back the main buttons.
 */
#include "KelvaneData/Workflow/InstalledReport.h"

#include "KelvaneData/Description/DescriptionPane.h"
#include "KelvaneData/Settings/SettingsStore.h"
#include "KelvaneData/Workflow/Activity.h"
#include "KelvaneData/Workflow/Dialogs.h"
#include "KelvaneData/Workflow/PackageList.h"
#include "KelvaneData/Workflow/PanelState.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Packages/InstalledPackages.h"
#include "KelvaneDataCore/Packages/Verification.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

// Names may hold characters that mean something in HTML: "A & B" becomes "A &amp; B" and is shown
// as written.
QString Escaped(const std::string& text) {
    return ToQString(text).toHtmlEscaped();
}

QString ReportItem(const SelectedPackage& package) {
    QString options;
    for (const SelectedOption& option : package.Options)
        options += "<li>" + Escaped(option.Name) + ": " + Escaped(option.ValueName) + "</li>";
    // Options become a list nested in the package's item; a package without options gets no inner
    // list.
    return "<li>" + Escaped(package.Name) + (options.isEmpty() ? "" : "<ul>" + options + "</ul>") + "</li>";
}

QString ReportHtml(const Selection& record, const PackageSet& packages, const QString& mainColor) {
    using Languages::GetString;
    QString installed;
    QString missing;
    for (const SelectedPackage& package : record)
        (packages.FindNamed(package.FileName) ? installed : missing) += ReportItem(package);
    if (missing.isEmpty())
        missing = "<li>" + GetString(TextId::ReportNoneMissing) + "</li>";

    // `weight` follows directly on the colour value, so it has to begin with the semicolon that
    // ends the colour.
    const auto section = [&](const char* weight, TextId heading, const QString& items) -> QString {
        return "<div><span style=\"font-size:20px;color:" + mainColor + weight + "\">" + GetString(heading) +
               "</span></div><ul>" + items + "</ul><br>";
    };
    return R"(<div style="margin-bottom:10px"><span class="header-text" style="font-size:22px;font-weight:bold">)" +
           GetString(TextId::ReportHeader) + "</span></div><p>" + GetString(TextId::ReportIntro) + "</p><p>" +
           GetString(TextId::ReportHowToReselect) + "</p>" +
           section("; font-weight:bold", TextId::ReportMissingHeader, missing) +
           section(";font-weight:bold", TextId::ReportInstalledHeader, installed);
}

}  // namespace

QCoro::Task<> InstalledReport::Show() {
    return WithRecord(&InstalledReport::ShowRecord);
}

void InstalledReport::Close() {
    m_description.Clear();
    m_panels.Show(PanelState::ActionRow::Main);
}

QCoro::Task<> InstalledReport::Reselect() {
    return WithRecord(&InstalledReport::SelectRecord);
}

// The step is a member pointer, so both commands share the busy test, the reading and the
// messages. No record and an unreadable one differ in the text, and the latter adds the error.
QCoro::Task<> InstalledReport::WithRecord(Use use) {
    if (m_activity.IsBusy())
        co_return;
    const Activity::Scope busy(m_activity);

    TextId problem = TextId::NothingInstalled;
    LangRepl details;
    try {
        if (const std::optional<Selection> record = InstalledPackages::Read(m_game)) {
            // The step holds the record by reference; awaiting it here keeps the record alive
            // until the step is done.
            co_await (this->*use)(*record);
            co_return;
        }
    } catch (const std::exception& error) {
        Logging::WriteCaught("Error when reading installed packages.", error);
        problem = TextId::InstalledRecordDamaged;
        details.emplace_back("error", error.what());
    }
    co_await m_dialogs.Message(TextId::InstalledTitle, problem, details);
}

// Nothing is awaited here; it is a coroutine so that it fits the type `Use`.
QCoro::Task<> InstalledReport::ShowRecord(const Selection& record) {
    m_description.DescriptionAreaStyle(ReportHtml(record, m_packages, m_description.Colors().MainColor));
    m_panels.Show(PanelState::ActionRow::InstalledPackages);
    co_return;
}

QCoro::Task<> InstalledReport::SelectRecord(const Selection& record) {
    const bool wanted = co_await m_dialogs.Confirm(TextId::InstalledTitle, TextId::ReselectQuestion);
    if (!wanted)
        co_return;
    // The order matters: the verification has to see the new selection, the list is refreshed
    // after both, and the settings are saved last.
    ApplySelection(record, m_packages);
    VerifySelectedPackages(m_packages, m_game);
    m_list.ShowNewSelection();
    co_await m_settings.SaveSettings();
}

}  // namespace KelvaneData
