/*
 * Recases captions character by character, with a fixed text in place of a null value.
 */
#include "UILibrary/Text/Casing.h"

#include <QLocale>
#include <QVariant>

namespace UILibrary {
namespace {

constexpr auto Missing = "N/A";

}  // namespace

QString Casing::SpacedCapitals(const QVariant& text) {
    if (text.isNull())
        return Missing;
    QString spaced;
    // Whole code points, so that surrogate pairs are not split by the added spaces.
    for (const char32_t character : text.toString().toUcs4()) {
        if (character == ' ' || !spaced.isEmpty())
            spaced += ' ';
        spaced += QChar::fromUcs4(QChar::toUpper(character));
    }
    return spaced;
}

QString Casing::TitleCase(const QVariant& text) {
    if (text.isNull())
        return Missing;
    QString title = QLocale().toLower(text.toString());
    bool inWord = false;
    for (QChar& character : title) {
        if (!inWord)
            character = character.toTitleCase();
        // An apostrophe continues a word but does not begin one: "DON'T" becomes "Don't", and
        // "'tis" becomes "'Tis".
        inWord =
            character.isLetterOrNumber() || character.isMark() || (inWord && (character == '\'' || character == u'’'));
    }
    return title;
}

}  // namespace UILibrary
