/*
 * Implements TextRenderer with Pango and cairo on one device context. The constructor picks the
 * face of the DC's font, or of the stock system font. Prepare loads text, underline and strike-out
 * attributes, and tab stops into that face's layout. Width (apart from its fast path), Draw and
 * Wrap all lay text out through Prepare. Draw and FillBackground paint into the DC's cairo context
 * and add the device rectangle they touch to the DC's damage.
 */
#include "gdi/text_renderer.h"

#include <algorithm>

namespace platform::gdi {

TextRenderer::TextRenderer(DeviceContext& dc) : dc_(dc) {
    Font* font = Resolve<Font>(dc.state.font);
    // A null or stale font handle falls back to the stock system font.
    if (!font) font = Resolve<Font>(GetStockObject(SYSTEM_FONT));
    face_ = font->face;
}

PangoLayout* TextRenderer::Prepare(std::string_view utf8, const TabStops& tabs,
                                   const std::vector<int>& underlined) {
    PangoLayout* layout = face_->Layout(dc_.Target());
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
    if (face_->Underline() || face_->StrikeOut() || !underlined.empty()) {
        PangoAttrList* attributes = pango_attr_list_new();
        if (face_->Underline())
            pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (face_->StrikeOut()) pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
        for (int offset : underlined) {
            // Offsets outside the text are ignored. Each underline spans one whole UTF-8 character
            // by reaching over continuation bytes (10xxxxxx); e.g. offset 0 of "é" covers bytes
            // [0,2).
            if (offset < 0 || offset >= static_cast<int>(utf8.size())) continue;
            PangoAttribute* attribute = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
            attribute->start_index = static_cast<guint>(offset);
            int end = offset + 1;
            while (end < static_cast<int>(utf8.size()) &&
                   (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
                ++end;
            attribute->end_index = static_cast<guint>(end);
            pango_attr_list_insert(attributes, attribute);
        }
        pango_layout_set_attributes(layout, attributes);
        // The layout keeps its own reference to the list, so this one is released.
        pango_attr_list_unref(attributes);
    }
    if (tabs.interval > 0 || !tabs.stops.empty()) {
        // Positions are in pixels (the TRUE flag); e.g. stops {40} with interval 28 become
        // {40,68,96}.
        std::vector<int> positions = tabs.stops;
        const int interval = std::max(1, tabs.interval);
        // Pango repeats the last interval; give it two stops so the spacing is `interval`.
        const int last = positions.empty() ? 0 : positions.back();
        positions.push_back(last + interval);
        positions.push_back(last + 2 * interval);
        PangoTabArray* array = pango_tab_array_new(static_cast<int>(positions.size()), TRUE);
        for (std::size_t i = 0; i < positions.size(); ++i)
            pango_tab_array_set_tab(array, static_cast<int>(i), PANGO_TAB_LEFT, positions[i]);
        pango_layout_set_tabs(layout, array);
        pango_tab_array_free(array);
    }
    return layout;
}

int TextRenderer::Width(std::string_view utf8, const TabStops& tabs) {
    if (utf8.empty()) return 0;
    // Fast path without tabs or underline; otherwise the layout's logical width is rounded to the
    // nearest pixel, e.g. 10.5 pixels gives 11.
    if (tabs.interval == 0 && tabs.stops.empty() && !face_->Underline())
        return face_->Width(utf8, dc_.Target());
    PangoLayout* layout = Prepare(utf8, tabs, {});
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return (logical.width + PANGO_SCALE / 2) / PANGO_SCALE;
}

void TextRenderer::FillBackground(const RECT& logical) {
    const RECT device = dc_.ToDevice(logical);
    // An empty device rectangle is skipped before cairo is touched.
    if (IsEmptyRect(device)) return;
    cairo_t* cr = dc_.Cairo();
    if (!cr) return;
    cairo_save(cr);
    SetSourceColor(cr, dc_.state.bkColor);
    cairo_rectangle(cr, device.left, device.top, device.right - device.left, device.bottom - device.top);
    cairo_fill(cr);
    cairo_restore(cr);
    dc_.AddDamage(device);
}

void TextRenderer::Draw(std::string_view utf8, int x, int y, const TabStops& tabs,
                        const std::vector<int>& underlined) {
    if (utf8.empty()) return;
    cairo_t* cr = dc_.Cairo();
    if (!cr) return;
    PangoLayout* layout = Prepare(utf8, tabs, underlined);
    cairo_save(cr);
    // Text is laid out in logical units; the mapping mode scales it to device pixels.
    const POINT origin = dc_.ToDevice(POINT{x, y});
    cairo_translate(cr, origin.x, origin.y);
    cairo_scale(cr, dc_.ScaleX(), dc_.ScaleY());
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    SetSourceColor(cr, dc_.state.textColor);
    const int baseline = pango_layout_get_baseline(layout);
    // Moving down by tmAscent minus Pango's baseline puts the baseline tmAscent below y, so the
    // top of the text follows the font metrics and not Pango's line box.
    cairo_move_to(cr, 0, Metrics().tmAscent - static_cast<double>(baseline) / PANGO_SCALE);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // The damage covers both the ink and the logical extents, with a pixel of slack on each side
    // and two below, since glyphs can overhang their logical box.
    const int right = x + std::max(ink.x + ink.width, logical.width) + 1;
    dc_.AddDamage(dc_.ToDevice(RECT{x + std::min(0, ink.x) - 1, y - 1, right, y + LineHeight() + 2}));
}

std::vector<std::pair<int, int>> TextRenderer::Wrap(std::string_view utf8, int width, bool breakWords,
                                                    const TabStops& tabs) {
    std::vector<std::pair<int, int>> lines;
    if (utf8.empty()) {
        lines.emplace_back(0, 0);
        return lines;
    }
    PangoLayout* layout = Prepare(utf8, tabs, {});
    pango_layout_set_width(layout, std::max(1, width) * PANGO_SCALE);
    pango_layout_set_wrap(layout, breakWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    for (GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
        auto* line = static_cast<PangoLayoutLine*>(item->data);
        int begin = line->start_index;
        int end = line->start_index + line->length;
        // Spaces at a break belong to no line: the platform neither draws nor measures them.
        while (end > begin && (utf8[end - 1] == ' ')) --end;
        // Leading spaces are stripped only from continuation lines, so the first line keeps the
        // paragraph's own indent.
        if (!lines.empty())
            while (begin < end && utf8[begin] == ' ') ++begin;
        lines.emplace_back(begin, end);
    }
    // Prepare never sets a width, so the wrap width is cleared here; a layout the face hands out
    // again would otherwise keep wrapping.
    pango_layout_set_width(layout, -1);
    // The caller always gets at least one line.
    if (lines.empty()) lines.emplace_back(0, 0);
    return lines;
}

} // namespace platform::gdi
