#pragma once

#include <QObject>
#include <QUrl>

#include <QtQml/qqmlregistration.h>

namespace MarodaKelvane {

/// What the pickers need to know of paths and folders, which QML does not say.
class PickerPaths : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The folder as the player types it: "/home/anna/Games".
    Q_INVOKABLE static QString Shown(const QUrl& folder);

    /// What a typed path names, read from the folder shown: absolute, "~/Games" under the player's home, or relative,
    /// with "." and ".." resolved. An empty text names the folder shown.
    Q_INVOKABLE static QUrl Typed(const QUrl& shownFolder, const QString& text);

    /// What keeps a folder from being listed, for the player: it is not there, or cannot be read. Empty when nothing
    /// does.
    Q_INVOKABLE static QString WhyUnlisted(const QUrl& folder);

    /// Why a folder that can be read shows no rows, and what to do, for the player: it is empty, holds only hidden
    /// entries while they are not shown, holds no folders where only folders are listed, or none of its files fits
    /// the pattern. Empty when it has rows to show. `toggle` names the switch for hidden entries, `accept` the button
    /// that takes a folder.
    Q_INVOKABLE static QString WhyEmpty(const QUrl& folder, bool foldersOnly, const QString& pattern,
                                        bool showingHidden, const QString& toggle, const QString& accept);

    Q_INVOKABLE static bool IsFolder(const QUrl& url);
    Q_INVOKABLE static bool IsHidden(const QUrl& url);
    Q_INVOKABLE static bool IsFile(const QUrl& url);

    /// Whether the file's name fits the pattern ("*.a3p", "Vantrel5.exe"); any name fits an empty one.
    Q_INVOKABLE static bool Fits(const QUrl& file, const QString& pattern);
};

}  // namespace MarodaKelvane
