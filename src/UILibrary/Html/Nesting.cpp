#include "UILibrary/Html/Nesting.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace UILibrary {
namespace {

bool IsVoid(const QString& name) {
    static const QSet<QString> names{"area",  "base", "br",   "col",    "embed", "hr",  "img",
                                     "input", "link", "meta", "source", "track", "wbr", "param"};
    return names.contains(name);
}

}  // namespace

QString BoundNesting(const QString& html, int depth) {
    static const QRegularExpression tag(R"(<(/?)([A-Za-z][A-Za-z0-9]*)[^>]*?(/?)>)");
    QStringList open;
    QHash<QString, int> dropped;
    QString result;
    qsizetype position = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(html)) {
        const QString name = match.captured(2).toLower();
        bool keep = true;
        if (match.capturedLength(1) > 0) {
            // The innermost element of a name is a dropped one while there are any. Otherwise a closing tag closes
            // everything opened after its element, and one without an open element is ignored.
            if (dropped.value(name) > 0) {
                --dropped[name];
                keep = false;
            } else if (const qsizetype at = open.lastIndexOf(name); at >= 0) {
                open.resize(at);
            }
        } else if (!IsVoid(name) && match.capturedLength(3) == 0) {
            if (open.size() < depth) {
                open.append(name);
            } else {
                ++dropped[name];
                keep = false;
            }
        }
        if (!keep) {
            result += QStringView(html).sliced(position, match.capturedStart() - position);
            position = match.capturedEnd();
        }
    }
    if (position == 0)
        return html;
    return result + html.sliced(position);
}

}  // namespace UILibrary
