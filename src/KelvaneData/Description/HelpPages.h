#pragma once

#include <functional>
#include <map>

#include "KelvaneData/Workflow/ListButton.h"

namespace KelvaneData {

class DataFile;
class DescriptionPane;
class PanelState;

/// The help panel: a list of pages, of which the description view shows the one under the pointer.
class HelpPages : public QObject {
    Q_OBJECT
    Q_PROPERTY(KelvaneData::ListButtonModel* rows READ Rows CONSTANT)

public:
    /// `credits` gives the markup that "[credits]" stands for.
    HelpPages(DescriptionPane& description, PanelState& panels, std::function<QString()> credits);

    void WikiLoadPages(const DataFile& dataFile);

    Q_INVOKABLE void WikiToggle(bool show);
    /// `id` is a row's ButtonID.
    Q_INVOKABLE void WikiParseDescription(const QString& id);

    ListButtonModel* Rows() { return &m_rows; }

private:
    DescriptionPane& m_description;
    PanelState& m_panels;
    std::function<QString()> m_credits;
    std::map<QString, QString> m_wikiPages;
    ListButtonModel m_rows{this};
};

}  // namespace KelvaneData
