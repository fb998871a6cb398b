/*
 * Feeds markup to BbCodeProcessor and compares the HTML it returns, first for the accepted
 * dialect, then for input that tries to smuggle in tags or attributes, and last for huge texts.
 * The first two tests share a table check that expects the whole result, so an extra space or a
 * changed attribute order fails them. The last checks only how a result starts and how long it is.
 */
#include <gmock/gmock.h>

#include "KelvaneData/Description/BbCodeProcessor.h"

using namespace KelvaneData;
using testing::HasSubstr;
using testing::Not;

namespace {

struct Case {
    const char* Markup;
    const char* Html;
};

// The colour given here comes back in the boxheader case, whose heading is drawn in #ff0000.
std::string Format(const QString& markup) {
    return BbCodeProcessor("#ff0000").Format(markup).toStdString();
}

// The paragraph tags around each result are added here, so the tables leave them out: empty markup
// is expected as <p></p>.
void ExpectEach(std::initializer_list<Case> cases) {
    for (const auto& [markup, html] : cases)
        EXPECT_EQ(Format(markup), "<p>" + std::string(html) + "</p>") << markup;
}

TEST(Markup, FollowsTheDialectThatAuthorsWriteIn) {
    // What stands between < and > is dropped, which turns "x < y and z > w" into x and w with two
    // spaces. A tag pairs with the first closing tag of its kind, so a nested [b] stays as text,
    // and so do tags that are never closed.
    ExpectEach({
        {"", ""},
        {"x < y and z > w", "x  w"},
        {"<b>bold</b>", "bold"},
        {"a\r\n\r\nb", "a</p><p>b"},
        {"a\nb", "a<br />b"},
        {"[list]\n[*]one\n[*] two\n[/list]", "<ul class=\"bbc-list\">\n<li>one\n</li><li>two\n</li></ul>"},
        {"a\n[TABLE style=1]\n[tr][td width=30 ]x[/td][td]y[/td][/tr]\n[/table]\nb",
         "a<br /><table class=\"bdr\" style=\"width:100%;\">\n<tr><td width=\"30\">x</td><td>y</td></tr>\n</table><br "
         "/>b"},
        {"[list]open\nfor good", "[list]open\nfor good"},
        {"[list=I][*][b]a[/b][/list]",
         R"(<ol class="bbc-list" style="list-style:upper-roman;"><li><strong>a</strong></li></ol>)"},
        {"[LIST=1]x[/list]", "[LIST=1]x[/list]"},
        {"[B ]x[/b]", "<strong>x</strong>"},
        {"[b]a[b]b[/b]c[/b]", "<strong>a[b]b</strong>c[/b]"},
        {"[i]a[/i][i]b[/i][i]c", "<em>a</em><em>b</em>[i]c"},
        {"[url]www.a.b[/url]", R"(<a href="http://www.a.b" target="_blank" title="a.b">a.b</a>)"},
        {"[url=x]y[/url]", R"(<a href="x" target="_blank" title="x">y</a>)"},
        {R"([url="x"]y[/url])", R"(<a href="x" target="_blank" title="x">y</a>)"},
        {"[email=a@b]me[/email]", R"(<a href="mailto:a@b" title="me">me</a>)"},
        {"[img=640x360]pic.png[/img]",
         R"(<img width="640" height="360" src="[imgpath]pic.png[/imgpath]" border="0" alt="" />)"},
        {"[list][*][img]a[/img][/list]",
         R"(<ul class="bbc-list"><li><img src="[imgpath]a[/imgpath]" border="0" alt="" /></li></ul>)"},
        {"[quote=Ann]hi[/quote]",
         R"(<div class="bbc-quotetitle">Ann said:</div><div class="bbc-quotecontent"><p>hi</p></div>)"},
        {"[rule=50%]red[/rule]",
         R"(<div style="height: 0pt; border-top: 1px solid red; margin: auto; width: 50%;"></div>)"},
        {"[boxheader]h[/boxheader][boxdesc]d[/boxdesc]",
         "<div style='font-size: 18px; font-weight: bold; color: #ff0000;'>h</div>d"},
        {"[size=2]a[/size][size=4]b[/size]", R"(<span style="font-size:20px">a</span>[size=4]b[/size])"},
        {"[spoiler]", "[spoiler]"},
    });
}

TEST(Markup, CannotAddTagsOrAttributes) {
    // Quotation marks and brackets from the author come out as entities, so they can't end an
    // attribute or be taken for another tag.
    ExpectEach({
        {R"([color=red" isHeader="1]x[/color])", R"(<span style="color:red&quot; isHeader=&quot;1;">x</span>)"},
        {"[img]a[color= x=1 ]b[/color][/img]",
         R"(<img src="[imgpath]a&#91;color= x=1 &#93;b&#91;/color&#93;[/imgpath]" border="0" alt="" />)"},
        {"<img src=/etc/a.png [hr]", "&lt;img src=/etc/a.png <hr />"},
    });
}

// With patterns that backtrack, the first few of these would run for days.
TEST(Markup, GetsThroughPathologicalTextsAndKeepsThemSmall) {
    const QString inLinks = "[url][link][email]" + QString("\"").repeated(90'000) + "[/email][/link][/url]";
    for (const QString& markup :
         {QString("[img=x]").repeated(50'000), QString("[td width=]").repeated(50'000), QString("<").repeated(500'000),
          "[url=" + QString(" ").repeated(500'000), QString("[url]www.").repeated(50'000), inLinks,
          QString("[list][/list]").repeated(50'000), "a" + QString("😀").repeated(5'000'000)}) {
        // The bold word in front proves that the text wasn't simply dropped. The size limit counts
        // UTF-8 bytes: 500,000 "<" written as &lt; would already take 2,000,000, so such a text
        // must come out shorter.
        const std::string html = Format("[b]start[/b]" + markup);
        EXPECT_THAT(html.substr(0, 30), HasSubstr("start"));
        EXPECT_LT(html.size(), 1'100'000U);
    }
    // A text of 100,000 emoji, 400,000 bytes in UTF-8, must still have its tags turned into HTML.
    EXPECT_THAT(Format("[b]start[/b]a" + QString("😀").repeated(100'000)).substr(0, 30), Not(HasSubstr("[b]")));
}

}  // namespace
