// The top-level window around each demo screen: a frame with the screen's title whose content, the
// screen itself, fills its client area inside a small margin. Closing the last frame ends the
// demo's message loop.
#pragma once

#include "screen.h"

namespace demo {

// A visible frame at `position` (screen coordinates) showing `screen`; null when the frame or
// the screen's content could not be created.
HWND CreateDemoFrame(const Screen& screen, POINT position, const ScreenContext& context);

// Space between the frame's client edge and the screen's content.
inline constexpr int kFrameMargin = 8;

} // namespace demo
