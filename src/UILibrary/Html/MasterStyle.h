#pragma once

#include <QByteArray>
#include <QColor>

namespace UILibrary {

/// The style every document starts from, below its own: which elements are blocks, lists and tables, and how links,
/// headings, rules and emphasis look. Text is in `textColor` unless the document says otherwise.
QByteArray MasterStyle(const QColor& textColor);

}  // namespace UILibrary
