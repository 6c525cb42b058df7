// The one entry for input, from real devices (the SDL2 backend) and from tests alike. Events are
// queued as they arrive and turned into window messages when the message loop reads them, so
// capture and focus changes made by earlier messages route later ones, as on the original platform.
#pragma once

#include "win/types.h"

#include <string_view>

namespace platform::input {

enum class Button { Left, Right, Middle };

// Positions are screen coordinates.
void MouseMove(POINT screen);
void MouseButton(Button button, bool down, POINT screen);
// `delta` in WHEEL_DELTA units (120 per notch; positive is away from the user or to the right).
void MouseWheel(int delta, bool horizontal, POINT screen);
// The pointer left every window of ours.
void MouseLeftScreen();

// `virtualKey` is a VK_* code (left/right variants allowed for Shift, Control and Alt: they also
// update the generic state); `extended` marks the keys of the extended set (right Control and Alt,
// arrows and the navigation block, numeric-pad Enter and divide).
void Key(UINT virtualKey, UINT scanCode, bool extended, bool down);
// Scan code of a virtual key on a US keyboard (0 when unknown), for injected key events.
UINT ScanCodeOf(UINT virtualKey);
// The main-keyboard key, and whether Shift is held, that types `c` on a US layout; false when no
// key does.
bool KeyForCharacter(char16_t c, UINT& virtualKey, bool& shift);

// Window events reported by a backend that shows real windows.
void CloseRequested(HWND topLevel);
void WindowMovedByUser(HWND topLevel, const RECT& screenRect);
void WindowExposed(HWND topLevel);
void ApplicationFocusChanged(HWND topLevel, bool focused);

// MessageBeep calls so far, for tests.
int BeepCount();

} // namespace platform::input
