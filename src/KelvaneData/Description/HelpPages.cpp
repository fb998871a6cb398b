/*
 * Reads the help pages from the configuration into a list of rows and a map of markup, both keyed
 * by the same id, and shows the page that is asked for. WikiLoadPages has to run before
 * WikiParseDescription can find a page; an unknown id leaves the view as it was.
 */
#include "KelvaneData/Description/HelpPages.h"

#include "KelvaneData/Description/DescriptionPane.h"
#include "KelvaneData/Localisation/ConfiguredText.h"
#include "KelvaneData/QtText.h"
#include "KelvaneData/Settings/DataFile.h"
#include "KelvaneData/Workflow/PanelState.h"
#include "KelvaneDataCore/Foundation/Logging.h"

using namespace KelvaneDataCore;

namespace KelvaneData {

HelpPages::HelpPages(DescriptionPane& description, PanelState& panels, std::function<QString()> credits)
    : m_description(description), m_panels(panels), m_credits(std::move(credits)) {}

void HelpPages::WikiLoadPages(const DataFile& dataFile) {
    // "\r\n" comes first, so that it counts as one line end and not as two.
    static const QRegularExpression lineEnd("\r\n|\r|\n");
    Logging::Write("Loading wiki pages...");
    m_wikiPages.clear();
    std::vector<ListButton> rows;
    const KVXElement section = dataFile.GetConfig("Wiki").value_or(KVXElement("Wiki"));
    for (const KVXElement& page : section.Elements("WikiPage")) {
        QStringList lines = ConfiguredText(page, "descriptionStringID").split(lineEnd);
        // split returns at least one string even for an empty text, so takeFirst has something to
        // take. "Keys\n Run " gives the row "Keys" and the markup
        // "[mainheader]Keys[/mainheader]\nRun".
        const ListButton& row = rows.emplace_back(
            ListButton{.ButtonContent = lines.takeFirst(), .ButtonID = ToQString(page.RequiredAttribute("id"))});
        QString& markup = m_wikiPages[row.ButtonID] = "[mainheader]" + row.ButtonContent + "[/mainheader]";
        for (const QString& line : lines)
            markup += '\n' + line.trimmed();
    }
    m_rows.SetRows(std::move(rows));
    Logging::Write("Wiki pages loaded.");
}

void HelpPages::WikiToggle(bool show) {
    if (!m_panels.InstalledPackagesShown())
        m_description.Clear();
    m_panels.ChangeUI(show ? PanelState::Layout::Wiki : PanelState::Layout::Base);
    m_panels.Show(show ? PanelState::Page::Wiki : PanelState::Page::Main);
}

void HelpPages::WikiParseDescription(const QString& id) {
    const auto page = m_wikiPages.find(id);
    if (page == m_wikiPages.end())
        return;
    QString markup = page->second;
    // Filled in a copy on each showing, so the stored page keeps its mark.
    if (markup.contains("[credits]"))
        markup.replace("[credits]", m_credits());
    m_description.ParseDescription(markup);
}

}  // namespace KelvaneData
