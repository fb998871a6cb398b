#include <cmath>
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "MarodaKelvane/SnowPicture.h"

namespace {

using KelvaneData::SnowField;
using MarodaKelvane::SnowPicture;

constexpr int Width = SnowField::Width;
constexpr int Height = SnowField::Height;

/// Channel `shift` of the bitmap pixel at (x, y), the edge repeated beyond it, premultiplied and without the ledges'
/// black unless they show.
std::uint32_t ShownChannel(std::span<const std::uint32_t> bitmap, int x, int y, int shift, bool showsLedges) {
    const std::uint32_t argb = bitmap[std::clamp(y, 0, Height - 1) * Width + std::clamp(x, 0, Width - 1)];
    if (argb == 0xFF000000 && !showsLedges)
        return 0;
    const std::uint32_t alpha = argb >> 24;
    return shift == 24 ? alpha : (argb >> shift & 0xFF) * alpha / 255;
}

/// The whole bitmap as smooth scaling to twice its size makes it: each image pixel from the four bitmap pixels around
/// its centre, weighted by nearness.
QImage Doubled(std::span<const std::uint32_t> bitmap, bool showsLedges) {
    QImage image(Width * 2, Height * 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        const double fromTop = (y + 0.5) / 2 - 0.5;
        const int top = static_cast<int>(std::floor(fromTop));
        const int bottomWeight = static_cast<int>((fromTop - top) * 4);
        for (int x = 0; x < image.width(); ++x) {
            const double fromLeft = (x + 0.5) / 2 - 0.5;
            const int left = static_cast<int>(std::floor(fromLeft));
            const int rightWeight = static_cast<int>((fromLeft - left) * 4);
            std::uint32_t pixel = 0;
            for (const int shift : {0, 8, 16, 24}) {
                const auto at = [&](int dx, int dy) {
                    return ShownChannel(bitmap, left + dx, top + dy, shift, showsLedges);
                };
                const std::uint32_t sum =
                    at(0, 0) * (4 - rightWeight) * (4 - bottomWeight) + at(1, 0) * rightWeight * (4 - bottomWeight) +
                    at(0, 1) * (4 - rightWeight) * bottomWeight + at(1, 1) * rightWeight * bottomWeight;
                pixel |= (sum + 8) / 16 << shift;
            }
            image.setPixel(x, y, pixel);
        }
    }
    return image;
}

QImage AsIs(std::span<const std::uint32_t> bitmap, bool showsLedges) {
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            std::uint32_t pixel = 0;
            for (const int shift : {0, 8, 16, 24})
                pixel |= ShownChannel(bitmap, x, y, shift, showsLedges) << shift;
            image.setPixel(x, y, pixel);
        }
    }
    return image;
}

/// Where the two images differ first, and how many pixels do; or nothing.
std::string Difference(const QImage& shown, const QImage& expected) {
    const QImage actual = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (actual.size() != expected.size())
        return "size";
    int differing = 0;
    std::string first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    return differing == 0 ? "" : std::to_string(differing) + " pixels, first at " + first;
}

// The picture draws again only what changed in the bitmap; after any frame it must show what drawing all of it would.
TEST(SnowPicture, ShowsTheWholeBitmapAsSmoothScalingWouldWhateverChangedInIt) {
    // The last ledge reaches beyond three edges.
    SnowField field(3000, {{0.5, 0.5, 100, 1}, {0.5, 0.8, 100, 1, true}, {0, 0, 50, 3}});
    SnowPicture picture;
    bool showsLedges = false;
    bool doubled = true;
    const std::map<int, std::function<void()>> events = {
        {120, [&] { field.SetLedgesShown(false); }},
        {200, [&] { showsLedges = true; }},
        {260, [&] { field.SetLedgesShown(true); }},
        {300, [&] { field.ClearFlakes(); }},
        {380, [&] { showsLedges = false; }},
        {450, [&] { doubled = false; }},  // as for a graphics device
        {520, [&] { doubled = true; }},
    };
    for (int frame = 1; frame <= 600; ++frame) {
        for (int step = 0; step < 5; ++step)
            field.MoveFlakes();
        if (const auto event = events.find(frame); event != events.end())
            event->second();
        // While the picture is not drawn, the changes pile up beyond those worth listing.
        if (frame > 150 && frame < 160)
            continue;
        picture.Draw(field.Bitmap(), field.Changed(), showsLedges, doubled);
        field.ForgetChanges();
        if (frame == 1 || frame == 160 || frame % 50 == 0 || events.contains(frame) || events.contains(frame - 1)) {
            const QImage expected = doubled ? Doubled(field.Bitmap(), showsLedges) : AsIs(field.Bitmap(), showsLedges);
            EXPECT_EQ(Difference(picture.Image(), expected), "") << "frame " << frame;
        }
    }
}

}  // namespace
