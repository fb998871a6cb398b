#pragma once

#include <QVariantMap>

#include "KelvaneData/Workflow/PanelState.h"

namespace MarodaKelvane {

/// Where the description view, the option panel and its heading stand in a layout of the controller, by edition and
/// by the number of options shown. Margins are left, top, right, bottom on the 1600 × 900 surface.
struct PanelLayout {
    QList<qreal> DescriptionMargin;
    qreal DescriptionWidth = 945;
    qreal DescriptionHeight = 725;
    bool OptionsShown = false;
    QList<qreal> OptionsMargin;
    qreal OptionsHeight = 0;
    QList<qreal> HeaderMargin;

    static PanelLayout Of(KelvaneDataCore::GameType type, KelvaneData::PanelState::Layout layout, int optionCount);

    /// Under the names "descriptionMargin", "descriptionWidth" and so on, for a layout to bind to.
    QVariantMap ToMap() const;
};

}  // namespace MarodaKelvane
