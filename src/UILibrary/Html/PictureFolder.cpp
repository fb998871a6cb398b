/*
 * Turns a picture's address into a canonical path and returns it if it lies below the canonical
 * root that the constructor stored.
 */
#include "UILibrary/Html/PictureFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace UILibrary {

PictureFolder::PictureFolder(const QString& folder) {
    const QString root = folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
    // The closing slash makes the prefix test in PathOf() end at a folder's name: "/pics/" does
    // not match "/pics2/a.png".
    if (!root.isEmpty() && QFileInfo(root).isDir())
        m_root = root.endsWith('/') ? root : root + '/';
}

QString PictureFolder::PathOf(const QString& source) const {
    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]*:");
    if (m_root.isEmpty() || source.isEmpty())
        return {};
    QString path = source;
    if (scheme.match(source).hasMatch()) {
        const QUrl url(source);
        if (!url.isLocalFile() || !url.host().isEmpty())
            return {};
        path = url.toLocalFile();
    }
    if (path.split('/').contains(".."))
        return {};
    const QFileInfo file(QDir::isAbsolutePath(path) ? path : m_root + path);
    QString canonical = file.canonicalFilePath();
    // A missing file has an empty canonical path, which fails the prefix test.
    if (!canonical.startsWith(m_root) || !QFileInfo(canonical).isFile())
        return {};
    return canonical;
}

}  // namespace UILibrary
