// The theme library: a flat modern look for column headers and tree expand glyphs. Every entry
// point the platform binds is exported by name; those it does not implement report failure.
#include "win/uxtheme.h"

#include "theme_host.h"
#include "win/colors.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

// Exported entry points need unmangled C names and default visibility so the platform can look
// each one up by name in the loaded library, the way kKarvoThemeAttachName is looked up.
#define THEME_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// An open theme handle is the address of one heap-allocated ThemeClass, so the handle alone tells
// which look to draw.
enum class ThemeClass { Header, TreeView };

// Set only by a successful KarvoThemeAttach and null until then; the entry points that need it
// check it first, and Mix reaches it only through DrawThemeBackground, which has already checked.
const KarvoThemeHost* g_host = nullptr;

// Every handle OpenThemeData has given out and CloseThemeData has not yet taken back; Resolve
// consults it so an unknown or already closed handle is never dereferenced.
std::set<HTHEME>& OpenThemes() {
    static std::set<HTHEME> themes;
    return themes;
}

// Yields the handle's ThemeClass only while the handle is in the open set, otherwise null, which
// the callers turn into E_INVALIDARG or FALSE.
ThemeClass* Resolve(HTHEME theme) {
    return OpenThemes().contains(theme) ? reinterpret_cast<ThemeClass*>(theme) : nullptr;
}

// Case-insensitive for ASCII letters only: 'A'..'Z' gain 32 to become 'a'..'z', and every other
// code unit must match exactly.
bool SameName(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

void SetSource(cairo_t* cr, std::uint32_t rgb) {
    // Takes 0xRRGGBB as Mix produces it, not a COLORREF, and scales each byte from 0..255 to
    // cairo's 0..1.
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

void Fill(cairo_t* cr, double x, double y, double w, double h, std::uint32_t rgb) {
    SetSource(cr, rgb);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// The flat look is made from the colour scheme, so a changed scheme (a dark one, say) keeps
// headers and glyphs readable: `percent` of the way from one system colour to another, as 0xRRGGBB.
std::uint32_t Mix(int from, int toward, int percent) {
    // A COLORREF keeps red in its low byte, so channel(0) is red and channel(16) is blue.
    const COLORREF a = g_host->sysColor(from), b = g_host->sysColor(toward);
    auto channel = [&](int shift) {
        const double start = (a >> shift) & 0xFF, end = (b >> shift) & 0xFF;
        // Linear blend per channel, rounded to nearest: a channel going from 0xFF to 0x00 at 15
        // percent gives 255 − 38.25 = 216.75, rounded to 217.
        return static_cast<std::uint32_t>(std::lround(start + (end - start) * percent / 100.0));
    };
    // Red moves to the top byte and blue to the bottom, turning the COLORREF order into 0xRRGGBB
    // for SetSource.
    return (channel(0) << 16) | (channel(8) << 8) | channel(16);
}

// HP_HEADERITEM takes three states, which set how far the face leans toward the highlight: normal
// 0, hot 15, pressed 27; any other state is rejected before anything is drawn. HP_HEADERITEMRIGHT
// ignores its state and always gets the normal face without a divider.
HRESULT DrawHeader(cairo_t* cr, int part, int state, const RECT& r) {
    const double x = r.left, y = r.top, w = r.right - r.left, h = r.bottom - r.top;
    int towardHighlight = 0; // how far the face leans from the window colour toward the highlight
    if (part == HP_HEADERITEM) {
        if (state == HIS_HOT)
            towardHighlight = 15;
        else if (state == HIS_PRESSED)
            towardHighlight = 27;
        else if (state != HIS_NORMAL)
            return E_INVALIDARG;
    } else if (part != HP_HEADERITEMRIGHT) {
        return E_NOTIMPL;
    }
    // The bottom line, and the divider of a normal item, sit 10 percent of the way from the window
    // colour to the text colour.
    const std::uint32_t line = Mix(COLOR_WINDOW, COLOR_WINDOWTEXT, 10);
    const std::uint32_t divider =
        towardHighlight ? Mix(COLOR_WINDOW, COLOR_HIGHLIGHT, towardHighlight + 12) : line;
    // Without antialiasing, the 1-pixel lines of an integer rectangle fall on whole pixels instead
    // of smearing across two.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    Fill(cr, x, y, w, h, Mix(COLOR_WINDOW, COLOR_HIGHLIGHT, towardHighlight));
    Fill(cr, x, y + h - 1, w, 1, line);
    // The divider fills the right-hand column and stops one pixel short of the bottom, where the
    // bottom line already lies.
    if (part == HP_HEADERITEM) Fill(cr, x + w - 1, y, 1, h - 1, divider);
    return S_OK;
}

HRESULT DrawGlyph(cairo_t* cr, int state, const RECT& r) {
    if (state != GLPS_CLOSED && state != GLPS_OPENED) return E_INVALIDARG;
    // The chevron is sized from the shorter side, so a wide, flat rectangle still gets a glyph
    // that fits its height.
    const double size = std::min(r.right - r.left, r.bottom - r.top);
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    // For a 16×16 rectangle the arm is 4: the closed glyph runs from (cx−2, cy−4) to (cx+2, cy) to
    // (cx−2, cy+4), pointing right, and the opened glyph turns the same shape to point down. The
    // arm never drops below 2, so tiny rectangles still show a mark.
    const double arm = std::max(2.0, size / 4.0);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The opened glyph is drawn closer to the text colour (76 percent) than the closed one (46
    // percent).
    SetSource(cr, Mix(COLOR_WINDOW, COLOR_WINDOWTEXT, state == GLPS_CLOSED ? 46 : 76));
    if (state == GLPS_CLOSED) {
        cairo_move_to(cr, cx - arm / 2, cy - arm);
        cairo_line_to(cr, cx + arm / 2, cy);
        cairo_line_to(cr, cx - arm / 2, cy + arm);
    } else {
        cairo_move_to(cr, cx - arm, cy - arm / 2);
        cairo_line_to(cr, cx, cy + arm / 2);
        cairo_line_to(cr, cx + arm, cy - arm / 2);
    }
    cairo_stroke(cr);
    return S_OK;
}

} // namespace

THEME_EXPORT BOOL KarvoThemeAttach(const KarvoThemeHost* host) {
    // A null host or one of another version is refused, and any host attached earlier stays in
    // place.
    if (!host || host->version != kKarvoThemeHostVersion) return FALSE;
    g_host = host;
    return TRUE;
}

THEME_EXPORT HTHEME OpenThemeData(HWND, LPCWSTR classList) {
    // Nothing opens before a host is attached, because drawing would need its services.
    if (!classList || !g_host) return nullptr;
    // A semicolon-separated list; the first class this theme knows wins.
    std::u16string_view list(classList);
    while (!list.empty()) {
        // When no ';' is left, find returns npos, and the minimum makes the last name run to the
        // end of the list.
        const std::size_t end = std::min(list.find(u';'), list.size());
        const std::u16string_view name = list.substr(0, end);
        ThemeClass* theme = nullptr;
        // Empty names, such as those between ";;", match neither class and are passed over. With
        // "Button;Header" the first name is skipped and the second one opens a Header theme.
        if (SameName(name, u"HEADER"))
            theme = new ThemeClass(ThemeClass::Header);
        else if (SameName(name, u"TREEVIEW"))
            theme = new ThemeClass(ThemeClass::TreeView);
        // Each successful open allocates a new ThemeClass, so opening the same class twice gives
        // two handles, and each must be closed on its own.
        if (theme) {
            const auto handle = reinterpret_cast<HTHEME>(theme);
            OpenThemes().insert(handle);
            return handle;
        }
        // Drops the name and its ';'. Without a trailing ';' the minimum keeps remove_prefix
        // within the view, which then empties and ends the loop.
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return nullptr;
}

THEME_EXPORT HRESULT CloseThemeData(HTHEME theme) {
    ThemeClass* data = Resolve(theme);
    if (!data) return E_INVALIDARG;
    OpenThemes().erase(theme);
    delete data;
    return S_OK;
}

THEME_EXPORT HRESULT DrawThemeBackground(HTHEME theme, HDC hdc, int part, int state, const RECT* rect,
                                         const RECT* clip) {
    ThemeClass* data = Resolve(theme);
    if (!data || !rect || !g_host) return E_INVALIDARG;
    // An empty or inverted rectangle counts as success without drawing, so the host is not asked
    // for a context at all.
    if (rect->right <= rect->left || rect->bottom <= rect->top) return S_OK;
    // A tree-view part other than the glyph is rejected before beginDrawing, so the call leaves no
    // drawing to end.
    if (*data == ThemeClass::TreeView && part != TVP_GLYPH) return E_NOTIMPL;
    cairo_t* cr = g_host->beginDrawing(hdc);
    if (!cr) return E_FAIL;
    // The clip is in the same logical coordinates as the rectangle and narrows the clip the host
    // already gave the context.
    if (clip) {
        cairo_rectangle(cr, clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top);
        cairo_clip(cr);
    }
    const HRESULT result =
        *data == ThemeClass::Header ? DrawHeader(cr, part, state, *rect) : DrawGlyph(cr, state, *rect);
    // Runs after DrawHeader or DrawGlyph whatever they returned, keeping each beginDrawing paired
    // with an endDrawing; the target rectangle is what may have changed.
    g_host->endDrawing(hdc, rect);
    return result;
}

THEME_EXPORT HRESULT GetThemePartSize(HTHEME theme, HDC, int part, int state, const RECT*, THEMESIZE,
                                      SIZE* size) {
    ThemeClass* data = Resolve(theme);
    if (!data || !size) return E_INVALIDARG;
    // Only the tree glyph has a fixed size; header parts size themselves to the rectangle they are
    // given.
    if (*data != ThemeClass::TreeView || part != TVP_GLYPH || (state != GLPS_CLOSED && state != GLPS_OPENED))
        return E_NOTIMPL;
    *size = {16, 16};
    return S_OK;
}

THEME_EXPORT BOOL IsThemePartDefined(HTHEME theme, int part, int) {
    ThemeClass* data = Resolve(theme);
    if (!data) return FALSE;
    // Both the part check and the answer ignore the state argument.
    if (*data == ThemeClass::Header) return part == HP_HEADERITEM || part == HP_HEADERITEMRIGHT;
    return part == TVP_GLYPH;
}

THEME_EXPORT BOOL IsThemeActive() {
    // Theming counts as active once a host has been attached, with or without any open theme.
    return g_host != nullptr;
}
THEME_EXPORT BOOL IsAppThemed() {
    return g_host != nullptr;
}
THEME_EXPORT COLORREF GetThemeSysColor(HTHEME, int index) {
    // Forwards to the host's colours whatever the handle; 0 before a host is attached.
    return g_host ? g_host->sysColor(index) : 0;
}
THEME_EXPORT DWORD GetThemeAppProperties() {
    return 3;
}
THEME_EXPORT void SetThemeAppProperties(DWORD) {}

// Entry points this theme does not implement.
THEME_EXPORT HRESULT DrawThemeText(HTHEME, HDC, int, int, LPCWSTR, int, DWORD, DWORD, const RECT*) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT GetThemeBackgroundContentRect(HTHEME, HDC, int, int, const RECT*, RECT*) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT GetThemeBackgroundExtent(HTHEME, HDC, int, int, const RECT*, RECT*) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT GetThemeTextExtent(HTHEME, HDC, int, int, LPCWSTR, int, DWORD, const RECT*, RECT*) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT GetThemeTextMetrics(HTHEME, HDC, int, int, TEXTMETRICW*) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT GetThemeBackgroundRegion(HTHEME, HDC, int, int, const RECT*, HRGN*) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT HitTestThemeBackground(HTHEME, HDC, int, int, DWORD, const RECT*, HRGN, POINT, WORD*) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT DrawThemeEdge(HTHEME, HDC, int, int, const RECT*, UINT, UINT, RECT*) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT DrawThemeIcon(HTHEME, HDC, int, int, const RECT*, HIMAGELIST, int) {
    return E_NOTIMPL;
}
THEME_EXPORT BOOL IsThemeBackgroundPartiallyTransparent(HTHEME, int, int) {
    return FALSE;
}
THEME_EXPORT HRESULT GetThemeColor(HTHEME, int, int, int, COLORREF*) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT GetThemeMetric(HTHEME, HDC, int, int, int, int*) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT GetThemeString(HTHEME, int, int, int, LPWSTR, int) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT GetThemeBool(HTHEME, int, int, int, BOOL*) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT GetThemeInt(HTHEME, int, int, int, int*) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT GetThemeEnumValue(HTHEME, int, int, int, int*) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT GetThemePosition(HTHEME, int, int, int, POINT*) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT GetThemeFont(HTHEME, HDC, int, int, int, LOGFONTW*) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT GetThemeRect(HTHEME, int, int, int, RECT*) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT GetThemeMargins(HTHEME, HDC, int, int, int, const RECT*, void*) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT GetThemeIntList(HTHEME, int, int, int, void*) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT GetThemePropertyOrigin(HTHEME, int, int, int, int*) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT SetWindowTheme(HWND, LPCWSTR, LPCWSTR) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT GetThemeFilename(HTHEME, int, int, int, LPWSTR, int) {
    return E_NOTIMPL;
}
// Unlike GetThemeSysColor, no brush is made from the host's colours.
THEME_EXPORT HBRUSH GetThemeSysColorBrush(HTHEME, int) {
    return nullptr;
}
THEME_EXPORT BOOL GetThemeSysBool(HTHEME, int) {
    return FALSE;
}
THEME_EXPORT int GetThemeSysSize(HTHEME, int) {
    return 0;
}
THEME_EXPORT HRESULT GetThemeSysFont(HTHEME, int, LOGFONTW*) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT GetThemeSysString(HTHEME, int, LPWSTR, int) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT GetThemeSysInt(HTHEME, int, int*) {
    return E_NOTIMPL;
}
// OpenThemeData ignores its window and records none, so no window has a theme to report.
THEME_EXPORT HTHEME GetWindowTheme(HWND) {
    return nullptr;
}
THEME_EXPORT HRESULT EnableThemeDialogTexture(HWND, DWORD) {
    return E_NOTIMPL;
}
THEME_EXPORT BOOL IsThemeDialogTextureEnabled(HWND) {
    return FALSE;
}
THEME_EXPORT HRESULT GetCurrentThemeName(LPWSTR, int, LPWSTR, int, LPWSTR, int) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT GetThemeDocumentationProperty(LPCWSTR, LPCWSTR, LPWSTR, int) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT DrawThemeParentBackground(HWND, HDC, const RECT*) {
    return E_NOTIMPL;
}
THEME_EXPORT HRESULT EnableTheming(BOOL) {
    return E_NOTIMPL;
}
