/*
 * Turns a stored window height into a rectangle centred in the working area, or into nothing,
 * which leaves the layout's size in force.
 */
#include "KelvaneData/Settings/WindowShape.h"

#include <cmath>

#include "KelvaneDataCore/Foundation/Logging.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

constexpr int SmallScreenBelow = 1000;
constexpr int SmallScreenWindowHeight = 600;
constexpr int SmallestStoredHeight = 491;

QRectF Centred(QSize workingArea, int height) {
    // With an area of 1920 by 1080 and a height of 600, the width is 1066.62, x is 426.69 cut to
    // 426, and y is 540 - 300 = 240.
    const double width = height * WindowAspect;
    const QPoint middle(workingArea.width() / 2, workingArea.height() / 2);
    return {std::trunc(middle.x() - width / 2), std::trunc(middle.y() - height / 2.0), width,
            static_cast<double>(height)};
}

}  // namespace

std::optional<QRectF> ScaleWindow(QSize workingArea, int storedHeight) {
    Logging::Write("Scaling the UI...");
    if (workingArea.isEmpty()) {
        Logging::WriteCaught("UI scale error.", std::runtime_error("The size of the screen is not known."));
        return std::nullopt;
    }
    std::optional<QRectF> geometry;
    // Heights from 1 to 490 match neither branch, nor does 0 on an area 1000 or more high.
    if (storedHeight >= SmallestStoredHeight)
        geometry = Centred(workingArea, storedHeight);
    else if (storedHeight == 0 && workingArea.height() < SmallScreenBelow)
        geometry = Centred(workingArea, SmallScreenWindowHeight);
    Logging::Write("UI scaled.");
    return geometry;
}

}  // namespace KelvaneData
