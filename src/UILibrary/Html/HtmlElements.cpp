#include "UILibrary/Html/HtmlElements.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include <litehtml/el_div.h>
#include <litehtml/el_image.h>
#include <litehtml/el_td.h>
#include <litehtml/el_text.h>

#include "UILibrary/Html/HtmlCanvas.h"

namespace UILibrary::HtmlElements {
namespace {

// Every spanned column is a cell in memory: a stranger's colspan of a billion must not take it all.
constexpr int MostSpanned = 32;

void Bound(litehtml::css_length& length) {
    if (!length.is_predefined())
        length.set_value(std::clamp<float>(length.val(), -MostPixels, MostPixels), length.units());
}

void Bound(litehtml::css_margins& sides) {
    for (litehtml::css_length* side : {&sides.left, &sides.right, &sides.top, &sides.bottom})
        Bound(*side);
}

/// An element whose lengths, however a stranger's markup or style states them, are held to what a window can show, so
/// that the layout's sums stay far from the ends of an int.
template <class Element>
class Bounded : public Element {
public:
    using Element::Element;

    void parse_styles(bool isReparse) override {
        Element::parse_styles(isReparse);
        for (litehtml::css_length* length :
             {&this->m_css_width, &this->m_css_height, &this->m_css_min_width, &this->m_css_min_height,
              &this->m_css_max_width, &this->m_css_max_height, &this->m_css_text_indent, &this->m_css_border_spacing_x,
              &this->m_css_border_spacing_y, &this->m_css_offsets.left, &this->m_css_offsets.top,
              &this->m_css_offsets.right, &this->m_css_offsets.bottom, &this->m_css_borders.left.width,
              &this->m_css_borders.right.width, &this->m_css_borders.top.width, &this->m_css_borders.bottom.width})
            Bound(*length);
        Bound(this->m_css_margins);
        Bound(this->m_css_padding);
        this->m_font_size = std::clamp(this->m_font_size, 0, MostFontPixels);
        this->m_line_height = std::clamp(this->m_line_height, 0, MostPixels);
    }
};

/// A picture that names its file where it cannot be shown.
class Picture : public Bounded<litehtml::el_image> {
public:
    using Bounded::Bounded;

    void draw(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) override {
        el_image::draw(hdc, x, y, clip);
        litehtml::position box = m_pos;
        box.x = Coordinate(std::int64_t{box.x} + x);
        box.y = Coordinate(std::int64_t{box.y} + y);
        if (const char* source = get_attr("src"); source && (!clip || RectOf(box).intersects(RectOf(*clip))))
            static_cast<HtmlCanvas*>(get_document()->container())->DrawPictureText(hdc, source, box);
    }
};

/// A table cell that spans only so many columns and rows.
class Cell : public Bounded<litehtml::el_td> {
public:
    using Bounded::Bounded;

    void set_attr(const char* name, const char* value) override {
        if (value && (!std::strcmp(name, "colspan") || !std::strcmp(name, "rowspan"))) {
            int span = 1;
            std::from_chars(value, value + std::strlen(value), span);
            Bounded::set_attr(name, std::to_string(std::clamp(span, 1, MostSpanned)).c_str());
        } else {
            Bounded::set_attr(name, value);
        }
    }
};

/// A block in the flow fills its container's width, less its own margins, borders and padding. The engine makes
/// "width: 100%" the whole width and adds these on, so that a framed box of full width runs over the edge.
class Block : public Bounded<litehtml::el_div> {
public:
    using Bounded::Bounded;

    void parse_styles(bool isReparse) override {
        Bounded::parse_styles(isReparse);
        const bool inFlow = m_display == litehtml::display_block && m_float == litehtml::float_none &&
                            (m_el_position == litehtml::element_position_static ||
                             m_el_position == litehtml::element_position_relative);
        if (inFlow && !m_css_width.is_predefined() && m_css_width.units() == litehtml::css_units_percentage &&
            m_css_width.val() == 100)
            m_css_width.predef(0);
    }
};

/// The first word in the element, depth first.
litehtml::element* FirstWord(litehtml::element& element) {
    if (dynamic_cast<litehtml::el_text*>(&element) && !element.is_white_space())
        return &element;
    for (std::size_t i = 0; i < element.get_children_count(); ++i) {
        if (litehtml::element* word = FirstWord(*element.get_child(static_cast<int>(i))))
            return word;
    }
    return nullptr;
}

/// A list item whose number stands on the baseline of its first line. The engine centres it on the item's own line
/// height, which sets it above the words of a line that a larger face, such as a bold one, pushes down.
class ListItem : public Bounded<litehtml::html_tag> {
public:
    using Bounded::Bounded;

    void draw(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) override {
        if (!m_numbered)
            Number();
        auto* canvas = static_cast<HtmlCanvas*>(get_document()->container());
        if (litehtml::element* word = FirstWord(*this)) {
            litehtml::font_metrics metrics;
            word->get_font(&metrics);
            const std::int64_t fromTop = std::int64_t{word->get_placement().y} - get_placement().y;
            canvas->SetMarkerBaseline(Coordinate(std::int64_t{y} + m_pos.y + fromTop + metrics.ascent));
        }
        Bounded::draw(hdc, x, y, clip);
        canvas->SetMarkerBaseline(std::nullopt);
    }

private:
    // The engine's own list item counts itself among the items before it in the same way.
    void Number() {
        m_numbered = true;
        const auto list = parent();
        if (!list)
            return;
        int number = 1;
        for (std::size_t i = 0; i < list->get_children_count(); ++i) {
            const auto child = list->get_child(static_cast<int>(i));
            if (child.get() == this)
                break;
            number += std::strcmp(child->get_tagName(), "li") == 0;
        }
        set_attr("list_index", std::to_string(number).c_str());
    }

    bool m_numbered = false;
};

}  // namespace

litehtml::element::ptr Make(const char* tag, const std::shared_ptr<litehtml::document>& document) {
    if (!std::strcmp(tag, "img"))
        return std::make_shared<Picture>(document);
    if (!std::strcmp(tag, "td") || !std::strcmp(tag, "th"))
        return std::make_shared<Cell>(document);
    if (!std::strcmp(tag, "div"))
        return std::make_shared<Block>(document);
    if (!std::strcmp(tag, "li"))
        return std::make_shared<ListItem>(document);
    return nullptr;
}

}  // namespace UILibrary::HtmlElements
