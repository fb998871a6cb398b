/*
 * Serves the litehtml engine as its container: it measures text and loads pictures during layout,
 * then draws text, markers, backgrounds and borders with QPainter. The engine refers to fonts by
 * handles from create_font and to pictures by their source text; both are looked up in maps that
 * the canvas keeps. Drawing calls bring their painter along as a number, while clipping uses the
 * one set by PaintOn. Numbers from the page can be of any size, so coordinates are summed in 64
 * bits and clamped. A layout under watch can be broken off by an exception from CheckStop.
 */
#include "UILibrary/Html/HtmlCanvas.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainterPath>
#include <algorithm>
#include <climits>

#include "UILibrary/Html/HtmlElements.h"

namespace UILibrary {
namespace {

// Painting is in the item's logical pixels.
constexpr int PixelsPerInch = 96;
// Big enough to name a picture in.
constexpr int SmallestPictureText = 20;

QPainter& PainterOf(litehtml::uint_ptr hdc) {
    return *reinterpret_cast<QPainter*>(hdc);  // NOLINT(performance-no-int-to-ptr): the engine passes it as a number
}

QColor ColorOf(const litehtml::web_color& color) {
    return {color.red, color.green, color.blue, color.alpha};
}

/// The families of a "font-family" value, in order, without quotes.
QStringList FamiliesOf(const char* value) {
    QStringList families;
    for (QString family : QString::fromUtf8(value).split(',')) {
        family = family.trimmed();
        // Takes off a matching pair of quotes. The size check keeps a lone quote from counting as
        // both ends.
        if (family.size() >= 2 && (family.front() == '\'' || family.front() == '"') && family.back() == family.front())
            family = family.sliced(1, family.size() - 2).trimmed();
        if (!family.isEmpty())
            families.append(family);
    }
    return families;
}

QPainterPath Rounded(const QRectF& box, const litehtml::border_radiuses& radius) {
    QPainterPath path;
    // arcTo wants the box of the whole ellipse, so both radii are doubled.
    const auto arc = [](qreal x, qreal y) { return QSizeF(2 * x, 2 * y); };
    // Runs clockwise from the top edge. In a box from 0 to 100 with radii of 10, the line ends at
    // x = 90, and the arc in the square from 80 to 100 turns from 90 degrees to 0, ending at (100,
    // 10).
    path.moveTo(box.left() + radius.top_left_x, box.top());
    path.lineTo(box.right() - radius.top_right_x, box.top());
    path.arcTo(
        QRectF(QPointF(box.right() - 2 * radius.top_right_x, box.top()), arc(radius.top_right_x, radius.top_right_y)),
        90, -90);
    path.lineTo(box.right(), box.bottom() - radius.bottom_right_y);
    path.arcTo(QRectF(QPointF(box.right() - 2 * radius.bottom_right_x, box.bottom() - 2 * radius.bottom_right_y),
                      arc(radius.bottom_right_x, radius.bottom_right_y)),
               0, -90);
    path.lineTo(box.left() + radius.bottom_left_x, box.bottom());
    path.arcTo(QRectF(QPointF(box.left(), box.bottom() - 2 * radius.bottom_left_y),
                      arc(radius.bottom_left_x, radius.bottom_left_y)),
               270, -90);
    path.lineTo(box.left(), box.top() + radius.top_left_y);
    path.arcTo(QRectF(box.topLeft(), arc(radius.top_left_x, radius.top_left_y)), 180, -90);
    path.closeSubpath();
    return path;
}

bool IsRounded(const litehtml::border_radiuses& radius) {
    return radius.top_left_x || radius.top_left_y || radius.top_right_x || radius.top_right_y ||
           radius.bottom_right_x || radius.bottom_right_y || radius.bottom_left_x || radius.bottom_left_y;
}

bool IsDrawn(const litehtml::border& border) {
    return border.width > 0 && border.style != litehtml::border_style_none &&
           border.style != litehtml::border_style_hidden;
}

// Lets draw_borders tell whether the four sides can be drawn as one outline.
bool operator==(const litehtml::border& a, const litehtml::border& b) {
    return a.width == b.width && a.style == b.style && a.color.red == b.color.red && a.color.green == b.color.green &&
           a.color.blue == b.color.blue && a.color.alpha == b.color.alpha;
}

QPen PenOf(const litehtml::border& border) {
    QPen pen(ColorOf(border.color), border.width);
    // A flat cap ends the line at its end point; a square one would lengthen it by half the width.
    // Styles other than dashed and dotted come out solid.
    pen.setCapStyle(Qt::FlatCap);
    if (border.style == litehtml::border_style_dashed)
        pen.setStyle(Qt::DashLine);
    else if (border.style == litehtml::border_style_dotted)
        pen.setStyle(Qt::DotLine);
    return pen;
}

/// One side of a box's border, along the middle of its strip.
void DrawSide(QPainter& painter, const litehtml::border& border, QLineF line) {
    if (!IsDrawn(border))
        return;
    painter.setPen(PenOf(border));
    painter.drawLine(line);
}

/// Beyond any page that is shown, and far from where an int overflows.
constexpr std::int64_t Far = 1 << 24;

}  // namespace

QRect RectOf(const litehtml::position& position) {
    // Clamping the corners, not the size, keeps the rectangle's own width and height within an int
    // too.
    const auto near = [](std::int64_t value) { return static_cast<int>(std::clamp(value, -Far, Far)); };
    const std::int64_t left = position.x;
    const std::int64_t top = position.y;
    // QRect takes its last pixel, not the edge beyond it: left 10 and width 5 give 10 to 14.
    return {QPoint(near(left), near(top)), QPoint(near(left + position.width - 1), near(top + position.height - 1))};
}

int Coordinate(std::int64_t sum) {
    // The caller has to do the sum in 64 bits; here it is only brought back into the range of an
    // int.
    return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

// The family is read from m_look, since look has been moved from by then. It is kept as a
// std::string because the engine asks for a plain character pointer.
HtmlCanvas::HtmlCanvas(Look look, PictureFolder pictures, QSize viewport)
    : m_look(std::move(look)),
      m_defaultFamily(m_look.Font.family().toStdString()),
      m_pictures(std::move(pictures)),
      m_viewport(viewport) {}

void HtmlCanvas::PaintOn(QPainter* painter) {
    // Undoes the clips still open on the previous painter, which therefore has to be alive if
    // there are any. Without a painter, set_clip and del_clip do nothing.
    for (; m_clips > 0; --m_clips)
        m_painter->restore();
    m_painter = painter;
}

void HtmlCanvas::DrawPictureText(litehtml::uint_ptr hdc, const std::string& source, const litehtml::position& box) {
    // Stands in for a picture that could not be loaded, if the box has room for the text.
    if (!Picture(source).isNull() || box.width < SmallestPictureText || box.height < SmallestPictureText)
        return;
    const QString name = QFileInfo(QString::fromStdString(source)).fileName();
    // The file name alone picks the message: a name that starts with "tmp" gets the one for
    // unreadable pictures.
    QString text = name.startsWith("tmp") ? m_look.PictureUnreadableText : m_look.PictureMissingText;
    QFont font("VT Sans");
    font.setPixelSize(16);
    font.setItalic(true);
    QPainter& painter = PainterOf(hdc);
    painter.save();
    painter.setFont(font);
    painter.setPen(QColor(255, 0, 0));
    painter.drawText(RectOf(box).adjusted(3, 3, -3, -3), Qt::TextWordWrap, text.replace(":path:", name));
    painter.restore();
}

litehtml::uint_ptr HtmlCanvas::create_font(const char* faceName, int size, int weight, litehtml::font_style italic,
                                           unsigned int decoration, litehtml::font_metrics* fm) {
    // Here and in text_width the layout can be stopped; the check comes first, so nothing is half
    // made when it throws.
    CheckStop();
    QFont font = m_look.Font;
    QStringList families = FamiliesOf(faceName);
    // A generic family is the system's to resolve: it is found only among the fallbacks.
    static const QStringList generic{"serif", "sans-serif", "monospace", "cursive", "fantasy"};
    // "Arial" gets the look's own family as a fallback, while "Arial, serif" stays as it is.
    if (std::ranges::none_of(families, [](const QString& family) { return generic.contains(family.toLower()); }))
        families.append(m_look.Font.family());
    font.setFamilies(families);
    font.setPixelSize(std::clamp(size, 1, MostFontPixels));
    // Qt accepts weights from 1 to 1000; the page may ask for others.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    font.setItalic(italic == litehtml::fontStyleItalic);
    font.setUnderline(decoration & litehtml::font_decoration_underline);
    font.setStrikeOut(decoration & litehtml::font_decoration_linethrough);
    font.setOverline(decoration & litehtml::font_decoration_overline);
    auto face = std::make_unique<Face>(Face{font, QFontMetrics(font)});
    if (fm) {
        fm->ascent = face->Metrics.ascent();
        fm->descent = face->Metrics.descent();
        fm->height = face->Metrics.height();
        fm->x_height = face->Metrics.xHeight();
        // Has the engine draw the spaces as well, so that an underline runs on between words.
        fm->draw_spaces = italic == litehtml::fontStyleItalic || decoration != litehtml::font_decoration_none;
    }
    // The address of the face serves as its handle. It stays the same when the pointer moves into
    // the map, and holds until delete_font erases the entry.
    const auto handle = reinterpret_cast<litehtml::uint_ptr>(face.get());
    m_faces.emplace(handle, std::move(face));
    return handle;
}

void HtmlCanvas::delete_font(litehtml::uint_ptr hFont) {
    m_faces.erase(hFont);
}

int HtmlCanvas::text_width(const char* text, litehtml::uint_ptr hFont) {
    CheckStop();
    return FaceOf(hFont).Metrics.horizontalAdvance(QString::fromUtf8(text));
}

void HtmlCanvas::draw_text(litehtml::uint_ptr hdc, const char* text, litehtml::uint_ptr hFont,
                           litehtml::web_color color, const litehtml::position& pos) {
    const Face& face = FaceOf(hFont);
    QPainter& painter = PainterOf(hdc);
    painter.setFont(face.Font);
    painter.setPen(ColorOf(color));
    // Qt wants the baseline where the engine gives the top: a top of 100 and an ascent of 12 give
    // 112. When m_markerBaseline is set, it takes the place of this sum.
    painter.drawText(QPoint(pos.x, m_markerBaseline.value_or(Coordinate(std::int64_t{pos.y} + face.Metrics.ascent()))),
                     QString::fromUtf8(text));
}

// The engine hands over lengths in inches, centimetres and points as a stranger wrote them, converted to points.
int HtmlCanvas::pt_to_px(int pt) const {
    // 12 points become 16 pixels. The product is formed in 64 bits, as it can exceed an int before
    // the division.
    return Coordinate(std::int64_t{pt} * PixelsPerInch / 72);
}

int HtmlCanvas::get_default_font_size() const {
    const QFont& font = m_look.Font;
    // A font set in points reports a pixel size of -1; 10 points then come to 13 pixels.
    return font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * PixelsPerInch / 72);
}

const char* HtmlCanvas::get_default_font_name() const {
    // The pointer belongs to m_defaultFamily and is good for as long as that string is unchanged.
    return m_defaultFamily.c_str();
}

void HtmlCanvas::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) {
    QPainter& painter = PainterOf(hdc);
    const QRect box = RectOf(marker.pos);
    if (!marker.image.empty()) {
        if (const QImage& picture = Picture(marker.image); !picture.isNull())
            painter.drawImage(box, picture);
        // A marker picture that can't be read leaves the place empty; no dot is drawn instead.
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = ColorOf(marker.color);
    switch (marker.marker_type) {
        case litehtml::list_style_type_none: break;
        case litehtml::list_style_type_circle:
            painter.setPen(QPen(color, 1));
            // Half a pixel inwards, so that the line of width 1 stays inside the box.
            painter.drawEllipse(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
            break;
        case litehtml::list_style_type_square: painter.fillRect(box, color); break;
        // Every other type, the filled disc among them, is drawn as a dot.
        default:
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            painter.drawEllipse(box);
    }
    painter.restore();
}

void HtmlCanvas::load_image(const char* src, const char*, bool) {
    // Called for its effect: the decoded picture is kept, so later questions about its size and
    // the drawing find it there.
    Picture(src);
}

void HtmlCanvas::get_image_size(const char* src, const char*, litehtml::size& sz) {
    const QImage& picture = Picture(src);
    // A picture that couldn't be loaded is null and counts as 0 by 0.
    sz.width = picture.width();
    sz.height = picture.height();
}

void HtmlCanvas::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) {
    QPainter& painter = PainterOf(hdc);
    painter.save();
    const QRect clip = RectOf(bg.clip_box);
    if (IsRounded(bg.border_radius)) {
        painter.setRenderHint(QPainter::Antialiasing);
        // Intersecting keeps the clips already set by set_clip in force; the restore at the end
        // takes this one off again.
        painter.setClipPath(Rounded(RectOf(bg.border_box), bg.border_radius), Qt::IntersectClip);
    }
    if (bg.color.alpha > 0)
        painter.fillRect(clip, ColorOf(bg.color));
    const QImage& picture = bg.image.empty() ? QImage() : Picture(bg.image);
    if (!picture.isNull()) {
        // A size with a side of zero or less is passed over for the picture's own.
        const QSize size = bg.image_size.width > 0 && bg.image_size.height > 0
                               ? QSize(bg.image_size.width, bg.image_size.height)
                               : picture.size();
        const QRect first = RectOf(litehtml::position(bg.position_x, bg.position_y, size.width(), size.height()));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (bg.repeat == litehtml::background_repeat_no_repeat) {
            painter.setClipRect(clip, Qt::IntersectClip);
            painter.drawImage(first, picture);
        } else {
            // Along the repeated direction the area is as long as the clip; across it, one picture
            // wide or high.
            QRect tiled = clip;
            if (bg.repeat == litehtml::background_repeat_repeat_x)
                tiled = tiled.intersected(QRect(clip.left(), first.top(), clip.width(), first.height()));
            else if (bg.repeat == litehtml::background_repeat_repeat_y)
                tiled = tiled.intersected(QRect(first.left(), clip.top(), first.width(), clip.height()));
            QBrush tiles(picture);
            // Scales first, then shifts, so that one tile starts exactly at the corner of first. A
            // picture 10 pixels wide for a size of 20 is scaled by 2. The width and height are not
            // zero, since the picture isn't null.
            tiles.setTransform(
                QTransform::fromTranslate(first.left(), first.top())
                    .scale(qreal(size.width()) / picture.width(), qreal(size.height()) / picture.height()));
            painter.fillRect(tiled, tiles);
        }
    }
    painter.restore();
}

void HtmlCanvas::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                              const litehtml::position& drawPos, bool) {
    QPainter& painter = PainterOf(hdc);
    painter.save();
    const QRectF box = RectOf(drawPos);
    // Four equal sides with round corners are drawn as a single outline; in other cases each side
    // is a straight line of its own.
    const bool even = borders.left == borders.top && borders.top == borders.right && borders.right == borders.bottom;
    if (even && IsRounded(borders.radius) && IsDrawn(borders.top)) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(PenOf(borders.top));
        // A pen paints half its width on either side of the path, so the path lies that far inside
        // the box. A border of 4 with radii of 10 is drawn along a path with radii of 8.
        const qreal half = borders.top.width / 2.0;
        litehtml::border_radiuses inner = borders.radius;
        litehtml::margins inset;
        inset.left = inset.right = inset.top = inset.bottom = qRound(half);
        inner -= inset;
        painter.drawPath(Rounded(box.adjusted(half, half, -half, -half), inner));
    } else {
        // The sides, too, are drawn along their middle: a left border of 5 in a box at 0 runs at x
        // = 2.5.
        const qreal left = box.left() + borders.left.width / 2.0;
        const qreal right = box.right() + 1 - borders.right.width / 2.0;
        const qreal top = box.top() + borders.top.width / 2.0;
        const qreal bottom = box.bottom() + 1 - borders.bottom.width / 2.0;
        DrawSide(painter, borders.top, {box.left(), top, box.right() + 1, top});
        DrawSide(painter, borders.bottom, {box.left(), bottom, box.right() + 1, bottom});
        DrawSide(painter, borders.left, {left, box.top(), left, box.bottom() + 1});
        DrawSide(painter, borders.right, {right, box.top(), right, box.bottom() + 1});
    }
    painter.restore();
}

void HtmlCanvas::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
    QString words = QString::fromStdString(text);
    if (tt == litehtml::text_transform_uppercase)
        words = words.toUpper();
    else if (tt == litehtml::text_transform_lowercase)
        words = words.toLower();
    else if (tt == litehtml::text_transform_capitalize && !words.isEmpty())
        words = words.front().toUpper() + words.sliced(1);
    text = words.toStdString();
}

void HtmlCanvas::import_css(litehtml::tstring& text, const litehtml::tstring&, litehtml::tstring&) {
    // A style sheet from elsewhere would be a way to reach the network or the disk.
    text.clear();
}

void HtmlCanvas::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool validX, bool validY) {
    if (!m_painter)
        return;
    constexpr int Far = 1 << 24;
    QRect clip = RectOf(pos);
    // A direction that is not valid is left without a limit, by way of bounds far beyond any page.
    if (!validX)
        clip.setCoords(-Far, clip.top(), Far, clip.bottom());
    if (!validY)
        clip.setCoords(clip.left(), -Far, clip.right(), Far);
    // Saves the state first, so that del_clip can go back to it. The count ties the two together,
    // and each nested clip narrows the one around it.
    m_painter->save();
    m_painter->setClipRect(clip, Qt::IntersectClip);
    ++m_clips;
}

void HtmlCanvas::del_clip() {
    // With no clip open, a restore would take back a state that was saved elsewhere.
    if (!m_painter || m_clips == 0)
        return;
    m_painter->restore();
    --m_clips;
}

void HtmlCanvas::get_client_rect(litehtml::position& client) const {
    client = litehtml::position(0, 0, m_viewport.width(), m_viewport.height());
}

std::shared_ptr<litehtml::element> HtmlCanvas::create_element(const char* tagName, const litehtml::string_map&,
                                                              const std::shared_ptr<litehtml::document>& doc) {
    return HtmlElements::Make(tagName, doc);
}

void HtmlCanvas::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    // The page sees the viewport as the whole screen, so queries for window and device size get
    // the same answer.
    media.width = media.device_width = m_viewport.width();
    media.height = media.device_height = m_viewport.height();
    media.color = 8;
    media.color_index = 0;
    media.monochrome = 0;
    media.resolution = PixelsPerInch;
}

void HtmlCanvas::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
    language = "en";
    culture.clear();
}

const HtmlCanvas::Face& HtmlCanvas::FaceOf(litehtml::uint_ptr handle) const {
    // An unknown or deleted handle throws std::out_of_range.
    return *m_faces.at(handle);
}

const QImage& HtmlCanvas::Picture(const std::string& source) {
    auto found = m_decoded.find(source);
    if (found == m_decoded.end()) {
        QImage picture;
        if (const QString path = m_pictures.PathOf(QString::fromStdString(source)); !path.isEmpty()) {
            picture = QImageReader(path).read();
            picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        }
        // Failures are kept as well, as null images, so a source without a file or with a broken
        // one is tried once.
        found = m_decoded.emplace(source, std::move(picture)).first;
    }
    return found->second;
}

void HtmlCanvas::WatchForStop(const std::atomic_bool* cancelled, QDeadlineTimer deadline) {
    // The flag is not owned: it has to outlive the watch. Passing null ends the watch, and the
    // deadline is then not looked at either.
    m_cancelled = cancelled;
    m_deadline = deadline;
}

void HtmlCanvas::CheckStop() const {
    // Relaxed order is enough, as the flag stands for nothing but itself and a stop noticed one
    // call later does no harm. The exception passes up through the engine to whoever began the
    // layout.
    if (m_cancelled && (m_cancelled->load(std::memory_order_relaxed) || m_deadline.hasExpired()))
        throw LayoutStopped{};
}

}  // namespace UILibrary
