#pragma once

#include <QString>

namespace UILibrary {

/// `html` with no element nested deeper than `depth`: the tags that would open deeper, and their closing tags, are
/// dropped. Styles are matched against every element's ancestors and laying out is recursive: a text of many thousand
/// unclosed blocks would otherwise take minutes, or use up the stack.
/// Open elements are counted the way a parser that closes nothing by itself would count them, which is never fewer.
QString BoundNesting(const QString& html, int depth);

}  // namespace UILibrary
