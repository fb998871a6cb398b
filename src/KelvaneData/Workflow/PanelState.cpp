/*
 * Keeps which page, button row and layout are shown; the setters emit the shared signal only when
 * the value differs from the old one, while the menu toggle emits each time because it always
 * flips.
 */
#include "KelvaneData/Workflow/PanelState.h"

#include <utility>

namespace KelvaneData {

void PanelState::Show(Page page) {
    if (std::exchange(m_page, page) != page)
        emit changed();
}

void PanelState::Show(ActionRow row) {
    if (std::exchange(m_actionRow, row) != row)
        emit changed();
}

void PanelState::ChangeUI(Layout layout) {
    if (std::exchange(m_layout, layout) != layout)
        emit changed();
}

void PanelState::ExpandMenuToggle() {
    m_menuExpanded = !m_menuExpanded;
    emit changed();
}

QString PanelState::ExpandButtonText() const {
    if (m_type == KelvaneDataCore::GameType::VT2)
        return m_menuExpanded ? "-" : "+";
    return m_menuExpanded ? ">" : "<";
}

}  // namespace KelvaneData
