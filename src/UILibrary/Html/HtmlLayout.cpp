#include "UILibrary/Html/HtmlLayout.h"

#include "UILibrary/Html/MasterStyle.h"
#include "UILibrary/Html/Nesting.h"

namespace UILibrary {
namespace {

// A description of a few pages is some ten thousand characters: past this, a text is cut, so that laying it out
// stays a matter of a second.
constexpr qsizetype LongestHtml = qsizetype{256} * 1024;
// Some texts are slow to lay out even so: a thousand floats take quadratic time, and nested tables exponential.
constexpr int LongestLayout = 5000;
// Far deeper than any description nests.
constexpr int DeepestNesting = 200;

}  // namespace

HtmlLayout::HtmlLayout(const HtmlSource& source, QSize viewport)
    : m_source(source), m_canvas(source.Look, PictureFolder(source.PictureFolder), viewport) {}

std::unique_ptr<HtmlLayout> HtmlLayout::Make(const HtmlSource& source, QSize viewport,
                                             const std::atomic_bool& cancelled) {
    std::unique_ptr<HtmlLayout> layout(new HtmlLayout(source, viewport));
    layout->m_context.load_master_stylesheet(MasterStyle(source.TextColor).constData());
    layout->m_canvas.WatchForStop(&cancelled, QDeadlineTimer(LongestLayout));
    try {
        const QByteArray html = BoundNesting(source.Html.left(LongestHtml), DeepestNesting).toUtf8();
        layout->m_document =
            litehtml::document::createFromUTF8(html.constData(), &layout->m_canvas, &layout->m_context);
        layout->m_document->render(std::max(1, viewport.width()));
    } catch (const LayoutStopped&) {
        if (!cancelled)
            qWarning("A document took longer than %d ms to lay out, and is not shown.", LongestLayout);
        return nullptr;
    }
    layout->m_canvas.WatchForStop(nullptr);
    return layout;
}

int HtmlLayout::Height() const {
    return m_document->height();
}

void HtmlLayout::Paint(QPainter& painter, const QRect& visible) {
    const litehtml::position clip(visible.x(), visible.y(), visible.width(), visible.height());
    m_canvas.PaintOn(&painter);
    m_document->draw(reinterpret_cast<litehtml::uint_ptr>(&painter), 0, 0, &clip);
    m_canvas.PaintOn(nullptr);
}

std::optional<HtmlLayout::Link> HtmlLayout::LinkAt(QPoint point) const {
    litehtml::element::ptr element =
        m_document->root()->get_element_by_point(point.x(), point.y(), point.x(), point.y());
    for (; element; element = element->parent()) {
        const char* href = element->get_attr("href");
        if (!std::strcmp(element->get_tagName(), "a") && href) {
            // Attribute names arrive lower-cased.
            return Link{QString::fromUtf8(href), !std::strcmp(element->get_attr("isheader", ""), "1")};
        }
    }
    return std::nullopt;
}

std::optional<int> HtmlLayout::TopOf(const QString& id) const {
    const std::string wanted = id.toStdString();
    std::vector<litehtml::element::ptr> pending{m_document->root()};
    while (!pending.empty()) {
        const litehtml::element::ptr element = pending.back();
        pending.pop_back();
        if (const char* own = element->get_attr("id"); own && own == wanted)
            return element->get_placement().y;
        for (size_t child = element->get_children_count(); child-- > 0;)
            pending.push_back(element->get_child(static_cast<int>(child)));
    }
    return std::nullopt;
}

}  // namespace UILibrary
