/*
 * Turns a LOGFONTW into a Pango font description and TEXTMETRIC-style metrics for measuring text.
 * FontFaceFor looks faces up in a process-wide map and builds a FontFace on a miss, so every
 * caller with the same key shares one face. The constructor maps the face name to a family, works
 * out the em size in pixels and measures it through the screen context from TextContext. Layouts
 * are made lazily, one per text target, on that target's shared context, and each Layout call
 * resets them because callers share them.
 */
#include "gdi/font_face.h"

#include "gdi/text_encoding.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace platform::gdi {

namespace {

// The dialog and UI faces of the original platform resolve to the repository's sans font.
std::string FamilyFor(const WCHAR* face) {
    // Copies at most LF_FACESIZE characters, so a name that fills the array without a terminator
    // still stops.
    std::u16string name;
    for (int i = 0; i < LF_FACESIZE && face[i]; ++i) name.push_back(face[i]);
    std::string utf8 = ToUtf8(name);
    std::string lower;
    // Only ASCII letters are folded, which is enough for the names compared below; other text
    // passes through unchanged.
    for (char c : utf8) lower.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    // An empty face name counts as a request for the default sans family.
    if (lower.empty() || lower == "ms shell dlg" || lower == "ms shell dlg 2" || lower == "tahoma" ||
        lower == "segoe ui" || lower == "ms sans serif" || lower == "microsoft sans serif" ||
        lower == "arial" || lower == "system" || lower == "verdana")
        return "DejaVu Sans";
    if (lower == "courier new" || lower == "courier" || lower == "consolas" || lower == "lucida console")
        return "DejaVu Sans Mono";
    // Unlisted names are passed to Pango as written.
    return utf8;
}

PangoFontDescription* DescriptionAt(const LOGFONTW& lf, double pixels) {
    PangoFontDescription* description = pango_font_description_new();
    const std::string family = FamilyFor(lf.lfFaceName);
    pango_font_description_set_family(description, family.c_str());
    // The size is absolute, in device pixels scaled to Pango units, so it does not depend on the
    // context's resolution.
    pango_font_description_set_absolute_size(description, pixels * PANGO_SCALE);
    // FW_DONTCARE becomes normal weight, and other weights are clamped to 100..1000, the range
    // Pango weights use on the same numeric scale.
    const int weight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : std::clamp<int>(lf.lfWeight, 100, 1000);
    pango_font_description_set_weight(description, static_cast<PangoWeight>(weight));
    pango_font_description_set_style(description, lf.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return description;
}

// Both results are in Pango units, PANGO_SCALE per pixel.
void LineExtents(PangoContext* context, const PangoFontDescription* description, int& ascent, int& descent) {
    PangoFontMetrics* metrics = pango_context_get_metrics(context, description, nullptr);
    ascent = pango_font_metrics_get_ascent(metrics);
    descent = pango_font_metrics_get_descent(metrics);
    pango_font_metrics_unref(metrics);
}

} // namespace

PangoContext* TextContext(TextTarget target) {
    // Two contexts, screen and print, are created on first use and kept for the life of the
    // process.
    static PangoContext* contexts[2] = {nullptr, nullptr};
    PangoContext*& context = contexts[target == TextTarget::Screen ? 0 : 1];
    if (!context) {
        context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        // Screen text uses hinted metrics so widths come out in whole pixels; print text keeps
        // unhinted metrics.
        cairo_font_options_set_hint_metrics(options, target == TextTarget::Screen ? CAIRO_HINT_METRICS_ON
                                                                                  : CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_cairo_context_set_resolution(context, target == TextTarget::Screen ? 96.0 : 72.0);
    }
    return context;
}

FontFace::FontFace(const LOGFONTW& lf) : underline_(lf.lfUnderline != 0), strikeOut_(lf.lfStrikeOut != 0) {
    PangoContext* context = TextContext(TextTarget::Screen);
    double pixels = 12.0;
    // A negative height is the em size in pixels; zero falls back to 12 pixels.
    if (lf.lfHeight < 0) {
        pixels = -static_cast<double>(lf.lfHeight);
    } else if (lf.lfHeight > 0) {
        // A positive height is the cell height (ascent + descent): scale the em size to match it.
        PangoFontDescription* probe = DescriptionAt(lf, lf.lfHeight);
        int ascent = 0, descent = 0;
        LineExtents(context, probe, ascent, descent);
        pango_font_description_free(probe);
        const double cell = static_cast<double>(ascent + descent) / PANGO_SCALE;
        // Example: lfHeight 16 whose probe cell measures 18.5 pixels gives 16 * 16 / 18.5 ≈ 13.84
        // pixels. A zero cell keeps the height unchanged.
        pixels = cell > 0 ? lf.lfHeight * lf.lfHeight / cell : lf.lfHeight;
    }
    description_ = DescriptionAt(lf, pixels);

    int ascent = 0, descent = 0;
    LineExtents(context, description_, ascent, descent);
    // Ascent and descent are rounded up to whole pixels, so tmHeight is never less than the true
    // line height.
    metrics_.tmAscent = (ascent + PANGO_SCALE - 1) / PANGO_SCALE;
    metrics_.tmDescent = (descent + PANGO_SCALE - 1) / PANGO_SCALE;
    metrics_.tmHeight = metrics_.tmAscent + metrics_.tmDescent;
    // Internal leading is the part of the cell above the em size, clamped at zero when rounding
    // makes the em larger.
    metrics_.tmInternalLeading = std::max(0, metrics_.tmHeight - static_cast<int>(std::lround(pixels)));
    metrics_.tmExternalLeading = 0;
    PangoFontMetrics* fontMetrics = pango_context_get_metrics(context, description_, nullptr);
    metrics_.tmAveCharWidth = std::max(
        1, (pango_font_metrics_get_approximate_char_width(fontMetrics) + PANGO_SCALE / 2) / PANGO_SCALE);
    pango_font_metrics_unref(fontMetrics);
    // The widest of "W" and "M" stands in for the maximum character width.
    metrics_.tmMaxCharWidth = std::max<LONG>(Width("W"), Width("M"));
    metrics_.tmWeight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : lf.lfWeight;
    metrics_.tmItalic = lf.lfItalic ? 1 : 0;
    metrics_.tmUnderlined = lf.lfUnderline ? 1 : 0;
    metrics_.tmStruckOut = lf.lfStrikeOut ? 1 : 0;
    metrics_.tmFirstChar = 0x20;
    metrics_.tmLastChar = 0xFFFC;
    metrics_.tmDefaultChar = 0xFFFD;
    metrics_.tmBreakChar = 0x20;
    metrics_.tmPitchAndFamily = lf.lfPitchAndFamily;
    metrics_.tmCharSet = lf.lfCharSet;
    metrics_.tmDigitizedAspectX = metrics_.tmDigitizedAspectY = 96;
}

FontFace::~FontFace() {
    // Layouts exist only for the targets Layout was called with; the others are still null.
    for (PangoLayout* layout : layouts_)
        if (layout) g_object_unref(layout);
    pango_font_description_free(description_);
}

PangoLayout* FontFace::Layout(TextTarget target) {
    PangoLayout*& layout = layouts_[target == TextTarget::Screen ? 0 : 1];
    if (!layout) {
        layout = pango_layout_new(TextContext(target));
        pango_layout_set_font_description(layout, description_);
        pango_layout_set_single_paragraph_mode(layout, TRUE);
    }
    // The layout is shared by every caller of this face, so attributes, wrapping width and tabs
    // set earlier are cleared on each call; -1 turns wrapping off.
    pango_layout_set_attributes(layout, nullptr);
    pango_layout_set_width(layout, -1);
    pango_layout_set_tabs(layout, nullptr);
    return layout;
}

int FontFace::Width(std::string_view utf8, TextTarget target) {
    if (utf8.empty()) return 0;
    PangoLayout* layout = Layout(target);
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    // The logical width is rounded to the nearest whole pixel.
    return (logical.width + PANGO_SCALE / 2) / PANGO_SCALE;
}

// Faces are never removed from the cache. The key holds the raw face name, so names that differ
// only in case get separate entries, and fields outside the key, such as width or charset, do not
// tell faces apart.
std::shared_ptr<FontFace> FontFaceFor(const LOGFONTW& lf) {
    using Key = std::tuple<LONG, LONG, BYTE, BYTE, BYTE, std::u16string>;
    static std::map<Key, std::shared_ptr<FontFace>> faces;
    std::u16string face;
    for (int i = 0; i < LF_FACESIZE && lf.lfFaceName[i]; ++i) face.push_back(lf.lfFaceName[i]);
    Key key{lf.lfHeight, lf.lfWeight, lf.lfItalic, lf.lfUnderline, lf.lfStrikeOut, face};
    auto it = faces.find(key);
    if (it == faces.end()) it = faces.emplace(key, std::make_shared<FontFace>(lf)).first;
    return it->second;
}

} // namespace platform::gdi
