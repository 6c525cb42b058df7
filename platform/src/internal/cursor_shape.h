// What the backend needs to show a cursor: the system shape it stands for, or its picture.
#pragma once

#include "platform/backend.h"
#include "win/types.h"

#include <cairo.h>

namespace platform::internal {

// The system shape of a cursor from LoadCursorW (or a copy of one); Arrow for cursors made from
// images (backends show those through CursorImageOf) and for null or stale handles.
CursorShape CursorShapeOf(HCURSOR cursor);

// The picture of any cursor (ARGB32, not owned, valid while the cursor lives) and its hot spot;
// null for null or stale handles.
cairo_surface_t* CursorImageOf(HCURSOR cursor, POINT* hotspot);

} // namespace platform::internal
