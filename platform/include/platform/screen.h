// Pictures of what the window manager shows, from any backend: one window's pixels or the whole
// screen with the top-level windows composited in z-order. Used by tests and screenshot runs.
#pragma once

#include "win/types.h"

#include <cairo.h>
#include <memory>
#include <string>

namespace platform {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// The window's pixels (window rectangle, frame included); null for an invalid window.
SurfacePtr CaptureWindow(HWND hwnd);
// The screen: a plain background with the visible top-level windows, bottom to top.
SurfacePtr CaptureScreen();

bool SaveWindowPng(HWND hwnd, const std::string& path);
bool SaveScreenPng(const std::string& path);

// Pixel of a capture as a colour reference (red in the low byte); CLR_INVALID outside.
COLORREF SurfacePixel(cairo_surface_t* surface, int x, int y);

} // namespace platform
