#pragma once

#include <QString>

#include "KelvaneDataCore/Game/GameProfile.h"

namespace KelvaneData {

/// A window's theme colours, each as "#RRGGBB".
struct ThemeColors {
    QString MainColor = "#FFFFFF";
    QString HeaderColor = "#FFFFFF";
    QString TextColor = "#FFFFFF";
};

/// How an edition's descriptions look.
struct DescriptionStyle {
    static DescriptionStyle Of(KelvaneDataCore::GameType type);

    QString RedColor;
    QString DescriptionCss;  ///< with colour placeholders
    QString PictureFrame;    ///< a resource of the edition's window
};

}  // namespace KelvaneData
