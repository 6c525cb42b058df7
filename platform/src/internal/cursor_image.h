// The picture of a cursor, for backends that show cursors made from images.
#pragma once

#include <cairo.h>

#include "win/types.h"

namespace platform::internal {

// ARGB32, not owned, valid while the cursor lives; null for null or stale handles.
cairo_surface_t* CursorImageOf(HCURSOR cursor, POINT* hotspot);

} // namespace platform::internal
