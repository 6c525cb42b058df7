// The seam between the window manager (core) and drawing (gdi). Core owns the windows and the
// backing surface of each top-level window; gdi owns device contexts. Neither includes the other's
// private headers.
#pragma once

#include "win/types.h"

#include <cairo.h>
#include <vector>

namespace platform::internal {

// Where one window's pixels live inside its top-level window's backing surface.
struct WindowDrawTarget {
    cairo_surface_t* surface = nullptr; // the top-level backing surface, not owned
    POINT origin;                       // device (0,0) of the window or client area, in surface pixels
    SIZE size;                          // extent of the window or client area
    // Visible part in surface pixels (the area clipped by ancestors and, with WS_CLIPCHILDREN /
    // WS_CLIPSIBLINGS, by other windows); owned by the receiver of the struct.
    cairo_region_t* visible = nullptr;
};

// Implemented by core. `clientArea` chooses the client area (GetDC, BeginPaint) or the whole
// window (GetWindowDC). False for an invalid or hidden window.
bool GetWindowDrawTarget(HWND hwnd, bool clientArea, WindowDrawTarget& target);

// Implemented by core: the backing surface changed in `surfaceRect` (surface pixels) of the
// top-level window holding `hwnd`; backends present it.
void NotifySurfaceDamaged(HWND hwnd, const RECT& surfaceRect);

// Implemented by gdi: a device context drawing into a window's area. `extraClip` (client
// coordinates of that area, may be null) further limits drawing, as BeginPaint limits it to the
// update region. Takes ownership of target.visible.
HDC CreateWindowDeviceContext(HWND hwnd, WindowDrawTarget target, const cairo_region_t* extraClip);

// Implemented by gdi: releases a window device context made above (ReleaseDC/EndPaint).
bool ReleaseWindowDeviceContext(HWND hwnd, HDC hdc);

// Implemented by gdi: the rectangles that make up a region (RedrawWindow's update area); false for
// an invalid handle.
bool GetRegionRectangles(HRGN region, std::vector<RECT>& rectangles);

} // namespace platform::internal
