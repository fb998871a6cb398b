#pragma once

#include <QImage>
#include <cstdint>
#include <span>
#include <vector>

#include "KelvaneData/Services/PixelSet.h"
#include "KelvaneData/Services/SnowField.h"

namespace MarodaKelvane {

/// The snow's bitmap as an image: at twice its size, as smooth scaling would make it, for the processor to paint as it
/// is; or at its own size, for a graphics device to scale. Only what changed in the bitmap is drawn again.
class SnowPicture {
public:
    /// Premultiplied, ARGB when doubled, else RGBA.
    const QImage& Image() const { return m_image; }

    /// Brings the image up to the bitmap, given what changed in it since the last call.
    void Draw(std::span<const std::uint32_t> bitmap, const KelvaneData::SnowField::Changes& changes, bool showsLedges,
              bool doubled);
    /// Has the next Draw take the whole bitmap, such as one of another field.
    void DrawAllNext() { m_all = true; }

private:
    void DrawSquares();

    QImage m_image;
    /// The bitmap as the image shows it: premultiplied, and clear where a ledge does not show.
    std::vector<std::uint32_t> m_shown;
    bool m_shownWithLedges = false;
    bool m_all = true;
    /// The squares of the doubled image to draw again, once each however many changed pixels reach them (see
    /// SnowPicture.cpp).
    KelvaneData::PixelSet m_squares;
};

}  // namespace MarodaKelvane
