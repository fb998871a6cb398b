#include "MarodaKelvane/SnowPicture.h"

#include <algorithm>
#include <array>
#include <utility>

namespace MarodaKelvane {
namespace {

using KelvaneData::SnowField;

constexpr int Width = SnowField::Width;
constexpr int Height = SnowField::Height;
constexpr std::uint32_t Ledge = 0xFF000000;

/// The doubled image is made of squares of 2 × 2 pixels that lie between four bitmap pixels: square (a, b) holds image
/// columns 2a − 1 and 2a and rows 2b − 1 and 2b, and is made of bitmap columns a − 1 and a and rows b − 1 and b alone.
/// The outermost squares stick out half of the image.
constexpr int SquareColumns = Width + 1;
constexpr int SquareRows = Height + 1;

/// The bitmap pixel as shown: premultiplied, and clear where it is a ledge that does not show.
std::uint32_t Shown(std::uint32_t argb, bool showsLedges) {
    // The ledges that the snow settles on are opaque black in the bitmap; most layouts keep them out of sight.
    if (argb == 0 || (argb == Ledge && !showsLedges))
        return 0;
    const std::uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) { return ((argb >> shift) & 0xFF) * alpha / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// The four channels of an ARGB pixel, 16 bits each: their weighted sums do not overflow into each other.
std::uint64_t Spread(std::uint32_t pixel) {
    return (pixel & 0x00FF00FF) | std::uint64_t{pixel & 0xFF00FF00} << 24;
}

/// An image pixel as smooth scaling makes it from the four bitmap pixels around its centre, weighted by their nearness:
/// 9 for the nearest, 3 for the one beside it and the one above or below it, 1 for the farthest; rounded to nearest.
std::uint32_t Mix(std::uint64_t nearest, std::uint64_t beside, std::uint64_t aboveOrBelow, std::uint64_t farthest) {
    const std::uint64_t sum = 0x0008000800080008 + nearest * 9 + (beside + aboveOrBelow) * 3 + farthest;
    const std::uint64_t channels = sum >> 4 & 0x00FF00FF00FF00FF;
    return static_cast<std::uint32_t>((channels & 0x00FF00FF) | (channels >> 24 & 0xFF00FF00));
}

/// RGBA in memory, as a graphics device takes it, from ARGB.
std::uint32_t AsRgba(std::uint32_t pixel) {
    return (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
}

}  // namespace

void SnowPicture::Draw(std::span<const std::uint32_t> bitmap, const SnowField::Changes& changes, bool showsLedges,
                       bool doubled) {
    const int scale = doubled ? 2 : 1;
    if (m_image.width() != Width * scale) {
        m_image = QImage(Width * scale, Height * scale,
                         doubled ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGBA8888_Premultiplied);
        m_image.fill(0);
        m_shown.assign(bitmap.size(), 0);
        m_squares = KelvaneData::PixelSet(std::size_t{SquareColumns} * SquareRows);
        m_all = true;
    }
    // Only a pixel that changed in the bitmap can show otherwise, unless the ledges came or went; many of those are as
    // they were, where a flake fell through them in one frame.
    const bool all = std::exchange(m_all, false) || changes.All || showsLedges != m_shownWithLedges;
    m_shownWithLedges = showsLedges;
    auto* image = reinterpret_cast<std::uint32_t*>(m_image.bits());
    const auto take = [&](int index) {
        const std::uint32_t shown = Shown(bitmap[index], showsLedges);
        if (shown == m_shown[index])
            return;
        m_shown[index] = shown;
        if (!doubled) {
            image[index] = AsRgba(shown);
            return;
        }
        // A bitmap pixel is a corner of four squares.
        const int square = index / Width * SquareColumns + index % Width;
        for (const int corner : {square, square + 1, square + SquareColumns, square + SquareColumns + 1})
            m_squares.Add(corner);
    };
    if (all) {
        for (int index = 0; index < static_cast<int>(bitmap.size()); ++index)
            take(index);
    } else {
        changes.Pixels.ForEach(take);
    }
    if (doubled)
        DrawSquares();
}

void SnowPicture::DrawSquares() {
    auto* image = reinterpret_cast<std::uint32_t*>(m_image.bits());
    const int imageWidth = m_image.width();
    const int imageHeight = m_image.height();
    // In the bitmap's order, which the processor's caches follow best.
    m_squares.ForEach([&](int square) {
        const int a = square % SquareColumns;
        const int b = square / SquareColumns;
        // Beyond the edges, the edge repeats.
        const int left = std::max(a - 1, 0);
        const int right = std::min(a, Width - 1);
        const int top = std::max(b - 1, 0);
        const int bottom = std::min(b, Height - 1);
        const std::uint64_t topLeft = Spread(m_shown[top * Width + left]);
        const std::uint64_t topRight = Spread(m_shown[top * Width + right]);
        const std::uint64_t bottomLeft = Spread(m_shown[bottom * Width + left]);
        const std::uint64_t bottomRight = Spread(m_shown[bottom * Width + right]);
        const std::array pixels = {
            Mix(topLeft, topRight, bottomLeft, bottomRight), Mix(topRight, topLeft, bottomRight, bottomLeft),
            Mix(bottomLeft, bottomRight, topLeft, topRight), Mix(bottomRight, bottomLeft, topRight, topLeft)};
        const int x = 2 * a - 1;
        const int y = 2 * b - 1;
        // The image is too big to stay in the processor's caches. A changed pixel's squares lie in pairs, one above
        // the other: what the lower one needs should be on its way when it comes.
        if (b + 1 < SquareRows - 1) {
            __builtin_prefetch(&m_shown[(b + 1) * Width + left]);
            __builtin_prefetch(&image[(y + 2) * imageWidth + std::max(x, 0)], 1);
            __builtin_prefetch(&image[(y + 3) * imageWidth + std::max(x, 0)], 1);
        }
        for (int i = 0; i < 4; ++i) {
            const int column = x + i % 2;
            const int row = y + i / 2;
            if (column >= 0 && column < imageWidth && row >= 0 && row < imageHeight)
                image[row * imageWidth + column] = pixels[i];
        }
    });
    m_squares.Clear();
}

}  // namespace MarodaKelvane
