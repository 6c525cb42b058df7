// The window class behind the "SCROLLBAR" control.
#pragma once

namespace platform::controls {

// Registers the "SCROLLBAR" class (once; later calls only report the result). Called where the
// window manager sets up its system classes.
bool RegisterScrollBarClass();

// Auto-repeat of a held arrow or page area: the first repeat after kScrollFirstDelayMs, the next
// ones every kScrollRepeatMs, on the platform clock.
inline constexpr unsigned kScrollFirstDelayMs = 300;
inline constexpr unsigned kScrollRepeatMs = 60;

} // namespace platform::controls
