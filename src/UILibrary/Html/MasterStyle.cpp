/*
 * Builds the base style sheet as one text: a rule for the text colour, made per call, followed by
 * a fixed set of rules. The colour is set on html alone and reaches the other elements by
 * inheritance, so a rule that names a colour, such as the one for links, wins over it.
 */
#include "UILibrary/Html/MasterStyle.h"

namespace UILibrary {
namespace {

// The engine knows no defaults of its own: without a rule, every element is inline text.
// "font-size: smaller" has no effect in it, so small text is given in em.
constexpr const char* Rules = R"(
head, style, script, title, link, meta { display: none; }
html, body, div, p, blockquote, center, pre, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, address { display: block; }
body { margin: 8px; }
p, pre, blockquote, ul, ol, dl { margin-top: 1em; margin-bottom: 1em; }
blockquote { margin-left: 40px; margin-right: 40px; }
center { text-align: center; }
h1, h2, h3, h4, h5, h6 { font-weight: bold; margin-top: 0.67em; margin-bottom: 0.67em; }
h1 { font-size: 2em; }
h2 { font-size: 1.5em; }
h3 { font-size: 1.17em; }
h5 { font-size: 0.83em; }
h6 { font-size: 0.67em; }
ul, ol { padding-left: 40px; }
ul { list-style-type: disc; }
ul ul { list-style-type: circle; }
ol { list-style-type: decimal; }
li { display: list-item; }
dd { margin-left: 40px; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 1px; }
th { font-weight: bold; text-align: center; }
caption { display: table-caption; text-align: center; }
a { color: #2a6fdb; text-decoration: underline; cursor: pointer; }
img { display: inline-block; }
hr { margin: 0.5em auto; border-top: 1px solid #8c8c8c; height: 0; }
b, strong, th { font-weight: bold; }
i, em, cite, var, dfn { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small, sub, sup { font-size: 0.83em; }
sub { vertical-align: sub; }
sup { vertical-align: super; }
big { font-size: 1.17em; }
pre, code, kbd, samp, tt { font-family: monospace; }
pre { white-space: pre; }
br { display: block; }
)";

}  // namespace

// Lengths in em follow the font size of the element itself, but a font size in em follows that of
// its parent. With text of 16px, h1 is set in 32px and gets margins of 0.67 * 32 = 21.44px above
// and below; small inside small shrinks twice, to about 0.69 of the outer size.
QByteArray MasterStyle(const QColor& textColor) {
    // HexRgb gives "#rrggbb", so a translucent colour loses its alpha here.
    return "html { color: " + textColor.name(QColor::HexRgb).toLatin1() + "; }" + Rules;
}

}  // namespace UILibrary
