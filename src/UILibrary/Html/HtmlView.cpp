/*
 * Keeps the wanted document in m_source and the last finished layout in m_layout; painting,
 * scrolling and link lookup use the latter, so the old document stays in place while a new one is
 * laid out. A changed text, look or width ends in Relayout(), which starts a worker through
 * StartLayout() or flags the running one as outdated. When the worker is done, OnLaidOut() either
 * starts over from the current m_source or passes the result to Show(). One view thus has at most
 * one layout running.
 */
#include "UILibrary/Html/HtmlView.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThreadPool>
#include <QtConcurrentRun>

namespace UILibrary {
namespace {

/// How far a notch of the mouse wheel scrolls.
constexpr qreal WheelStep = 48;

QThreadPool& Layouts() {
    // A pool of its own: a description must not wait behind an install, nor a picture behind a huge description.
    static QThreadPool pool;
    return pool;
}

}  // namespace

HtmlView::HtmlView(QQuickItem* parent) : QQuickPaintedItem(parent) {
    m_source.Look.Font = QGuiApplication::font();
    m_source.TextColor = Qt::black;
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    connect(&m_laidOut, &QFutureWatcherBase::finished, this, &HtmlView::OnLaidOut);
}

HtmlView::~HtmlView() {
    // It stops at its next word, and must not outlive the application's fonts.
    if (m_running) {
        *m_running = true;
        m_laidOut.waitForFinished();
    }
}

// Shared by the setters that affect the layout. An equal value returns early and costs neither a
// signal nor a layout. Before componentComplete() the value is just stored, because Relayout()
// does nothing until then.
template <typename Value>
void HtmlView::Change(Value& field, const Value& value, void (HtmlView::*changed)()) {
    if (field == value)
        return;
    field = value;
    emit(this->*changed)();
    Relayout();
}

void HtmlView::SetHtml(const QString& html) {
    Change(m_source.Html, html, &HtmlView::htmlChanged);
}

void HtmlView::SetPictureFolder(const QString& folder) {
    Change(m_source.PictureFolder, folder, &HtmlView::pictureFolderChanged);
}

void HtmlView::SetFont(const QFont& font) {
    Change(m_source.Look.Font, font, &HtmlView::lookChanged);
}

void HtmlView::SetTextColor(const QColor& color) {
    Change(m_source.TextColor, color, &HtmlView::lookChanged);
}

void HtmlView::SetPictureUnreadableText(const QString& text) {
    Change(m_source.Look.PictureUnreadableText, text, &HtmlView::lookChanged);
}

void HtmlView::SetPictureMissingText(const QString& text) {
    Change(m_source.Look.PictureMissingText, text, &HtmlView::lookChanged);
}

void HtmlView::SetContentY(qreal y) {
    // Before the first layout the content height is 0, so any position set that early becomes 0.
    y = Clamped(y);
    if (y == m_contentY)
        return;
    m_contentY = y;
    emit contentYChanged();
    update();
}

void HtmlView::paint(QPainter* painter) {
    if (!m_layout)
        return;
    // Rounded so that the text is not drawn at a fraction of a unit: at 120.6 the document moves
    // up by 121, and the area asked for starts at 121 in document coordinates.
    const int top = qRound(m_contentY);
    painter->translate(0, -top);
    m_layout->Paint(*painter, QRect(0, top, qCeil(width()), qCeil(height())));
}

void HtmlView::componentComplete() {
    QQuickPaintedItem::componentComplete();
    Relayout();
}

void HtmlView::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickPaintedItem::geometryChange(now, before);
    // Compared after rounding up, as StartLayout() does: going from 300.2 to 300.8 is 301 both
    // times and needs no new layout. A change of height alone may leave the position past the new
    // end, so it is clamped again.
    if (qCeil(now.width()) != qCeil(before.width()))
        Relayout();
    else if (now.height() != before.height())
        SetContentY(m_contentY);
}

void HtmlView::wheelEvent(QWheelEvent* event) {
    // Touchpads may report pixels, which are taken as they are. A wheel reports 120 per notch, so
    // one notch gives 120 / 120 * 48 = 48. A positive delta scrolls back towards the top.
    const qreal delta =
        event->pixelDelta().isNull() ? event->angleDelta().y() / 120.0 * WheelStep : event->pixelDelta().y();
    const qreal before = m_contentY;
    SetContentY(m_contentY - delta);
    // At an end, the wheel is left to whatever lies behind.
    event->setAccepted(m_contentY != before);
}

void HtmlView::hoverMoveEvent(QHoverEvent* event) {
    if (LinkAt(event->position()))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void HtmlView::mousePressEvent(QMouseEvent* event) {
    const std::optional<HtmlLayout::Link> link = LinkAt(event->position());
    // Remembered by target, not by place, so a release on another part of the same link still
    // counts as a click. A press beside a link is not accepted and goes to the items behind.
    m_pressed = link ? std::optional(link->Href) : std::nullopt;
    event->setAccepted(link.has_value());
}

void HtmlView::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<QString> pressed = std::exchange(m_pressed, std::nullopt);
    const std::optional<HtmlLayout::Link> link = LinkAt(event->position());
    if (!link || link->Href != pressed)
        return;
    // "#top" scrolls to the place named "top", and does nothing if the layout knows no such place.
    // A bare "#" names no place and is reported like other links.
    if (link->Href.startsWith('#') && link->Href.size() > 1) {
        if (const std::optional<int> top = m_layout->TopOf(link->Href.sliced(1)))
            SetContentY(*top);
    } else {
        emit linkClicked(link->Href, link->IsHeaderPicture);
    }
}

void HtmlView::Relayout() {
    if (!isComponentComplete())
        return;
    if (m_running)
        *m_running = true;  // the layout that runs ends soon, and then the next starts
    else
        StartLayout();
}

void HtmlView::StartLayout() {
    const QSize viewport(qCeil(width()), qCeil(height()));
    if (m_source.Html.isEmpty() || viewport.width() <= 0) {
        Show(nullptr);
        return;
    }
    // Each run gets a flag of its own, shared with the worker. The worker also has a copy of
    // m_source, so setters may change the original meanwhile.
    m_running = std::make_shared<std::atomic_bool>(false);
    m_laidOut.setFuture(QtConcurrent::run(
        &Layouts(), [source = m_source, viewport, cancelled = m_running]() -> std::shared_ptr<HtmlLayout> {
            try {
                return HtmlLayout::Make(source, viewport, *cancelled);
            } catch (const std::exception& error) {
                qWarning("Cannot lay out a document: %s", error.what());
                return nullptr;
            }
        }));
}

void HtmlView::OnLaidOut() {
    // A raised flag means that something changed during the run, so its result is dropped. However
    // many changes there were, one new run covers them.
    const bool outdated = std::exchange(m_running, nullptr)->load();
    if (outdated)
        StartLayout();
    else
        Show(m_laidOut.result());
}

void HtmlView::Show(std::shared_ptr<HtmlLayout> layout) {
    const qreal height = ContentHeight();
    const qreal y = m_contentY;
    // The same text in a new width or look keeps its scroll position as far as the new height
    // allows; another text starts at the top. Both old values are read above because replacing
    // m_layout changes ContentHeight().
    const bool sameText = layout && m_layout && layout->Source().Html == m_layout->Source().Html;
    m_layout = std::move(layout);
    m_contentY = sameText ? Clamped(y) : 0;
    if (ContentHeight() != height)
        emit contentHeightChanged();
    if (m_contentY != y)
        emit contentYChanged();
    update();
}

qreal HtmlView::Clamped(qreal y) const {
    // Content of 1000 in a view of 300 scrolls from 0 to 700. Content shorter than the view stays
    // at 0.
    return std::clamp(y, 0.0, std::max(0.0, ContentHeight() - height()));
}

std::optional<HtmlLayout::Link> HtmlView::LinkAt(QPointF point) const {
    if (!m_layout)
        return std::nullopt;
    return m_layout->LinkAt(QPoint(qFloor(point.x()), qFloor(point.y() + m_contentY)));
}

}  // namespace UILibrary
