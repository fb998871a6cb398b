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
