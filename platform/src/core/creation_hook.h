// Lets the framework bind its window object to a new window before the window's first message,
// whatever class the window has.
#pragma once

#include "win/types.h"

namespace platform::core {

using CreationHook = void (*)(HWND hwnd);
// Called by CreateWindowExW once the handle exists, before WM_NCCREATE; one hook per process.
void SetCreationHook(CreationHook hook);
void RunCreationHook(HWND hwnd);

} // namespace platform::core
