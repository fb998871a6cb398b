#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <array>
#include <span>
#include <vector>

#include <QtQml/qqmlregistration.h>

#include "KelvaneData/Services/SnowViewModel.h"

namespace MarodaKelvane {

/// The snow that falls over an edition window in its season, stretched over the item. Outside it the item is empty.
class SnowLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KelvaneData::SnowViewModel* snow READ Snow WRITE SetSnow NOTIFY snowChanged)
    /// Whether the ledges show as the black lines they are in the bitmap.
    Q_PROPERTY(bool showsLedges MEMBER m_showsLedges NOTIFY showsLedgesChanged)
    /// Whether what the ledges stand for shows, mostly the search box: while it does not, the snow falls past them.
    Q_PROPERTY(bool ledgesShown READ AreLedgesShown WRITE SetLedgesShown NOTIFY ledgesShownChanged)

public:
    explicit SnowLayer(QQuickItem* parent = nullptr);

    KelvaneData::SnowViewModel* Snow() const { return m_snow; }
    void SetSnow(KelvaneData::SnowViewModel* snow);
    bool AreLedgesShown() const { return m_ledgesShown; }
    void SetLedgesShown(bool shown);

signals:
    void snowChanged();
    void showsLedgesChanged();
    void ledgesShownChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    /// Takes the bitmap, premultiplied and without the hidden ledges, and notes where anything is.
    void Premultiply(std::span<const std::uint32_t> bitmap);
    /// The image to show next: what it showed when it was last shown is cleared, and what there is now drawn.
    QImage& NextImage(bool software);
    /// Shows bitmap pixel `index` (or clears it) in the image at twice the bitmap's size, as smooth scaling to the
    /// surface's size would: the image pixels within its reach.
    void DrawDoubled(QImage& image, int index, bool clear) const;
    /// Shows bitmap pixel `index` (or clears it) in the image at the bitmap's own size, for a graphics device to scale.
    void DrawAsIs(QImage& image, int index, bool clear) const;

    QPointer<KelvaneData::SnowViewModel> m_snow;
    bool m_showsLedges = false;
    bool m_ledgesShown = true;
    std::vector<std::uint32_t> m_premultiplied;
    std::vector<int> m_drawn;
    // Two images in turn: the one shown last is the texture of the frame on screen, and writing to it would copy it.
    // Each keeps the bitmap pixels that it was drawn from, to clear just those.
    std::array<QImage, 2> m_images;
    std::array<std::vector<int>, 2> m_drawnIn;
    std::size_t m_next = 0;
};

}  // namespace MarodaKelvane
