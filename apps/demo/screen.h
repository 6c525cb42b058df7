// A demo screen: one piece of the library or platform shown in a window of the demo. Each screen
// lives in its own file under screens/ and is listed once in screens/screen_list.cpp.
#pragma once

#include "demo_log.h"
#include "win/types.h"

#include <span>
#include <string_view>

namespace demo {

struct ScreenContext {
    DemoLog& log;
};

// Creates the screen's content as a child of `frame`, filling `area` (client coordinates of the
// frame); the frame keeps it sized to its client area. Null when creation failed.
using ScreenFactory = HWND (*)(HWND frame, const RECT& area, const ScreenContext& context);

struct Screen {
    std::string_view name; // used for --screen and the screenshot's file name
    std::u16string_view title;
    SIZE clientSize; // preferred size of the content
    ScreenFactory create;
};

std::span<const Screen* const> AllScreens();

} // namespace demo
