// A font as Pango sees it: description, metrics and a reusable measuring layout. Faces are shared by
// every HFONT made from the same LOGFONTW, so re-creating a font per paint costs a map lookup.
#pragma once

#include "win/gdi.h"

#include <memory>
#include <pango/pangocairo.h>
#include <string_view>

namespace platform::gdi {

enum class TextTarget { Screen, Print };

// The Pango context for text on image surfaces (hinted metrics) or on PDF pages (unhinted).
PangoContext* TextContext(TextTarget target);

class FontFace {
public:
    explicit FontFace(const LOGFONTW& logFont);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const PangoFontDescription* Description() const { return description_; }
    const TEXTMETRICW& Metrics() const { return metrics_; }
    bool Underline() const { return underline_; }
    bool StrikeOut() const { return strikeOut_; }
    // A layout of this font on `target`, reused between calls: callers set its text and attributes.
    PangoLayout* Layout(TextTarget target);
    // Width in pixels of a single line of UTF-8 text.
    int Width(std::string_view utf8, TextTarget target = TextTarget::Screen);

private:
    PangoFontDescription* description_ = nullptr;
    PangoLayout* layouts_[2] = {nullptr, nullptr};
    TEXTMETRICW metrics_;
    bool underline_ = false;
    bool strikeOut_ = false;
};

std::shared_ptr<FontFace> FontFaceFor(const LOGFONTW& logFont);

} // namespace platform::gdi
