#pragma once

#include <QObject>
#include <QVariantMap>

#include <QtQml/qqmlregistration.h>

#include "KelvaneDataCore/Foundation/Arguments.h"
#include "KelvaneDataCore/Game/GameProfile.h"

namespace VTKelvane {

/// What the launcher window shows and does. The command line fixes its mode.
class Launcher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the launcher.")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QString description MEMBER m_description CONSTANT)
    Q_PROPERTY(QString version MEMBER m_version CONSTANT)
    /// By the names of their text ids.
    Q_PROPERTY(QVariantMap texts MEMBER m_texts CONSTANT)

public:
    explicit Launcher(const KelvaneDataCore::Arguments& arguments);

    bool SavesMode() const { return m_savesMode; }

    /// `tag` is the game as the command line names it.
    Q_INVOKABLE void Open(const QString& tag);

signals:
    void editionChosen(KelvaneDataCore::GameType game);

private:
    void LoadTexts();

    bool m_savesMode;
    QString m_title;
    QString m_description;
    QString m_version;
    QVariantMap m_texts;
};

}  // namespace VTKelvane
