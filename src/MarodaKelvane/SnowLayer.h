#pragma once

#include <QPointer>
#include <QQuickPaintedItem>

#include <QtQml/qqmlregistration.h>

#include "KelvaneData/Services/SnowViewModel.h"

namespace MarodaKelvane {

/// The snow that falls over an edition window in its season, stretched over the item. Outside it the item is empty.
class SnowLayer : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KelvaneData::SnowViewModel* snow READ Snow WRITE SetSnow NOTIFY snowChanged)
    /// Whether the ledges show as the black lines they are in the bitmap, for a layout where the snow would otherwise
    /// rest on nothing while the element under a ledge is hidden.
    Q_PROPERTY(bool showsLedges MEMBER m_showsLedges NOTIFY showsLedgesChanged)

public:
    explicit SnowLayer(QQuickItem* parent = nullptr);

    KelvaneData::SnowViewModel* Snow() const { return m_snow; }
    void SetSnow(KelvaneData::SnowViewModel* snow);
    void paint(QPainter* painter) override;

signals:
    void snowChanged();
    void showsLedgesChanged();

private:
    QPointer<KelvaneData::SnowViewModel> m_snow;
    bool m_showsLedges = false;
};

}  // namespace MarodaKelvane
