#pragma once

#include <memory>
#include <vector>

#include "KelvaneData/Description/HtmlFormatters.h"

namespace KelvaneData {

/// Turns the bracket markup of descriptions into HTML. The markup has no grammar: each rule is one replacement over the
/// whole text, and package authors rely on their order. Usable from any number of threads.
class BbCodeProcessor {
public:
    /// What comes after this many characters is cut off.
    static constexpr qsizetype MaxMarkupLength = 100'000;

    /// `redColor` frames boxes.
    explicit BbCodeProcessor(const QString& redColor);

    /// No HTML of `markup` survives. A picture's source comes out as "[imgpath]name[/imgpath]".
    QString Format(const QString& markup) const;

private:
    void AddRule(const QString& pattern, const QString& html, Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);
    void AddEmphasisAndQuotes();
    void AddLinksAndPictures();
    void AddDecorations(const QString& redColor);
    void AddListsAndTables();

    std::vector<std::unique_ptr<IHtmlFormatter>> m_formatters;
};

}  // namespace KelvaneData
