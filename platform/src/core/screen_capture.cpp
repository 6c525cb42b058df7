// Pictures of windows and of the whole screen, taken from the backing surfaces.
#include "core/window_manager.h"
#include "platform/screen.h"
#include "win/colors.h"

#include <algorithm>
#include <cstring>

using namespace platform::core;

namespace platform {
namespace {

// Copies a width-by-height area starting at x, y of source into a new ARGB32 surface of at least 1
// by 1. The source is offset by -x, -y so that point lands at 0,0, and SOURCE copies the alpha
// unchanged.
SurfacePtr CopyArea(cairo_surface_t* source, int x, int y, int width, int height) {
    SurfacePtr out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1)));
    cairo_t* cr = cairo_create(out.get());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, source, -x, -y);
    cairo_paint(cr);
    cairo_destroy(cr);
    return out;
}

} // namespace

// Returns the whole window, frame included, cut from its top-level's backing surface, which is
// created first if needed. The desktop, and a window with no top-level, give null.
SurfacePtr CaptureWindow(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w || w->isDesktop) return nullptr;
    Window* top = TopLevelOf(w);
    if (!top) return nullptr;
    EnsureBacking(*top);
    // Flushing makes any pending drawing visible before the pixels are read.
    cairo_surface_flush(top->backing.get());
    const POINT origin = OriginInTopLevel(*w);
    return CopyArea(top->backing.get(), origin.x, origin.y, w->rect.right - w->rect.left,
                    w->rect.bottom - w->rect.top);
}

// Fills the screen with the desktop colour, then paints each visible top-level window at its
// screen position. The desktop's child list is walked in reverse, so the first child is painted
// last and ends up on top. Windows are blended with cairo's default OVER operator.
SurfacePtr CaptureScreen() {
    const SIZE screen = GetBackend().ScreenSize();
    SurfacePtr out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, screen.cx, screen.cy));
    cairo_t* cr = cairo_create(out.get());
    const COLORREF desktop = GetSysColor(COLOR_DESKTOP);
    cairo_set_source_rgb(cr, GetRValue(desktop) / 255.0, GetGValue(desktop) / 255.0,
                         GetBValue(desktop) / 255.0);
    cairo_paint(cr);
    const std::vector<HWND> order = Desktop()->children;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Window* w = Find(*it);
        if (!w || !(w->style & WS_VISIBLE)) continue;
        // A window that has never been drawn gets its white first surface here.
        EnsureBacking(*w);
        cairo_surface_flush(w->backing.get());
        cairo_set_source_surface(cr, w->backing.get(), w->rect.left, w->rect.top);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    return out;
}

// Returns false when there is no picture or cairo fails to write the file.
bool SaveWindowPng(HWND hwnd, const std::string& path) {
    SurfacePtr picture = CaptureWindow(hwnd);
    return picture && cairo_surface_write_to_png(picture.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool SaveScreenPng(const std::string& path) {
    SurfacePtr picture = CaptureScreen();
    return picture && cairo_surface_write_to_png(picture.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// Reads one pixel and returns it as a COLORREF. It returns CLR_INVALID for a null or non-image
// surface, or for a point outside the surface.
COLORREF SurfacePixel(cairo_surface_t* surface, int x, int y) {
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return CLR_INVALID;
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
    cairo_surface_flush(surface);
    const unsigned char* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    std::uint32_t pixel;
    // ARGB32 stores each pixel as a native-endian 32-bit value with alpha in the top byte, so red,
    // green and blue sit at bits 16, 8 and 0. Alpha is dropped, and the colour channels are
    // returned as stored, premultiplied by alpha.
    std::memcpy(&pixel, row + x * 4, sizeof pixel);
    return RGB(static_cast<BYTE>((pixel >> 16) & 0xFF), static_cast<BYTE>((pixel >> 8) & 0xFF),
               static_cast<BYTE>(pixel & 0xFF));
}

} // namespace platform
