#pragma once

#include <QImage>

/// Effects worked out on the processor, so that they look the same with every scene graph backend.
namespace UILibrary {

/// The picture's shape, filled with one colour.
QImage Tinted(QImage picture, const QColor& tint);

/// The picture, showing only where `mask`, stretched over it, is opaque.
QImage Masked(QImage picture, const QImage& mask);

/// The picture blurred, and grown by `radius` pixels on every side to hold what spreads.
QImage Blurred(const QImage& picture, int radius);

}  // namespace UILibrary
