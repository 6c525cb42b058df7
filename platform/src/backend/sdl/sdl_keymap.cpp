/*
 * Maps SDL key events to KeyCode triples of virtual key, scan code and extended flag. Letters,
 * digits and F1..F24 are computed from their offset into SDL's contiguous scancode ranges, with
 * small tables or a fixed base supplying the scan codes. Every other key is looked up in
 * kFixedKeys, and a key found nowhere yields an all-zero KeyCode. When such a computed key's
 * symbol is a letter, its virtual key is then replaced by that letter, while the scan code stays
 * with the physical position.
 */
#include "backend/sdl/sdl_keymap.h"

#include "win/keys.h"

#include <array>

namespace platform::sdl {
namespace {

// Pairs an SDL scancode with the KeyCode it reports; some scan codes are shared, as by Return and
// keypad Enter or Pause and Num Lock, and only the extended flag tells those apart.
struct Entry {
    SDL_Scancode sdl;
    KeyCode key;
};

// Keys whose virtual-key code does not depend on the keyboard layout, with their scan codes.
constexpr std::array kFixedKeys = {
    Entry{SDL_SCANCODE_ESCAPE, {VK_ESCAPE, 0x01, false}},
    Entry{SDL_SCANCODE_BACKSPACE, {VK_BACK, 0x0E, false}},
    Entry{SDL_SCANCODE_TAB, {VK_TAB, 0x0F, false}},
    Entry{SDL_SCANCODE_RETURN, {VK_RETURN, 0x1C, false}},
    Entry{SDL_SCANCODE_KP_ENTER, {VK_RETURN, 0x1C, true}},
    Entry{SDL_SCANCODE_LCTRL, {VK_CONTROL, 0x1D, false}},
    Entry{SDL_SCANCODE_RCTRL, {VK_CONTROL, 0x1D, true}},
    Entry{SDL_SCANCODE_LSHIFT, {VK_SHIFT, 0x2A, false}},
    Entry{SDL_SCANCODE_RSHIFT, {VK_SHIFT, 0x36, false}},
    Entry{SDL_SCANCODE_LALT, {VK_MENU, 0x38, false}},
    Entry{SDL_SCANCODE_RALT, {VK_MENU, 0x38, true}},
    Entry{SDL_SCANCODE_LGUI, {VK_LWIN, 0x5B, true}},
    Entry{SDL_SCANCODE_RGUI, {VK_RWIN, 0x5C, true}},
    Entry{SDL_SCANCODE_APPLICATION, {VK_APPS, 0x5D, true}},
    Entry{SDL_SCANCODE_SPACE, {VK_SPACE, 0x39, false}},
    Entry{SDL_SCANCODE_CAPSLOCK, {VK_CAPITAL, 0x3A, false}},
    Entry{SDL_SCANCODE_NUMLOCKCLEAR, {VK_NUMLOCK, 0x45, true}},
    Entry{SDL_SCANCODE_SCROLLLOCK, {VK_SCROLL, 0x46, false}},
    Entry{SDL_SCANCODE_PAUSE, {VK_PAUSE, 0x45, false}},
    Entry{SDL_SCANCODE_PRINTSCREEN, {VK_SNAPSHOT, 0x37, true}},
    Entry{SDL_SCANCODE_INSERT, {VK_INSERT, 0x52, true}},
    Entry{SDL_SCANCODE_DELETE, {VK_DELETE, 0x53, true}},
    Entry{SDL_SCANCODE_HOME, {VK_HOME, 0x47, true}},
    Entry{SDL_SCANCODE_END, {VK_END, 0x4F, true}},
    Entry{SDL_SCANCODE_PAGEUP, {VK_PRIOR, 0x49, true}},
    Entry{SDL_SCANCODE_PAGEDOWN, {VK_NEXT, 0x51, true}},
    Entry{SDL_SCANCODE_LEFT, {VK_LEFT, 0x4B, true}},
    Entry{SDL_SCANCODE_RIGHT, {VK_RIGHT, 0x4D, true}},
    Entry{SDL_SCANCODE_UP, {VK_UP, 0x48, true}},
    Entry{SDL_SCANCODE_DOWN, {VK_DOWN, 0x50, true}},
    Entry{SDL_SCANCODE_KP_DIVIDE, {VK_DIVIDE, 0x35, true}},
    Entry{SDL_SCANCODE_KP_MULTIPLY, {VK_MULTIPLY, 0x37, false}},
    Entry{SDL_SCANCODE_KP_MINUS, {VK_SUBTRACT, 0x4A, false}},
    Entry{SDL_SCANCODE_KP_PLUS, {VK_ADD, 0x4E, false}},
    Entry{SDL_SCANCODE_KP_PERIOD, {VK_DECIMAL, 0x53, false}},
    Entry{SDL_SCANCODE_KP_0, {VK_NUMPAD0, 0x52, false}},
    Entry{SDL_SCANCODE_KP_1, {VK_NUMPAD1, 0x4F, false}},
    Entry{SDL_SCANCODE_KP_2, {VK_NUMPAD2, 0x50, false}},
    Entry{SDL_SCANCODE_KP_3, {VK_NUMPAD3, 0x51, false}},
    Entry{SDL_SCANCODE_KP_4, {VK_NUMPAD4, 0x4B, false}},
    Entry{SDL_SCANCODE_KP_5, {VK_NUMPAD5, 0x4C, false}},
    Entry{SDL_SCANCODE_KP_6, {VK_NUMPAD6, 0x4D, false}},
    Entry{SDL_SCANCODE_KP_7, {VK_NUMPAD7, 0x47, false}},
    Entry{SDL_SCANCODE_KP_8, {VK_NUMPAD8, 0x48, false}},
    Entry{SDL_SCANCODE_KP_9, {VK_NUMPAD9, 0x49, false}},
    Entry{SDL_SCANCODE_MINUS, {VK_OEM_MINUS, 0x0C, false}},
    Entry{SDL_SCANCODE_EQUALS, {VK_OEM_PLUS, 0x0D, false}},
    Entry{SDL_SCANCODE_LEFTBRACKET, {VK_OEM_4, 0x1A, false}},
    Entry{SDL_SCANCODE_RIGHTBRACKET, {VK_OEM_6, 0x1B, false}},
    Entry{SDL_SCANCODE_SEMICOLON, {VK_OEM_1, 0x27, false}},
    Entry{SDL_SCANCODE_APOSTROPHE, {VK_OEM_7, 0x28, false}},
    Entry{SDL_SCANCODE_GRAVE, {VK_OEM_3, 0x29, false}},
    Entry{SDL_SCANCODE_BACKSLASH, {VK_OEM_5, 0x2B, false}},
    Entry{SDL_SCANCODE_NONUSBACKSLASH, {VK_OEM_102, 0x56, false}},
    Entry{SDL_SCANCODE_COMMA, {VK_OEM_COMMA, 0x33, false}},
    Entry{SDL_SCANCODE_PERIOD, {VK_OEM_PERIOD, 0x34, false}},
    Entry{SDL_SCANCODE_SLASH, {VK_OEM_2, 0x35, false}},
};

// Scan codes of the letter keys in SDL's (USB) order A..Z, and of the digit row 1..9, 0.
constexpr std::array<UINT, 26> kLetterScanCodes = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                                   0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                                   0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
// Ordered 1..9 then 0, matching SDL where SDL_SCANCODE_0 follows SDL_SCANCODE_9, so the scancode
// offset indexes this table directly.
constexpr std::array<UINT, 10> kDigitScanCodes = {0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B};

// The F1..F12 scan codes are not contiguous after F10.
constexpr std::array<UINT, 12> kFunctionScanCodes = {0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40,
                                                     0x41, 0x42, 0x43, 0x44, 0x57, 0x58};

} // namespace

// The extended flag keeps its default false for every computed key; only the table lookup can
// return an extended key.
KeyCode TranslateKey(const SDL_Keysym& key) {
    const SDL_Scancode sc = key.scancode;
    KeyCode result;
    // Relies on SDL_SCANCODE_A..Z being contiguous: SDL_SCANCODE_Y is offset 24, giving
    // kLetterScanCodes[24] and virtual key 'A' + 24, which is 'Y'.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
        result.scanCode = kLetterScanCodes[sc - SDL_SCANCODE_A];
        result.virtualKey = 'A' + (sc - SDL_SCANCODE_A);
    } else if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_0) {
        const int index = sc - SDL_SCANCODE_1;
        result.scanCode = kDigitScanCodes[index];
        // The last offset, 9, is the 0 key, whose virtual key is '0' rather than '1' + 9.
        result.virtualKey = index == 9 ? '0' : '1' + index;
    } else if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) {
        result.scanCode = kFunctionScanCodes[sc - SDL_SCANCODE_F1];
        // VK_F1..VK_F12 are consecutive, so the same offset carries over; only the scan codes need
        // the table.
        result.virtualKey = VK_F1 + (sc - SDL_SCANCODE_F1);
    } else if (sc >= SDL_SCANCODE_F13 && sc <= SDL_SCANCODE_F24) {
        // F13..F24 have consecutive scan codes from 0x64: F15 is offset 2, giving scan code 0x66
        // and virtual key VK_F13 + 2.
        result.scanCode = 0x64 + (sc - SDL_SCANCODE_F13);
        result.virtualKey = VK_F13 + (sc - SDL_SCANCODE_F13);
    } else {
        // Linear search over the table; the first entry with this scancode is returned whole,
        // including its extended flag.
        for (const Entry& entry : kFixedKeys) {
            if (entry.sdl == sc) return entry.key;
        }
        // A zero virtual key tells the caller the key has no counterpart, as for any scancode
        // outside the ranges and the table.
        return {};
    }
    // Letters follow the layout: the key labelled 'Z' on a German keyboard sends 'Z'.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) result.virtualKey = 'A' + (key.sym - SDLK_a);
    // Only letters, digits and function keys get here; any of them whose symbol is a..z takes that
    // letter as virtual key, so SDL_SCANCODE_Y on a German layout reports 'Z' with the scan code
    // of the Y position.
    return result;
}

} // namespace platform::sdl
