#pragma once

#include <QFutureWatcher>
#include <QQuickPaintedItem>
#include <atomic>
#include <memory>

#include "UILibrary/Html/HtmlLayout.h"

namespace UILibrary {

/// Shows an HTML document that scrolls vertically. It is laid out in the background, again whenever its text, its look
/// or its width changes, and shows pictures only from its picture folder. A scroll bar beside it follows it with
/// size: height / contentHeight and position: contentY / contentHeight.
class HtmlView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString html READ Html WRITE SetHtml NOTIFY htmlChanged)
    /// The folder whose files the document may show as pictures. Nothing else on the disk or the network is read.
    Q_PROPERTY(QString pictureFolder READ PictureFolder WRITE SetPictureFolder NOTIFY pictureFolderChanged)
    /// Text in families that the document does not name, or that this machine lacks, is set in this font's family;
    /// its size is that of text without a size of its own.
    Q_PROPERTY(QFont font READ Font WRITE SetFont NOTIFY lookChanged)
    Q_PROPERTY(QColor textColor READ TextColor WRITE SetTextColor NOTIFY lookChanged)
    /// Shown in the box of a picture that cannot be shown, with ":path:" standing for its file name. The first is for
    /// a copy of a package's picture (its name begins with "tmp"), the second for any other.
    Q_PROPERTY(
        QString pictureUnreadableText READ PictureUnreadableText WRITE SetPictureUnreadableText NOTIFY lookChanged)
    Q_PROPERTY(QString pictureMissingText READ PictureMissingText WRITE SetPictureMissingText NOTIFY lookChanged)
    /// The height of the laid-out document; 0 until it is laid out.
    Q_PROPERTY(qreal contentHeight READ ContentHeight NOTIFY contentHeightChanged)
    /// How far the document is scrolled up, from 0 to contentHeight less the view's height.
    Q_PROPERTY(qreal contentY READ ContentY WRITE SetContentY NOTIFY contentYChanged)

public:
    explicit HtmlView(QQuickItem* parent = nullptr);
    ~HtmlView() override;

    QString Html() const { return m_source.Html; }
    void SetHtml(const QString& html);
    QString PictureFolder() const { return m_source.PictureFolder; }
    void SetPictureFolder(const QString& folder);
    QFont Font() const { return m_source.Look.Font; }
    void SetFont(const QFont& font);
    QColor TextColor() const { return m_source.TextColor; }
    void SetTextColor(const QColor& color);
    QString PictureUnreadableText() const { return m_source.Look.PictureUnreadableText; }
    void SetPictureUnreadableText(const QString& text);
    QString PictureMissingText() const { return m_source.Look.PictureMissingText; }
    void SetPictureMissingText(const QString& text);
    qreal ContentHeight() const { return m_layout ? m_layout->Height() : 0; }
    qreal ContentY() const { return m_contentY; }
    void SetContentY(qreal y);

    void paint(QPainter* painter) override;

signals:
    void htmlChanged();
    void pictureFolderChanged();
    void lookChanged();
    void contentHeightChanged();
    void contentYChanged();
    /// A click on a link, other than one to a place in the document, to which the view scrolls by itself.
    void linkClicked(const QString& href, bool isHeaderPicture);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void wheelEvent(QWheelEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    template <typename Value>
    void Change(Value& field, const Value& value, void (HtmlView::*changed)());
    void Relayout();
    void StartLayout();
    void OnLaidOut();
    void Show(std::shared_ptr<HtmlLayout> layout);
    qreal Clamped(qreal y) const;
    std::optional<HtmlLayout::Link> LinkAt(QPointF point) const;

    HtmlSource m_source;
    qreal m_contentY = 0;
    std::shared_ptr<HtmlLayout> m_layout;
    QFutureWatcher<std::shared_ptr<HtmlLayout>> m_laidOut;
    /// Set while a layout runs; the view sets the flag when it wants another.
    std::shared_ptr<std::atomic_bool> m_running;
    std::optional<QString> m_pressed;
};

}  // namespace UILibrary
