#include "UILibrary/Text/Fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace UILibrary {

void RegisterFonts() {
    for (const QFileInfo& family : QDir(":/fonts").entryInfoList(QDir::Dirs)) {
        for (const QFileInfo& face : QDir(family.filePath()).entryInfoList(QDir::Files)) {
            const QString name =
                QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(face.filePath())).value(0);
            if (name != family.fileName())
                QFont::insertSubstitution(family.fileName(), name);
        }
    }
}

}  // namespace UILibrary
