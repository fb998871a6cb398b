#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <atomic>
#include <memory>
#include <optional>

#include <litehtml/litehtml.h>

#include "UILibrary/Html/HtmlCanvas.h"

namespace UILibrary {

/// All that a layout is made from, but the width.
struct HtmlSource {
    QString Html;
    QString PictureFolder;
    HtmlCanvas::Look Look;
    QColor TextColor;
};

/// A document laid out at one width. It is made on any thread, and then used on one at a time.
class HtmlLayout {
public:
    struct Link {
        QString Href;
        /// The link has the attribute isHeader="1": it shows a header picture in full.
        bool IsHeaderPicture = false;
    };

    /// Null when `cancelled` was set before it was done, or when it took too long.
    static std::unique_ptr<HtmlLayout> Make(const HtmlSource& source, QSize viewport,
                                            const std::atomic_bool& cancelled);

    const HtmlSource& Source() const { return m_source; }
    int Height() const;

    /// Draws what lies in `visible`, a rectangle of the document, with the document's top left at the painter's origin.
    void Paint(QPainter& painter, const QRect& visible);
    /// The link at a point of the document.
    std::optional<Link> LinkAt(QPoint point) const;
    /// The top of the element with this id.
    std::optional<int> TopOf(const QString& id) const;

private:
    HtmlLayout(const HtmlSource& source, QSize viewport);

    const HtmlSource m_source;
    litehtml::context m_context;
    HtmlCanvas m_canvas;
    litehtml::document::ptr m_document;
};

}  // namespace UILibrary
