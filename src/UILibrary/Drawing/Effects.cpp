/*
 * Recolours, masks and blurs images by plain pixel work. Each function converts to one
 * premultiplied format first and returns a new image, leaving the caller's picture as it was.
 */
#include "UILibrary/Drawing/Effects.h"

#include <QPainter>
#include <QTransform>
#include <vector>

namespace UILibrary {
namespace {

// Premultiplied, so that averaging weighs colours by their opacity and transparent pixels don't
// darken the edges.
constexpr QImage::Format Translucent = QImage::Format_ARGB32_Premultiplied;
constexpr std::ptrdiff_t Channels = 4;

/// Replaces every pixel by the mean of those within `reach` of it in its row.
void AverageRows(QImage& picture, int reach) {
    const int width = picture.width();
    // Entry x holds the sum of the x values before it, so the sum over a window is one
    // subtraction, whatever the reach.
    std::vector<int> sums(static_cast<std::size_t>(width) + 1);
    for (int y = 0; y < picture.height(); ++y) {
        for (int channel = 0; channel < Channels; ++channel) {
            uchar* row = picture.scanLine(y) + channel;
            int* sumBefore = sums.data();
            for (int x = 0; x < width; ++x)
                sumBefore[x + 1] = sumBefore[x] + row[x * Channels];
            for (int x = 0; x < width; ++x) {
                // Places beyond the row count as zero, as the divisor stays the same. With reach
                // 1, the row 0, 0, 90, 0, 0 becomes 0, 30, 30, 30, 0.
                const int sum = sumBefore[std::min(x + reach + 1, width)] - sumBefore[std::max(x - reach, 0)];
                row[x * Channels] = static_cast<uchar>(sum / (2 * reach + 1));
            }
        }
    }
}

}  // namespace

QImage Tinted(QImage picture, const QColor& tint) {
    picture.convertTo(Translucent);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(picture.rect(), tint);
    // The painter has to let go of the image before it is moved out.
    painter.end();
    return picture;
}

QImage Masked(QImage picture, const QImage& mask) {
    picture.convertTo(Translucent);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(picture.rect(), mask);
    painter.end();
    return picture;
}

QImage Blurred(const QImage& picture, int radius) {
    // Three passes of a box come close to a Gaussian blur.
    constexpr int Passes = 3;
    // Copying a rectangle larger than the image fills the margin with transparent pixels.
    QImage blurred =
        picture.convertToFormat(Translucent).copy(picture.rect().adjusted(-radius, -radius, radius, radius));
    // Quarter turns make columns into rows for the second round, then turn the image back. A
    // radius of 9 gives three passes of reach 3, which together spread 9 pixels.
    for (const int turn : {90, -90}) {
        for (int pass = 0; pass < Passes; ++pass)
            AverageRows(blurred, std::max(radius / Passes, 1));
        blurred = blurred.transformed(QTransform().rotate(turn));
    }
    return blurred;
}

}  // namespace UILibrary
