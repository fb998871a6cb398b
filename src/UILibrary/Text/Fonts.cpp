#include "UILibrary/Text/Fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QResource>

namespace UILibrary {
namespace {

/// The face's bytes where the program holds them, so that a face costs no memory until its glyphs are drawn.
QByteArray FaceData(const QString& path) {
    const QResource face(path);
    if (face.compressionAlgorithm() != QResource::NoCompression)
        return face.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), face.size());
}

}  // namespace

void RegisterFonts() {
    for (const QFileInfo& family : QDir(":/fonts").entryInfoList(QDir::Dirs)) {
        for (const QFileInfo& face : QDir(family.filePath()).entryInfoList(QDir::Files)) {
            const QString name = QFontDatabase::applicationFontFamilies(
                                     QFontDatabase::addApplicationFontFromData(FaceData(face.filePath())))
                                     .value(0);
            if (name != family.fileName())
                QFont::insertSubstitution(family.fileName(), name);
        }
    }
}

}  // namespace UILibrary
