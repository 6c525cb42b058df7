// The seam between the window manager and the platform's own controls: the control classes
// ("SCROLLBAR", ...) are registered on first use, so a program that never creates one pays nothing.
#pragma once

#include "win/types.h"

namespace platform::internal {

// Implemented by the controls. Registers the system class `name` (compared without case) when it
// is one of them; false for any other name. The window manager calls it when CreateWindowExW or
// GetClassInfoW meets a class name that is not registered.
bool RegisterSystemClass(LPCWSTR name);

} // namespace platform::internal
