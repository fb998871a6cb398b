#include "MarodaKelvane/PickerPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <filesystem>

#include "KelvaneData/Localisation/Languages.h"
#include "KelvaneData/QtText.h"

namespace MarodaKelvane {

namespace {

namespace fs = std::filesystem;
using KelvaneData::ToPath;
using KelvaneData::ToQString;

/// A pattern as the list filters its files by it: the game looks for its executable by its exact name.
QRegularExpression Wildcard(const QString& pattern) {
    return QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive);
}

}  // namespace

QString PickerPaths::Shown(const QUrl& folder) {
    return QDir::toNativeSeparators(folder.toLocalFile());
}

QUrl PickerPaths::Typed(const QUrl& shownFolder, const QString& text) {
    QString path = text.trimmed();
    if (path == "~" || path.startsWith("~/"))
        path = QDir::homePath() + path.mid(1);
    if (QDir::isRelativePath(path))
        path = shownFolder.toLocalFile() + "/" + path;
    path = QDir::cleanPath(path);
    // Above the root there is only the root.
    while (path == "/.." || path.startsWith("/../"))
        path = path.size() == 3 ? "/" : path.mid(3);
    return QUrl::fromLocalFile(path);
}

QString PickerPaths::WhyUnlisted(const QUrl& folder) {
    using KelvaneData::TextId;
    using KelvaneData::Languages::GetString;
    const QFileInfo info(folder.toLocalFile());
    if (!info.isDir())  // moved or deleted while shown
        return GetString(TextId::PickerNoSuchFolder, {{"path", Shown(folder)}});
    if (!info.isReadable() || !info.isExecutable())
        return GetString(TextId::PickerFolderUnreadable);
    return {};
}

QString PickerPaths::WhyEmpty(const QUrl& folder, bool foldersOnly, const QString& pattern, bool showingHidden,
                              const QString& toggle, const QString& accept) {
    using KelvaneData::TextId;
    using KelvaneData::Languages::GetString;
    // This runs while the window waits, on folders of many thousands of entries: the listing's own entry types and
    // one compiled pattern, no look at each file and no sorting.
    const QRegularExpression fits = Wildcard(pattern);
    qsizetype hidden = 0;
    qsizetype folders = 0;
    qsizetype files = 0;
    qsizetype fitting = 0;
    std::error_code unreadable;
    for (fs::directory_iterator entry(ToPath(folder.toLocalFile()), unreadable), end; !unreadable && entry != end;
         entry.increment(unreadable)) {
        const QString name = ToQString(entry->path().filename());
        std::error_code broken;  // a link that leads nowhere is listed as a file
        const bool isFolder = entry->is_directory(broken);
        if (name.startsWith('.') && !showingHidden) {
            hidden += foldersOnly && !isFolder ? 0 : 1;  // a folder picker lists no files anyway
        } else if (isFolder) {
            ++folders;
        } else {
            ++files;
            fitting += pattern.isEmpty() || fits.match(name).hasMatch() ? 1 : 0;
        }
    }
    if (folders > 0 || (!foldersOnly && fitting > 0))
        return {};
    if (hidden > 0 && (foldersOnly || files == 0))
        return GetString(TextId::PickerOnlyHidden, {{"toggle", toggle}});
    if (foldersOnly && files > 0)
        return GetString(TextId::PickerNoFolders, {{"accept", accept}});
    if (files > 0) {
        const bool named = !pattern.contains('*') && !pattern.contains('?') && !pattern.contains('[');
        return GetString(named ? TextId::PickerNoFileNamed : TextId::PickerNoFileFits,
                         {{"count", KelvaneData::Languages::Locale().toString(files)}, {"filter", pattern}});
    }
    return GetString(TextId::PickerEmptyFolder);
}

bool PickerPaths::IsHidden(const QUrl& url) {
    return url.isLocalFile() && QFileInfo(url.toLocalFile()).isHidden();
}

bool PickerPaths::IsFolder(const QUrl& url) {
    return url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir();
}

bool PickerPaths::IsFile(const QUrl& url) {
    return url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile();
}

bool PickerPaths::Fits(const QUrl& file, const QString& pattern) {
    return pattern.isEmpty() || Wildcard(pattern).match(QFileInfo(file.toLocalFile()).fileName()).hasMatch();
}

}  // namespace MarodaKelvane
