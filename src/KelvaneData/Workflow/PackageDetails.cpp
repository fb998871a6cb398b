/*
 * Turns the package under the pointer into a description and a set of option rows. Entering a row
 * starts a timer, or puts up the options at once while the installed packages are shown; when the
 * timer fires, Show renders the page on a worker and displays it if it is still wanted. Schedule
 * and Forget change m_descriptionToken, so that a rendering that comes back late is dropped. The
 * remembered package ID is an index into the package set, which is why Forget has to run when the
 * set is replaced.
 */
#include "KelvaneData/Workflow/PackageDetails.h"

#include <algorithm>
#include <array>

#include "KelvaneData/Description/DescriptionPane.h"
#include "KelvaneData/Description/HtmlFormatters.h"
#include "KelvaneData/Workflow/Activity.h"
#include "KelvaneData/Workflow/Dependencies.h"
#include "KelvaneData/Workflow/Dialogs.h"
#include "KelvaneData/Workflow/PackageList.h"
#include "KelvaneData/Workflow/PanelState.h"
#include "KelvaneDataCore/Foundation/Logging.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

// Font, colour and text go in through a single arg call, so that a "%1" in a caption stays text
// and is not taken for a placeholder.
QString CaptionCell(const std::string& text, GameType type) {
    if (text.empty())
        return "<td></td>";
    const QString font = type == GameType::VT5 ? "font-family:'VTZ Title';" : "font-weight:bold;";
    // White, but on VT2's paper, where white would not be read.
    const QString color = type == GameType::VT4 ? "f0cf28" : type == GameType::VT2 ? "000" : "fff";
    // A plain text: a stranger's markup in it is shown as it was written.
    return QString(R"(<td style="text-align:center;%1font-size:18px;color:#%2">%3</td>)")
        .arg(font, color, ToQString(text).toHtmlEscaped());
}

QString PictureCell(const std::string& picture) {
    if (picture.empty())
        return "<td></td>";
    return QString(R"(<td><a href="%1" isHeader="1"><img src="%1" style="width:305px;height:172px;" /></a></td>)")
        .arg("[imgpath]" + EscapeAttribute(ToQString(picture)) + "[/imgpath]");
}

/// The captions and the pictures share one table, so that each caption stands in the column of its own picture.
QString HeaderTable(const Package& package, GameType type) {
    const std::array<const std::string*, 3> captions{&package.Header1, &package.Header2, &package.Header3};
    const std::array<const std::string*, 3> pictures{&package.HeaderPicture1, &package.HeaderPicture2,
                                                     &package.HeaderPicture3};
    QString captionRow;
    QString pictureRow;
    bool anyCaption = false;
    bool anyPicture = false;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // A column with neither is left out, but one with either keeps both cells. With captions 1
        // and 3 and only picture 3, the table has two columns, and caption 1 stands over an empty
        // cell.
        if (captions[i]->empty() && pictures[i]->empty())
            continue;
        captionRow += CaptionCell(*captions[i], type);
        pictureRow += PictureCell(*pictures[i]);
        anyCaption = anyCaption || !captions[i]->empty();
        anyPicture = anyPicture || !pictures[i]->empty();
    }
    if (!anyPicture)
        return anyCaption ? "<table width=100%><tr>" + captionRow + "</tr></table>" : QString();
    return R"(<table width=100% style="margin-bottom:10px;text-align:center">)" +
           (anyCaption ? "<tr>" + captionRow + "</tr>" : QString()) + "<tr>" + pictureRow + "</tr></table>";
}

QString Markup(const Package& package) {
    return ToQString("[mainheader]" + package.Name + "[/mainheader]" + DependencyBox(package) + package.Description);
}

/// How many values of an option get a mark: as many as the edition's option row has room for.
std::size_t MarkLimit(GameType type) {
    return type == GameType::VTSM ? 12 : type == GameType::VT6 ? 24 : 10;
}

PackageOptionUI::Row OptionRow(const PackageOption& option, GameType type) {
    // The marks are the smaller of the number of values and the limit: 30 values give 24 marks on
    // VT6 and 12 on VTSM, 3 values give 3.
    return {ToQString(option.Name), ToQString(option.SelectedName()),
            static_cast<int>(std::min(option.ValueNames.size(), MarkLimit(type))), option.SelectedIndex()};
}

}  // namespace

PackageDetails::PackageDetails(GameType type, const PackageSet& packages, const PackageList& list,
                               DescriptionPane& description, PanelState& panels, Dialogs& dialogs, Activity& activity,
                               std::chrono::milliseconds hoverDelay)
    : m_type(type),
      m_packages(packages),
      m_list(list),
      m_description(description),
      m_panels(panels),
      m_dialogs(dialogs),
      m_activity(activity) {
    // Each Schedule restarts the timer, so a pointer that passes over rows faster than the delay
    // renders only the one it stops on.
    m_hover.setSingleShot(true);
    m_hover.setInterval(hoverDelay);
    connect(&m_hover, &QTimer::timeout, this, [this] { Detach(Show(m_request)); });
    connect(&list, &PackageList::selectionReplaced, this, &PackageDetails::UpdateOptionRows);
}

// The installed packages get no description, since Show would drop it. A row that is no package
// changes nothing, and a description already due stays due.
void PackageDetails::BuildPackageDescription(const QString& rowId) {
    const Package* package = m_list.FindPackage(rowId);
    if (package && m_panels.InstalledPackagesShown())
        ShowOptions(*package);
    else if (package)
        Schedule({package->ID});
}

void PackageDetails::OptionChanged(int optionIndex) {
    // Needs options on show: value() throws when no package is remembered. The package has to hold
    // the new choice already, as the row is read from it.
    const Package& package = m_packages.Packages[m_optionsPackageId.value()];
    OptionRows.SetRow(optionIndex, OptionRow(package.Options().at(optionIndex), m_type));
    if (package.DependencyHasOption)
        Schedule({.PackageId = package.ID, .SkipOptions = true});
}

void PackageDetails::UpdateOptionRows() {
    std::vector<PackageOptionUI::Row> rows;
    if (m_optionsPackageId) {
        for (const PackageOption& option : m_packages.Packages[*m_optionsPackageId].Options())
            rows.push_back(OptionRow(option, m_type));
    }
    OptionRows.SetRows(std::move(rows));
}

void PackageDetails::Forget() {
    m_hover.stop();
    // Stopping the timer does not reach a Show that is waiting for its worker; the new token does.
    ++m_descriptionToken;
    m_optionsPackageId.reset();
    if (m_panels.CurrentLayout() == PanelState::Layout::Options)
        m_panels.ChangeUI(PanelState::Layout::Base);
    UpdateOptionRows();
}

void PackageDetails::Schedule(Request request) {
    m_request = request;
    // Outdates a rendering under way at once, so that it cannot appear while this request waits.
    ++m_descriptionToken;
    m_hover.start();
}

QCoro::Task<> PackageDetails::Show(Request request) {
    // The token is taken before the first suspension and compared again after it.
    const auto isWanted = [this, token = m_descriptionToken] {
        return token == m_descriptionToken && m_panels.MainPageOpen() && !m_panels.InstalledPackagesShown();
    };
    if (!isWanted())
        co_return;

    // Copies, since a reload may replace the package while its pictures are being read.
    const Package& package = m_packages.Packages[request.PackageId];
    const PackageLoadData source = package.LoadData;
    const QString markup = Markup(package);
    const QString header = HeaderTable(package, m_type);
    try {
        // The lambda may capture by reference, since the locals live in the coroutine's frame
        // until the await is over.
        auto rendering = m_activity.OnWorker([&] { return m_description.Render(markup, &source, header); });
        const QString html = co_await rendering;
        // The package reference is used again only behind this check: after a reload, Forget has
        // changed the token.
        if (isWanted()) {
            m_description.DescriptionAreaStyle(html);
            if (!request.SkipOptions)
                ShowOptions(package);
        }
        co_return;
    } catch (const std::exception& error) {
        Logging::Write("And error occured when reading package description!" + std::string(ExceptionNote) +
                       source.FileName);
        Logging::Write(error.what());
    }
    // Stands after the catch block because co_await is not allowed inside one; a success has
    // returned by now. While something else is busy, the failure is only logged.
    if (isWanted() && !m_activity.IsBusy()) {
        const Activity::Scope busy(m_activity);
        co_await m_dialogs.Message(TextId::ErrorTitle, TextId::DescriptionFailed);
    }
}

void PackageDetails::ShowOptions(const Package& package) {
    // A package without options leaves the remembered one and its rows as they are, and only the
    // layout changes.
    if (!package.Options().empty()) {
        m_optionsPackageId = package.ID;
        UpdateOptionRows();
    }
    m_panels.ChangeUI(package.Options().empty() ? PanelState::Layout::Base : PanelState::Layout::Options);
}

}  // namespace KelvaneData
