// How a brush fills: nothing, a colour, or a repeating pattern aligned to the device origin.
#pragma once

#include "gdi/device_context.h"

namespace platform::gdi {

struct BrushPaint {
    enum class Kind { None, Solid, Pattern } kind = Kind::None;
    COLORREF color = 0;
    cairo_surface_t* pattern = nullptr; // not owned
};

// Accepts brush handles and, as the platform does, system colour index + 1 in place of a brush.
BrushPaint PaintOf(const DeviceContext& dc, HBRUSH brush);

// Fills a device rectangle; records damage. False when `paint` draws nothing.
bool FillDeviceRect(DeviceContext& dc, const RECT& deviceRect, const BrushPaint& paint);

// The brush colour at a device pixel (patterns repeat from the device origin).
std::uint32_t BrushPixelAt(const BrushPaint& paint, int x, int y);

} // namespace platform::gdi
