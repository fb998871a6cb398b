#pragma once

#include <QDeadlineTimer>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include <litehtml/litehtml.h>

#include "UILibrary/Html/PictureFolder.h"

namespace UILibrary {

/// A box of a layout as a rectangle. A stranger's sizes can put a box anywhere an int reaches, where its far edge
/// no longer does: this one is held near the page.
QRect RectOf(const litehtml::position& position);

/// More than any window shows of one box: a stranger's lengths are held to it where they enter a layout.
inline constexpr int MostPixels = 1 << 14;
/// The largest face that a window draws.
inline constexpr int MostFontPixels = 512;

/// A coordinate summed from parts that a stranger's sizes can take to the ends of an int, held inside one.
int Coordinate(std::int64_t sum);

/// Thrown out of a layout that is no longer wanted, or that takes too long.
struct LayoutStopped {};

/// What a document needs from the view: fonts, measures, pictures, and drawing on a QPainter.
class HtmlCanvas final : public litehtml::document_container {
public:
    struct Look {
        /// Families that a document names and this machine lacks fall back to this one.
        QFont Font;
        /// Shown where a picture cannot be, ":path:" standing for its file name: one copied out of a package
        /// (its name begins with "tmp"), and any other.
        QString PictureUnreadableText;
        QString PictureMissingText;
    };

    HtmlCanvas(Look look, PictureFolder pictures, QSize viewport);

    /// The layout stops at the next word it measures once `cancelled` is set or the deadline has passed. Null when no
    /// layout is running.
    void WatchForStop(const std::atomic_bool* cancelled, QDeadlineTimer deadline = {});
    /// The painter that clips go to while a document draws on it; null between paints.
    void PaintOn(QPainter* painter);
    /// Names the picture of `source` in `box` when it cannot be shown.
    void DrawPictureText(litehtml::uint_ptr hdc, const std::string& source, const litehtml::position& box);
    /// While set, a text drawn is a list item's number, and stands on this baseline: that of the item's first line.
    void SetMarkerBaseline(std::optional<int> baseline) { m_markerBaseline = baseline; }

    litehtml::uint_ptr create_font(const char* faceName, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr hFont) override;
    int text_width(const char* text, litehtml::uint_ptr hFont) override;
    void draw_text(litehtml::uint_ptr hdc, const char* text, litehtml::uint_ptr hFont, litehtml::web_color color,
                   const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const char* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const char* src, const char* baseurl, bool redrawOnReady) override;
    void get_image_size(const char* src, const char* baseurl, litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& drawPos,
                      bool root) override;
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& borderRadius, bool validX,
                  bool validY) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(const char* tagName, const litehtml::string_map& attributes,
                                                      const std::shared_ptr<litehtml::document>& doc) override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

private:
    struct Face {
        QFont Font;
        QFontMetrics Metrics;
    };

    const Face& FaceOf(litehtml::uint_ptr handle) const;
    const QImage& Picture(const std::string& source);
    void CheckStop() const;

    const Look m_look;
    const std::string m_defaultFamily;
    const PictureFolder m_pictures;
    const QSize m_viewport;
    const std::atomic_bool* m_cancelled = nullptr;
    QDeadlineTimer m_deadline;
    std::unordered_map<litehtml::uint_ptr, std::unique_ptr<Face>> m_faces;
    std::unordered_map<std::string, QImage> m_decoded;
    QPainter* m_painter = nullptr;
    int m_clips = 0;
    std::optional<int> m_markerBaseline;
};

}  // namespace UILibrary
