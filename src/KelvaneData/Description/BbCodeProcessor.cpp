#include "KelvaneData/Description/BbCodeProcessor.h"

namespace KelvaneData {
namespace {

/// Links repeat their text, so links inside links multiply it.
constexpr qsizetype MaxHtmlLength = 10 * BbCodeProcessor::MaxMarkupLength;

// The shortest text up to whatever follows. When that never comes, no later start could find it either: (*COMMIT) ends
// the search there, which keeps every rule linear in the length of the text.
const QString Text = "(*COMMIT)(.*?)";
/// As Text, without the white space at its end.
const QString Value = Text + R"((?<!\s)\s*+)";

/// [name], with white space allowed before the bracket.
QString Tag(const QString& name) {
    return R"(\[)" + name + R"(\s*+\])";
}

/// [name]$1[/name]
QString Enclosed(const QString& name) {
    return Tag(name) + Text + Tag('/' + name);
}

/// [name rest]$1[/name], spelt exactly so.
QString EnclosedExactly(const QString& name, const QString& rest = {}) {
    return R"(\[)" + name + rest + R"(\])" + Text + Tag('/' + name);
}

/// [name=$1]$2[/name], or [name attribute=$1]$2[/name]
QString Valued(const QString& name, const QString& attribute = {}) {
    return R"(\[)" + (name + ' ' + attribute).trimmed() + '=' + Value + R"(\])" + Text + Tag('/' + name);
}

/// [name="$1"]$2[/name]
QString Quoted(const QString& name) {
    return R"(\[)" + name + "=\"" + Value + R"("\])" + Text + Tag('/' + name);
}

QString Shorten(const QString& markup) {
    constexpr qsizetype Length = BbCodeProcessor::MaxMarkupLength;
    if (markup.size() <= Length)
        return markup;
    return markup.first(markup[Length].isLowSurrogate() ? Length - 1 : Length) + "…";
}

}  // namespace

BbCodeProcessor::BbCodeProcessor(const QString& redColor) {
    AddRule('<' + Text + '>', "");
    // A "<" that is left would open a tag, which the next ">" of our own would complete.
    m_formatters.push_back(std::make_unique<SearchReplaceFormatter>("<", "&lt;"));
    m_formatters.push_back(std::make_unique<LineBreaksFormatter>(QStringList{"table", "list"}));
    AddEmphasisAndQuotes();
    AddLinksAndPictures();
    AddDecorations(redColor);
    AddListsAndTables();
}

QString BbCodeProcessor::Format(const QString& markup) const {
    QString html = Shorten(markup);
    for (const auto& formatter : m_formatters) {
        html = formatter->Format(html);
        if (html.size() > MaxHtmlLength)
            return "<p>" + Shorten(markup).toHtmlEscaped() + "</p>";
    }
    return "<p>" + html + "</p>";
}

void BbCodeProcessor::AddRule(const QString& pattern, const QString& html, Qt::CaseSensitivity sensitivity) {
    m_formatters.push_back(std::make_unique<RegexFormatter>(pattern, html, sensitivity));
}

void BbCodeProcessor::AddEmphasisAndQuotes() {
    AddRule(Enclosed("b"), "<strong>$1</strong>");
    AddRule(Enclosed("i"), "<em>$1</em>");
    AddRule(Enclosed("s"), "<strike>$1</strike>");
    AddRule(Enclosed("u"), "<u>$1</u>");
    for (const QString side : {"left", "center", "right"})
        AddRule(Enclosed(side), R"(<div style="text-align:)" + side + R"(">$1</div>)");
    AddRule(R"(\[quote=)" + Value + R"(\])",
            R"(<div class="bbc-quotetitle">$1 said:</div><div class="bbc-quotecontent"><p>)");
    AddRule(Tag("quote"), R"(<div class="bbc-quotecontent"><p>)");
    AddRule(Tag("/quote"), "</p></div>");
}

void BbCodeProcessor::AddLinksAndPictures() {
    const QString bareLink = R"(<a href="$1" target="_blank" title="$1">$1</a>)";
    const QString namedLink = R"(<a href="$1" target="_blank" title="$1">$2</a>)";
    // This one stays within a line, so a failed search goes on with the next.
    AddRule(Tag("url") + R"(www\.(.*?)(?:)" + Tag("/url") + R"(|(?:\n|\z)(*SKIP)(*FAIL)))",
            R"(<a href="http://www.$1" target="_blank" title="$1">$1</a>)");
    AddRule(Enclosed("url"), bareLink);
    AddRule(Quoted("url"), namedLink);
    AddRule(Valued("url"), namedLink);
    AddRule(Enclosed("link"), bareLink);
    AddRule(Valued("link"), namedLink);

    AddRule(Enclosed("img"), R"(<img src="[imgpath]$1[/imgpath]" border="0" alt="" />)");
    AddRule(Valued("img", "align"), R"(<img src="[imgpath]$2[/imgpath]" border="0" align="$1" alt="" />)");
    AddRule(R"(\[img=)" + Text + 'x' + Value + R"(\])" + Text + Tag("/img"),
            R"(<img width="$1" height="$2" src="[imgpath]$3[/imgpath]" border="0" alt="" />)");
}

void BbCodeProcessor::AddDecorations(const QString& redColor) {
    AddRule(Valued("color"), R"(<span style="color:$1;">$2</span>)");
    AddRule(Tag("hr"), "<hr />");
    AddRule(Valued("rule"), R"(<div style="height: 0pt; border-top: 1px solid $2; margin: auto; width: $1;"></div>)");
    AddRule(Enclosed("email"), R"(<a href="mailto:$1">$1</a>)");
    AddRule(Quoted("email"), R"(<a href="mailto:$1" title="$2">$2</a>)");
    AddRule(Valued("email"), R"(<a href="mailto:$1" title="$2">$2</a>)");
    AddRule(Enclosed("small"), "<small>$1</small>");
    AddRule(EnclosedExactly("size", "=1"), R"(<span style="font-size:18px">$1</span>)");
    AddRule(EnclosedExactly("size", "=2"), R"(<span style="font-size:20px">$1</span>)");
    AddRule(EnclosedExactly("size", "=3"), R"(<span style="font-size:22px">$1</span>)");
    AddRule(EnclosedExactly("mainheader"), R"(<div class="header-text">$1</div>)");
    AddRule(Valued("align"), R"(<span style="text-align:$1;">$2</span>)");
    AddRule(Valued("float"), R"(<span style="float:$1;">$2</span>)");
    AddRule(EnclosedExactly("box"),
            "<div style='width: 100%; border: 1px dashed " + redColor +
                "; margin: 15px 30px; padding: 10px; corner-radius: 10px; border-width: 2px'>$1</div>");
    AddRule(EnclosedExactly("boxheader"),
            "<div style='font-size: 18px; font-weight: bold; color: " + redColor + ";'>$1</div>");
    AddRule(EnclosedExactly("boxdesc"), "$1");
}

void BbCodeProcessor::AddListsAndTables() {
    // An item runs up to the next tag; the placeholder in a picture's source is none.
    AddRule(Tag(R"(\*)") + R"(\s*+(.*?)(?=\[(?!/?imgpath\])|\z))", "<li>$1</li>");
    AddRule(Enclosed("list"), R"(<ul class="bbc-list">$1</ul>)");
    constexpr std::pair<const char*, const char*> Numberings[] = {
        {"1", "decimal"}, {"i", "lower-roman"}, {"I", "upper-roman"}, {"a", "lower-alpha"}, {"A", "upper-alpha"}};
    for (const auto& [first, style] : Numberings) {
        AddRule(Tag(QString("list=") + first) + Text + Tag("/list"),
                R"(<ol class="bbc-list" style="list-style:)" + QString(style) + R"(;">$1</ol>)", Qt::CaseSensitive);
    }

    AddRule(Enclosed("table"), R"(<table style="width:100%">$1</table>)");
    AddRule(EnclosedExactly("table", " style=1"), R"(<table class="bdr" style="width:100%;">$1</table>)");
    AddRule(Enclosed("tr"), "<tr>$1</tr>");
    AddRule(Enclosed("td"), "<td>$1</td>");
    for (const QString attribute : {"width", "colspan", "rowspan"})
        AddRule(Valued("td", attribute), "<td " + attribute + R"(="$1">$2</td>)");
}

}  // namespace KelvaneData
