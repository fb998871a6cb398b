#pragma once

#include <QPointer>
#include <QQuickPaintedItem>

#include "KelvaneData/Services/SnowViewModel.h"

namespace MarodaKelvane {

/// Draws the controller's snow, stretched over the item. It draws nothing, and asks for no frame, while it does not
/// snow.
class SnowLayer : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KelvaneData::SnowViewModel* snow READ Snow WRITE SetSnow NOTIFY snowChanged)

public:
    explicit SnowLayer(QQuickItem* parent = nullptr);

    KelvaneData::SnowViewModel* Snow() const { return m_snow; }
    void SetSnow(KelvaneData::SnowViewModel* snow);

    void paint(QPainter* painter) override;

signals:
    void snowChanged();

private:
    QPointer<KelvaneData::SnowViewModel> m_snow;
};

}  // namespace MarodaKelvane
