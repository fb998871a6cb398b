#pragma once

#include <QPointer>
#include <QQuickItem>

#include <QtQml/qqmlregistration.h>

namespace MarodaKelvane {

/// Shows the picture of a ShaderEffectSource that draws it upright (textureMirroring: NoMirroring), as it lies. The
/// software renderer draws a picture upside down unless told not to, and text drawn under a projection turned over
/// loses its fit to the pixel rows; the source would show an upright picture upside down, and turning it over again
/// costs a transformed drawing of the whole picture in every frame, where this costs a plain copy of its pixels.
class UprightPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* source READ Source WRITE SetSource NOTIFY sourceChanged)

public:
    explicit UprightPicture(QQuickItem* parent = nullptr);

    QQuickItem* Source() const { return m_source; }
    void SetSource(QQuickItem* source);

signals:
    void sourceChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QPointer<QQuickItem> m_source;
};

}  // namespace MarodaKelvane
