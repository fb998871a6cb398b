#pragma once

#include <QObject>

#include <QtQml/qqmlregistration.h>

namespace UILibrary {

/// The forms in which themes print their captions. A missing text comes out as "N/A".
class Casing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// "ab cd" becomes "A B   C D".
    Q_INVOKABLE static QString SpacedCapitals(const QVariant& text);

    /// "INSTALL mods" becomes "Install Mods".
    Q_INVOKABLE static QString TitleCase(const QVariant& text);
};

}  // namespace UILibrary
