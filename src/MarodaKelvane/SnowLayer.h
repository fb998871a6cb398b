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
    void paint(QPainter* painter) override;

signals:
    void snowChanged();
    void showsLedgesChanged();
    void ledgesShownChanged();

private:
    QPointer<KelvaneData::SnowViewModel> m_snow;
    bool m_showsLedges = false;
    bool m_ledgesShown = true;
};

}  // namespace MarodaKelvane
