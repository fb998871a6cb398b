/*
 * Computes the value between two variants for a given progress, choosing the method by their
 * types: numbers, colours, points, or lists blended element by element through Blend itself.
 * Values that fit none of these keep the start value until progress reaches 1, then switch to the
 * target.
 */
#include "UILibrary/Animation/Blend.h"

#include <QColor>
#include <QPointF>
#include <cmath>

namespace UILibrary {
namespace {

bool IsNumber(const QVariant& value) {
    const int type = value.typeId();
    return type == QMetaType::Int || type == QMetaType::Double || type == QMetaType::Float;
}

bool IsColor(const QVariant& value) {
    // A string counts as a colour only in its # form; a name such as red is not blended and
    // switches at the end.
    return value.typeId() == QMetaType::QColor ||
           (value.typeId() == QMetaType::QString && value.toString().startsWith('#'));
}

double ToLinearLight(double channel) {
    // The sRGB curve: a straight piece near black, a power above it. FromLinearLight is its
    // inverse.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double FromLinearLight(double light) {
    return light <= 0.0031308 ? light * 12.92 : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
}

QColor BlendColors(const QColor& from, const QColor& to, double progress) {
    const auto channel = [progress](double a, double b) {
        // Mixing in linear light makes halfway from black to white about 0.735, not 0.5. Alpha is
        // no light value and is mixed directly.
        return static_cast<float>(FromLinearLight(std::lerp(ToLinearLight(a), ToLinearLight(b), progress)));
    };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()),
                            std::lerp(from.alphaF(), to.alphaF(), static_cast<float>(progress)));
}

QVariantList BlendLists(QVariantList from, const QVariantList& to, double progress) {
    // Only the shared length is blended: [0, 10, 5] towards [10, 20] at 0.5 gives [5, 15, 5]. The
    // target's length comes with progress 1.
    for (qsizetype i = 0; i < std::min(from.size(), to.size()); ++i)
        from[i] = Blend(from[i], to[i], progress);
    return from;
}

}  // namespace

QVariant Blend(const QVariant& from, const QVariant& to, double progress) {
    // Returns the target itself, so the end is exact and keeps its type; numbers on the way are
    // doubles, as 10 to 20 at 0.25 gives 12.5.
    if (progress >= 1)
        return to;
    if (IsNumber(from) && IsNumber(to))
        return std::lerp(from.toDouble(), to.toDouble(), progress);
    if (IsColor(from) && IsColor(to))
        return BlendColors(from.value<QColor>(), to.value<QColor>(), progress);
    if (to.typeId() == QMetaType::QPointF)
        return from.toPointF() + (to.toPointF() - from.toPointF()) * progress;
    if (!to.toList().isEmpty() && to.typeId() != QMetaType::QString)
        return BlendLists(from.toList(), to.toList(), progress);
    return from;
}

}  // namespace UILibrary
