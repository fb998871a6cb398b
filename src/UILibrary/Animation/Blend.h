#pragma once

#include <QVariant>

namespace UILibrary {

/// The value `progress` (0 to 1) of the way from one key frame to the next.
///
/// Numbers, points, colours (in linear light) and lists of these blend. Anything else, such as a picture or a flag,
/// stays at `from` until the way is done.
QVariant Blend(const QVariant& from, const QVariant& to, double progress);

}  // namespace UILibrary
