// The colour scheme: a classic light default, changeable at run time.
#include "gdi/system_colors.h"

#include "gdi/color_setting.h"
#include "gdi/gdi_object.h"
#include "win/colors.h"

#include <array>
#include <cstdlib>

namespace platform::gdi {

namespace {

// The classic light scheme with the user's setting applied.
std::array<COLORREF, kColorCount> InitialScheme() {
    // Positions follow the COLOR_ constants in order, so each entry's position must equal its
    // index; entry 25 fills a gap.
    std::array<COLORREF, kColorCount> scheme = {
        RGB(200, 200, 200), // COLOR_SCROLLBAR
        RGB(0, 0, 0),       // COLOR_BACKGROUND
        RGB(153, 180, 209), // COLOR_ACTIVECAPTION
        RGB(191, 205, 219), // COLOR_INACTIVECAPTION
        RGB(240, 240, 240), // COLOR_MENU
        RGB(255, 255, 255), // COLOR_WINDOW
        RGB(100, 100, 100), // COLOR_WINDOWFRAME
        RGB(0, 0, 0),       // COLOR_MENUTEXT
        RGB(0, 0, 0),       // COLOR_WINDOWTEXT
        RGB(0, 0, 0),       // COLOR_CAPTIONTEXT
        RGB(180, 180, 180), // COLOR_ACTIVEBORDER
        RGB(244, 247, 252), // COLOR_INACTIVEBORDER
        RGB(171, 171, 171), // COLOR_APPWORKSPACE
        RGB(0, 120, 215),   // COLOR_HIGHLIGHT
        RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
        RGB(240, 240, 240), // COLOR_BTNFACE
        RGB(160, 160, 160), // COLOR_BTNSHADOW
        RGB(109, 109, 109), // COLOR_GRAYTEXT
        RGB(0, 0, 0),       // COLOR_BTNTEXT
        RGB(0, 0, 0),       // COLOR_INACTIVECAPTIONTEXT
        RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
        RGB(105, 105, 105), // COLOR_3DDKSHADOW
        RGB(227, 227, 227), // COLOR_3DLIGHT
        RGB(0, 0, 0),       // COLOR_INFOTEXT
        RGB(255, 255, 225), // COLOR_INFOBK
        RGB(0, 0, 0),       // unused index 25
        RGB(0, 102, 204),   // COLOR_HOTLIGHT
        RGB(185, 209, 234), // COLOR_GRADIENTACTIVECAPTION
        RGB(215, 228, 242), // COLOR_GRADIENTINACTIVECAPTION
        RGB(51, 153, 255),  // COLOR_MENUHILIGHT
        RGB(240, 240, 240), // COLOR_MENUBAR
    };
    // Each KARVO_COLORS entry overwrites a default. entry.index is used unchecked, so it must be
    // below kColorCount.
    if (const char* setting = std::getenv("KARVO_COLORS"))
        for (const ColorEntry& entry : ParseColorSetting(setting)) scheme[entry.index] = entry.color;
    return scheme;
}

// Built once on first use, so the environment variable is read only then. After that, only
// StoreSysColors changes the scheme.
std::array<COLORREF, kColorCount>& Scheme() {
    static std::array<COLORREF, kColorCount> scheme = InitialScheme();
    return scheme;
}
} // namespace

// Checks every index before writing any, so one bad index leaves the scheme unchanged. A count of
// zero succeeds even with null arrays. The top byte of each colour is cleared, so 0x01FF0000 is
// stored as 0x00FF0000.
bool StoreSysColors(int count, const INT* indices, const COLORREF* colors) {
    if (count < 0 || (count > 0 && (!indices || !colors))) return false;
    for (int i = 0; i < count; ++i)
        if (indices[i] < 0 || indices[i] >= kColorCount) return false;
    for (int i = 0; i < count; ++i) Scheme()[indices[i]] = colors[i] & 0xFFFFFF;
    return true;
}

} // namespace platform::gdi

using namespace platform::gdi;

// Out-of-range indices read as 0, which is black.
COLORREF GetSysColor(int index) {
    if (index < 0 || index >= kColorCount) return 0;
    return Scheme()[index];
}

// Creates one stock brush per index on first request and returns the same handle afterwards. The
// brush records the colour index rather than a colour value.
HBRUSH GetSysColorBrush(int index) {
    static std::array<HBRUSH, kColorCount> brushes{};
    if (index < 0 || index >= kColorCount) return nullptr;
    if (!brushes[index]) {
        GdiObject object;
        object.stock = true;
        object.value.emplace<Brush>().sysColorIndex = index;
        brushes[index] = reinterpret_cast<HBRUSH>(AddObject(std::move(object)));
    }
    return brushes[index];
}
