// Translation of SDL key events into the platform's keyboard vocabulary.
#pragma once

#include "win/types.h"

#include <SDL.h>

namespace platform::sdl {

// A physical key as the platform reports it: the virtual-key code, the hardware scan code and
// whether it is one of the extended keys (the right-hand Ctrl and Alt, the cursor block, the
// keypad's Enter and divide).
struct KeyCode {
    UINT virtualKey = 0;
    UINT scanCode = 0;
    bool extended = false;
};

// Zero virtualKey when the key has no counterpart.
KeyCode TranslateKey(const SDL_Keysym& key);

} // namespace platform::sdl
