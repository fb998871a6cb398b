#include "UILibrary/Drawing/PictureStore.h"

#include <QCache>
#include <QCoreApplication>
#include <QImageReader>
#include <QQmlContext>
#include <QQmlFile>
#include <QThreadPool>
#include <QtConcurrentRun>

#include <QtQml/qqml.h>

namespace UILibrary::PictureStore {
namespace {

constexpr qsizetype CachedPixels = 6'000'000;

QImage ReadPicture(const QString& path) {
    QImage picture(path);
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return picture;
}

}  // namespace

QString PathOf(const QUrl& url, const QObject* user) {
    if (url.isEmpty())
        return {};
    const QQmlContext* context = qmlContext(user);
    return QQmlFile::urlToLocalFileOrQrc(context ? context->resolvedUrl(url) : url);
}

QSize SizeOf(const QString& path) {
    static QHash<QString, QSize> sizes{{QString(), QSize(0, 0)}};
    if (!sizes.contains(path)) {
        const QSize size = QImageReader(path).size();
        if (size.isEmpty())
            qWarning("Cannot read the picture %s", qUtf8Printable(path));
        sizes.insert(path, size.expandedTo({0, 0}));
    }
    return sizes.value(path);
}

QFuture<QImage> Decode(const QString& path) {
    // A pool of its own: a frame waits for its pictures, and must not wait behind an install. Its last decodes end with
    // the application, as those of Qt's own pool do: one still running when the statics go converts through Qt's
    // pool, which is gone by then.
    static QThreadPool decoders;
    [[maybe_unused]] static const bool drained = (qAddPostRoutine([] { decoders.waitForDone(); }), true);
    static QCache<QString, QFuture<QImage>> cache(CachedPixels);
    if (const QFuture<QImage>* cached = cache.object(path))
        return *cached;
    const QSize size = SizeOf(path);
    QFuture<QImage> picture = QtConcurrent::run(&decoders, ReadPicture, path);
    cache.insert(path, new QFuture(picture), qsizetype{size.width()} * size.height());
    return picture;
}

}  // namespace UILibrary::PictureStore
