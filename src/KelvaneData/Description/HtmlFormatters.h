#pragma once

#include <QRegularExpression>
#include <QString>
#include <vector>

namespace KelvaneData {

/// One step on the way from markup to HTML.
class IHtmlFormatter {
public:
    virtual ~IHtmlFormatter() = default;

    virtual QString Format(const QString& text) const = 0;
};

/// Replaces every match of a pattern, in which "." matches line feeds too.
class RegexFormatter : public IHtmlFormatter {
public:
    /// "$1" to "$9" in `replacement` stand for the groups. One that lands inside an HTML tag is escaped.
    RegexFormatter(const QString& pattern, const QString& replacement, Qt::CaseSensitivity sensitivity);

    QString Format(const QString& text) const override;

private:
    struct Insertion {
        QString TextBefore;
        int Group;
        bool InsideTag;
    };

    QRegularExpression m_pattern;
    std::vector<Insertion> m_insertions;
    QString m_ending;
};

class SearchReplaceFormatter : public IHtmlFormatter {
public:
    SearchReplaceFormatter(QString search, QString replacement);

    QString Format(const QString& text) const override;

private:
    QString m_search;
    QString m_replacement;
};

/// Turns blank lines into paragraphs and line feeds into breaks, except inside the named blocks.
class LineBreaksFormatter : public IHtmlFormatter {
public:
    explicit LineBreaksFormatter(const QStringList& blockNames);

    QString Format(const QString& text) const override;

private:
    QRegularExpression m_block;
};

/// Makes a text safe as an attribute's value: it cannot end the value, and no later formatter finds markup in it.
/// Character references that the author wrote stay as they are.
QString EscapeAttribute(QString value);
QString UnescapeAttribute(QString value);

}  // namespace KelvaneData
