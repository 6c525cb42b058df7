// The seam through which the window manager learns what a cursor handle shows. Cursors are made by
// the drawing half (LoadCursorW); it registers the system ones here so that SetCursor can ask the
// backend for the matching system shape.
#pragma once

#include "platform/backend.h"
#include "win/types.h"

namespace platform::internal {

// Implemented by core.
void RegisterSystemCursor(HCURSOR cursor, CursorShape shape);
// Arrow for cursors never registered.
CursorShape CursorShapeOf(HCURSOR cursor);

} // namespace platform::internal
