// Drawing an image surface onto a device context, scaled to a logical rectangle.
#pragma once

#include "gdi/device_context.h"

namespace platform::gdi {

// Composites `image` over the device rectangle `target` (scaled when sizes differ).
void PaintImage(DeviceContext& dc, cairo_surface_t* image, const RECT& target, double alpha = 1.0);

} // namespace platform::gdi
