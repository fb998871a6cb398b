#pragma once

#include <QRectF>
#include <QSize>
#include <optional>

namespace KelvaneData {

/// An edition window is this many times as wide as it is high.
inline constexpr double WindowAspect = 1.7777;

/// Where a window belongs on a screen with that working area, given the height in the settings (0 for none).
/// Nothing when it keeps the size of its layout.
std::optional<QRectF> ScaleWindow(QSize workingArea, int storedHeight);

}  // namespace KelvaneData
