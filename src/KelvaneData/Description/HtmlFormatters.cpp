/*
 * Provides the text steps from markup to HTML: replacement by pattern, plain replacement, and line
 * breaks that leave named blocks alone. A formatter is prepared in its constructor and Format
 * changes nothing in it, so one object serves many texts.
 */
#include "KelvaneData/Description/HtmlFormatters.h"

#include <utility>

namespace KelvaneData {
namespace {

// No reference contains a character that another entry looks for, so the entries may stand in any
// order.
constexpr std::pair<const char*, const char*> AttributeEscapes[] = {
    {"\"", "&quot;"}, {"<", "&lt;"}, {">", "&gt;"}, {"[", "&#91;"}, {"]", "&#93;"}};

QRegularExpression::PatternOptions OptionsFor(Qt::CaseSensitivity sensitivity) {
    QRegularExpression::PatternOptions options = QRegularExpression::DotMatchesEverythingOption;
    return options.setFlag(QRegularExpression::CaseInsensitiveOption, sensitivity == Qt::CaseInsensitive);
}

// Carriage returns go first so that "\r\n\r\n" is seen as a blank line, and pairs go before single
// feeds. "a\r\n\r\nb\nc" becomes "a</p><p>b<br />c"; the outermost paragraph tags are the caller's
// concern.
QString BreakLines(QString text) {
    return text.remove('\r').replace("\n\n", "</p><p>").replace('\n', "<br />");
}

}  // namespace

RegexFormatter::RegexFormatter(const QString& pattern, const QString& replacement, Qt::CaseSensitivity sensitivity)
    : m_pattern(pattern, OptionsFor(sensitivity)) {
    qsizetype position = 0;
    // A single digit has to follow each "$"; "$12" is group 1 and then the text "2". For <a
    // href="$1">$2</a> the nearest bracket before $1 is "<", so it counts as inside a tag; before
    // $2 it is ">", so that group goes in unescaped. The rest, </a>, becomes the ending.
    for (qsizetype mark; (mark = replacement.indexOf('$', position)) >= 0; position = mark + 2) {
        m_insertions.push_back({.TextBefore = replacement.sliced(position, mark - position),
                                .Group = replacement[mark + 1].digitValue(),
                                .InsideTag = replacement.lastIndexOf('<', mark) > replacement.lastIndexOf('>', mark)});
    }
    m_ending = replacement.sliced(position);
}

QString RegexFormatter::Format(const QString& text) const {
    QString result;
    qsizetype position = 0;
    // Matches are found in the original text, so inserted text is not searched again.
    for (const QRegularExpressionMatch& match : m_pattern.globalMatch(text)) {
        result += QStringView(text).sliced(position, match.capturedStart() - position);
        for (const Insertion& insertion : m_insertions) {
            const QString group = match.captured(insertion.Group);
            result += insertion.TextBefore + (insertion.InsideTag ? EscapeAttribute(group) : group);
        }
        result += m_ending;
        position = match.capturedEnd();
    }
    return result += QStringView(text).sliced(position);
}

SearchReplaceFormatter::SearchReplaceFormatter(QString search, QString replacement)
    : m_search(std::move(search)), m_replacement(std::move(replacement)) {}

QString SearchReplaceFormatter::Format(const QString& text) const {
    return QString(text).replace(m_search, m_replacement);
}

// The closing tag is only looked ahead to, so it stays outside the match, and \z lets an unclosed
// block run to the end of the text. The names enter the pattern as they are, so regex characters
// in them take effect.
LineBreaksFormatter::LineBreaksFormatter(const QStringList& blockNames)
    : m_block(R"(\[()" + blockNames.join('|') + R"().*?(?=\[/\1\]|\z))", OptionsFor(Qt::CaseInsensitive)) {}

QString LineBreaksFormatter::Format(const QString& text) const {
    QString result;
    qsizetype position = 0;
    for (const QRegularExpressionMatch& block : m_block.globalMatch(text)) {
        result += BreakLines(text.sliced(position, block.capturedStart() - position)) + block.captured();
        position = block.capturedEnd();
    }
    return result + BreakLines(text.sliced(position));
}

QString EscapeAttribute(QString value) {
    for (const auto& [character, reference] : AttributeEscapes)
        value.replace(QLatin1String(character), QLatin1String(reference));
    return value;
}

QString UnescapeAttribute(QString value) {
    for (const auto& [character, reference] : AttributeEscapes)
        value.replace(QLatin1String(reference), QLatin1String(character));
    // Comes last, so that "&amp;lt;" turns into "&lt;" and not into "<".
    return value.replace("&amp;", "&");
}

}  // namespace KelvaneData
