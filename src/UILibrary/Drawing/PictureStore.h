#pragma once

#include <QFuture>
#include <QImage>
#include <QUrl>

/// The theme's pictures, decoded in the background and shared between the items that show them. UI thread only.
namespace UILibrary::PictureStore {

/// The file that `url` means in the document that declares `user`; empty for an empty address.
QString PathOf(const QUrl& url, const QObject* user);

/// The size in pixels, without decoding. A file that is not a picture is reported and has an empty size.
QSize SizeOf(const QString& path);

/// Starts decoding, unless the picture is still at hand.
QFuture<QImage> Decode(const QString& path);

}  // namespace UILibrary::PictureStore
