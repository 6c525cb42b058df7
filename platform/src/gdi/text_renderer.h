// Single lines of text on a device context: measuring and drawing with Pango, in logical units.
#pragma once

#include "gdi/device_context.h"
#include "gdi/font_face.h"

#include <string_view>
#include <vector>

namespace platform::gdi {

// Tab stops of a line: every `interval` pixels after the listed `stops` (pixels from the line start).
struct TabStops {
    std::vector<int> stops;
    int interval = 0; // 0: tabs are left as the font draws them
};

class TextRenderer {
public:
    explicit TextRenderer(DeviceContext& dc);

    FontFace& Face() { return *face_; }
    const TEXTMETRICW& Metrics() const { return face_->Metrics(); }
    int LineHeight() const { return face_->Metrics().tmHeight; }

    int Width(std::string_view utf8, const TabStops& tabs = {});
    // Draws one line with its top-left at (x, y) in logical coordinates, in the text colour;
    // `underlined` lists byte offsets of characters to underline (mnemonic prefixes).
    void Draw(std::string_view utf8, int x, int y, const TabStops& tabs = {},
              const std::vector<int>& underlined = {});
    // Fills a logical rectangle with the background colour.
    void FillBackground(const RECT& logical);
    // Wraps a paragraph into lines of at most `width` pixels, at word boundaries (or anywhere in a
    // word that does not fit when `breakWords`). Returns byte ranges [begin, end) per line.
    std::vector<std::pair<int, int>> Wrap(std::string_view utf8, int width, bool breakWords,
                                          const TabStops& tabs);

private:
    PangoLayout* Prepare(std::string_view utf8, const TabStops& tabs, const std::vector<int>& underlined);

    DeviceContext& dc_;
    std::shared_ptr<FontFace> face_;
};

} // namespace platform::gdi
