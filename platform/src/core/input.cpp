// Input: raw events from a backend or a test become mouse and keyboard messages when the loop reads
// them, routed by capture, position and focus; keyboard state; double clicks; mouse tracking.
#include "platform/input.h"

#include "core/window_manager.h"
#include "internal/cursor_shape.h"
#include "platform/clock.h"
#include "win/keys.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

using namespace platform::core;

namespace {

// Two presses of the same button on the same window within this many milliseconds, and within the
// slop on each axis, make a double click.
constexpr UINT kDoubleClickMs = 500;
constexpr int kDoubleClickSlop = 2; // half the double-click rectangle
constexpr DWORD kDefaultHoverMs = 400;

// Bit 0x80 of a key-state byte means the key is down. Bit 1 is the toggle, which flips on each
// fresh press.
bool Down(BYTE state) {
    return state & 0x80;
}

// Builds the MK_ flags from the key state as it stands now, after the event being converted has
// already updated it.
WPARAM MouseKeyFlags() {
    const BYTE* keys = State().keyState;
    WPARAM flags = 0;
    if (Down(keys[VK_LBUTTON])) flags |= MK_LBUTTON;
    if (Down(keys[VK_RBUTTON])) flags |= MK_RBUTTON;
    if (Down(keys[VK_MBUTTON])) flags |= MK_MBUTTON;
    if (Down(keys[VK_SHIFT])) flags |= MK_SHIFT;
    if (Down(keys[VK_CONTROL])) flags |= MK_CONTROL;
    return flags;
}

// Each coordinate is truncated to 16 bits, so an x of -5 becomes 0xFFFB in the low word.
LPARAM PointParam(POINT p) {
    return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}

// Stamps the message with the clock time and with the cursorPos the caller has already updated. It
// then appends the message to the converted-input queue that ProcessInput reads.
void Queue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowManager& state = State();
    MSG msg{hwnd, message, wParam, lParam, static_cast<DWORD>(platform::NowMs()), state.cursorPos};
    state.inputMessages.push_back(msg);
}

struct MouseTarget {
    HWND hwnd = nullptr;
    LRESULT hit = HTNOWHERE;
};

// Capture wins over position: the captured window gets every mouse event as client input, with no
// hit test. Otherwise, a window under a disabled top-level gets HTERROR, and any other window
// answers WM_NCHITTEST itself.
MouseTarget Route(POINT screen) {
    WindowManager& state = State();
    if (state.capture && Find(state.capture)) return {state.capture, HTCLIENT};
    const HWND hwnd = WindowFromPoint(screen);
    if (!hwnd) return {};
    Window* w = Find(hwnd);
    if (!w) return {};
    if (Window* top = TopLevelOf(w); top && (top->style & WS_DISABLED)) return {hwnd, HTERROR};
    return {hwnd, Send(hwnd, WM_NCHITTEST, 0, PointParam(screen))};
}

// Ends leave tracking once the pointer is no longer in the tracked part of the tracked window. An
// empty target, as a Leave event passes, always counts as outside. Tracking is cleared before
// queuing, so only one leave message is queued.
void CheckLeave(const MouseTarget& target) {
    WindowManager& state = State();
    if (!state.leaveTracked) return;
    // For non-client tracking, any hit code other than HTCLIENT on that window counts as inside.
    const bool inside = target.hwnd == state.leaveTracked &&
                        (state.leaveTrackedNonClient ? target.hit != HTCLIENT : target.hit == HTCLIENT);
    if (inside) return;
    const HWND left = state.leaveTracked;
    const bool nonClient = state.leaveTrackedNonClient;
    state.leaveTracked = nullptr;
    if (Find(left)) Queue(left, nonClient ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
}

// Client-area messages carry the key flags and a client point; non-client ones the hit code and a
// screen point.
void QueueMouseMessage(const MouseTarget& target, UINT clientMessage, UINT nonClientMessage, POINT screen) {
    if (target.hit == HTCLIENT) {
        POINT p = screen;
        ScreenToClient(target.hwnd, &p);
        Queue(target.hwnd, clientMessage, MouseKeyFlags(), PointParam(p));
    } else {
        Queue(target.hwnd, nonClientMessage, static_cast<WPARAM>(target.hit), PointParam(screen));
    }
}

// WM_SETCURSOR is skipped while any window holds capture. Its lParam packs the hit code in the low
// word and the triggering mouse message in the high word.
void SendSetCursor(const MouseTarget& target, UINT mouseMessage) {
    if (State().capture || !target.hwnd) return;
    Send(target.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(target.hwnd),
         MAKELPARAM(static_cast<WORD>(target.hit), static_cast<WORD>(mouseMessage)));
}

void ConvertMove(const InputEvent& e) {
    WindowManager& state = State();
    state.cursorPos = e.point;
    const MouseTarget target = Route(e.point);
    CheckLeave(target);
    // The hover deadline restarts only when the pointer strays more than 2 pixels from where it
    // last restarted, so small jitter does not push WM_MOUSEHOVER back.
    if (state.hoverTracked &&
        (std::abs(e.point.x - state.hoverPoint.x) > 2 || std::abs(e.point.y - state.hoverPoint.y) > 2)) {
        state.hoverPoint = e.point;
        state.hoverDue = platform::NowMs() + state.hoverTime;
    }
    if (!target.hwnd) return;
    SendSetCursor(target, WM_MOUSEMOVE);
    // WM_SETCURSOR was sent synchronously and may have destroyed the window, so the window is
    // looked up again.
    if (!Find(target.hwnd) || target.hit == HTERROR) return;
    QueueMouseMessage(target, WM_MOUSEMOVE, WM_NCMOUSEMOVE, e.point);
}

void ConvertButton(const InputEvent& e) {
    WindowManager& state = State();
    static constexpr UINT kVk[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
    static constexpr UINT kDown[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    static constexpr UINT kNcDown[3] = {WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN};
    // e.button indexes all three tables: 0 for left, 1 for right, 2 for middle.
    const UINT vk = kVk[e.button];
    state.cursorPos = e.point;
    if (e.down) {
        // The toggle bit flips only on a transition from up to down, the same rule SetKey keeps.
        if (!Down(state.keyState[vk])) state.keyState[vk] ^= 1;
        state.keyState[vk] |= 0x80;
    } else {
        state.keyState[vk] &= static_cast<BYTE>(~0x80);
    }
    // For mouse buttons only this one entry of the async state is copied, whereas ConvertKey
    // copies the whole array.
    state.asyncKeyState[vk] = state.keyState[vk];
    const MouseTarget target = Route(e.point);
    CheckLeave(target);
    if (!target.hwnd) return;
    const UINT downMessage = kDown[e.button];
    if (e.down) {
        SendSetCursor(target, downMessage);
        if (!Find(target.hwnd) || target.hit == HTERROR) return;
        Window* top = TopLevelOf(Find(target.hwnd));
        // A click on an inactive top-level asks the window through WM_MOUSEACTIVATE, unless
        // capture is held or the top-level has WS_EX_NOACTIVATE. The two "eat" answers drop the
        // click, after activating in the MA_ACTIVATEANDEAT case.
        if (top && top->handle != state.active && !state.capture && !(top->exStyle & WS_EX_NOACTIVATE)) {
            const LRESULT how =
                Send(target.hwnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top->handle),
                     MAKELPARAM(static_cast<WORD>(target.hit), static_cast<WORD>(downMessage)));
            if (how == MA_ACTIVATE || how == MA_ACTIVATEANDEAT) Activate(top->handle, WA_CLICKACTIVE);
            if (how == MA_ACTIVATEANDEAT || how == MA_NOACTIVATEANDEAT) return;
            // Activation sends messages that may destroy the clicked window.
            if (!Find(target.hwnd)) return;
        }
    } else if (target.hit == HTERROR) {
        return;
    }
    Window* w = Find(target.hwnd);
    if (!w) return;
    const bool client = target.hit == HTCLIENT;
    UINT message = client ? downMessage : kNcDown[e.button];
    if (!e.down) message += 1; // the button-up message follows the button-down one
    if (e.down) {
        const std::uint64_t now = platform::NowMs();
        // Non-client clicks can always become double clicks; client clicks only when the window
        // class has CS_DBLCLKS.
        const bool classWants = !client || (w->windowClass && (w->windowClass->style & CS_DBLCLKS));
        // Example: a left click at (100,100) at t=1000, then another at (102,99) at t=1400 on the
        // same window, is a double click. A second click at (103,100) is not, because 3 exceeds
        // the slop of 2.
        const bool isDouble = classWants && state.lastClickWindow == target.hwnd &&
                              state.lastClickButton == e.button &&
                              now - state.lastClickTime <= kDoubleClickMs &&
                              std::abs(e.point.x - state.lastClickPoint.x) <= kDoubleClickSlop &&
                              std::abs(e.point.y - state.lastClickPoint.y) <= kDoubleClickSlop;
        if (isDouble) {
            message += 2; // the double-click message follows the button-up one
            // Clearing the last click makes a quick third click a single click again rather than a
            // second double click.
            state.lastClickWindow = nullptr;
        } else {
            state.lastClickWindow = target.hwnd;
            state.lastClickButton = e.button;
            state.lastClickTime = now;
            state.lastClickPoint = e.point;
        }
    }
    // The message is already chosen for the client or non-client case, so it is passed as both.
    QueueMouseMessage(target, message, message, e.point);
}

void ConvertWheel(const InputEvent& e) {
    WindowManager& state = State();
    state.cursorPos = e.point;
    const MouseTarget target = Route(e.point);
    if (!target.hwnd || target.hit == HTERROR) return;
    // The wheel delta becomes a signed 16-bit value in the high word of wParam, with the key flags
    // in the low word. The point stays in screen coordinates.
    Queue(target.hwnd, e.horizontal ? WM_MOUSEHWHEEL : WM_MOUSEWHEEL,
          MAKEWPARAM(static_cast<WORD>(MouseKeyFlags()), static_cast<WORD>(static_cast<SHORT>(e.wheelDelta))),
          PointParam(e.point));
}

// Maps sided modifier codes to the generic codes that key messages carry in wParam.
UINT GenericKey(UINT vk) {
    switch (vk) {
    case VK_LSHIFT:
    case VK_RSHIFT:
        return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
        return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
        return VK_MENU;
    default:
        return vk;
    }
}

// The side a generic modifier stands for, when a caller names only the generic key.
UINT SidedKey(UINT vk, bool extended) {
    // The extended flag does not tell the two Shift keys apart, so a generic Shift is taken as the
    // left one. Ctrl and Alt use the flag to pick the right side.
    switch (vk) {
    case VK_SHIFT:
        return VK_LSHIFT;
    case VK_CONTROL:
        return extended ? VK_RCONTROL : VK_LCONTROL;
    case VK_MENU:
        return extended ? VK_RMENU : VK_LMENU;
    default:
        return vk;
    }
}

// The toggle bit flips only when the key goes from up to down, so auto-repeat downs leave it
// alone.
void SetKey(BYTE* keys, UINT vk, bool down) {
    if (down) {
        if (!Down(keys[vk])) keys[vk] ^= 1;
        keys[vk] |= 0x80;
    } else {
        keys[vk] &= static_cast<BYTE>(~0x80);
    }
}

void ConvertKey(const InputEvent& e) {
    WindowManager& state = State();
    BYTE* keys = state.keyState;
    // Only the low byte is kept, so the value always indexes within the 256-entry state arrays.
    const UINT vk = e.virtualKey & 0xFF;
    const UINT generic = GenericKey(vk);
    // Read before the update, so a down event on a key that is already down gets KF_REPEAT.
    const bool wasDown = Down(keys[generic]);
    if (generic == VK_SHIFT || generic == VK_CONTROL || generic == VK_MENU) {
        // Both sides are tracked; the generic key is down while either side is.
        SetKey(keys, generic != vk ? vk : SidedKey(vk, e.extended), e.down);
        // Relies on each right-side code being the left code plus one. Example: releasing right
        // Shift while left Shift is held leaves VK_SHIFT down.
        const UINT left = generic == VK_SHIFT ? VK_LSHIFT : generic == VK_CONTROL ? VK_LCONTROL : VK_LMENU;
        SetKey(keys, generic, Down(keys[left]) || Down(keys[left + 1]));
    } else {
        SetKey(keys, vk, e.down);
    }
    // After each key event the async state mirrors the whole keyboard state.
    std::copy(std::begin(state.keyState), std::end(state.keyState), std::begin(state.asyncKeyState));

    const bool alt = Down(keys[VK_MENU]);
    const bool control = Down(keys[VK_CONTROL]);
    // Packs a repeat count of 1 in the low word and the scan code in bits 16–23. The KF_ flags are
    // shifted into the high word. KF_UP goes through an unsigned 32-bit value because 0x8000 << 16
    // does not fit a signed int.
    LPARAM lParam = 1 | (static_cast<LPARAM>(e.scanCode & 0xFF) << 16);
    if (e.extended) lParam |= static_cast<LPARAM>(KF_EXTENDED) << 16;
    if (alt) lParam |= static_cast<LPARAM>(KF_ALTDOWN) << 16;
    if (wasDown) lParam |= static_cast<LPARAM>(KF_REPEAT) << 16;
    if (!e.down) lParam |= static_cast<LPARAM>(static_cast<std::uint32_t>(KF_UP) << 16);

    HWND target = state.focus;
    // Alt without Ctrl, F10, or Alt itself without Ctrl makes a system key. When there is no live
    // focus window, the active window gets the key, always as a system key.
    bool system = (alt && !control) || generic == VK_F10 || (generic == VK_MENU && !control);
    if (!target || !Find(target)) {
        target = state.active;
        system = true;
    }
    if (!target || !Find(target)) return;
    const UINT message = system ? (e.down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (e.down ? WM_KEYDOWN : WM_KEYUP);
    // wParam carries the generic code, so a right-Ctrl press arrives as VK_CONTROL.
    Queue(target, message, generic, lParam);
}

void Convert(const InputEvent& e) {
    switch (e.kind) {
    case InputEvent::Kind::Move:
        ConvertMove(e);
        break;
    case InputEvent::Kind::Button:
        ConvertButton(e);
        break;
    case InputEvent::Kind::Wheel:
        ConvertWheel(e);
        break;
    case InputEvent::Kind::Key:
        ConvertKey(e);
        break;
    case InputEvent::Kind::Leave:
        // An empty target counts as outside every window, so any leave tracking ends here.
        CheckLeave({});
        break;
    }
}

// US keyboard layout: the character of a key, unshifted and shifted.
struct KeyChars {
    char16_t plain, shifted;
};

KeyChars CharsOf(UINT vk) {
    // Letter keys share their codes with uppercase ASCII, so adding 32 gives the lowercase letter:
    // 'A' becomes 'a'.
    if (vk >= 'A' && vk <= 'Z') return {static_cast<char16_t>(vk + 32), static_cast<char16_t>(vk)};
    if (vk >= '0' && vk <= '9') {
        // Indexed by digit: key '2' gives index 2, which is '@'.
        static constexpr char16_t kShiftedDigits[] = u")!@#$%^&*(";
        return {static_cast<char16_t>(vk), kShiftedDigits[vk - '0']};
    }
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) {
        const char16_t digit = static_cast<char16_t>(u'0' + (vk - VK_NUMPAD0));
        return {digit, digit};
    }
    switch (vk) {
    case VK_SPACE:
        return {u' ', u' '};
    case VK_RETURN:
        return {u'\r', u'\r'};
    case VK_BACK:
        return {u'\b', u'\b'};
    case VK_TAB:
        return {u'\t', u'\t'};
    case VK_ESCAPE:
        return {0x1B, 0x1B};
    case VK_MULTIPLY:
        return {u'*', u'*'};
    case VK_ADD:
        return {u'+', u'+'};
    case VK_SUBTRACT:
        return {u'-', u'-'};
    case VK_DECIMAL:
        return {u'.', u'.'};
    case VK_DIVIDE:
        return {u'/', u'/'};
    case VK_OEM_1:
        return {u';', u':'};
    case VK_OEM_PLUS:
        return {u'=', u'+'};
    case VK_OEM_COMMA:
        return {u',', u'<'};
    case VK_OEM_MINUS:
        return {u'-', u'_'};
    case VK_OEM_PERIOD:
        return {u'.', u'>'};
    case VK_OEM_2:
        return {u'/', u'?'};
    case VK_OEM_3:
        return {u'`', u'~'};
    case VK_OEM_4:
        return {u'[', u'{'};
    case VK_OEM_5:
        return {u'\\', u'|'};
    case VK_OEM_6:
        return {u']', u'}'};
    case VK_OEM_7:
        return {u'\'', u'"'};
    default:
        return {0, 0};
    }
}

// Counts MessageBeep calls so BeepCount can report them.
int& Beeps() {
    static int beeps = 0;
    return beeps;
}

} // namespace

namespace platform::core {

// Scans the converted messages first. When none matches, it converts one raw event at a time and
// scans again, so raw events convert lazily and in order. A filtered read may convert and leave
// behind messages that do not match. It returns false only once the raw queue is empty.
bool ProcessInput(HWND filter, UINT min, UINT max, bool remove, MSG& out) {
    WindowManager& state = State();
    auto matches = [&](const MSG& m) {
        // Messages for descendants of the filter window also match.
        const bool window = !filter || m.hwnd == filter || IsChild(filter, m.hwnd);
        const bool range = (min == 0 && max == 0) || (m.message >= min && m.message <= max);
        return window && range;
    };
    for (;;) {
        for (auto it = state.inputMessages.begin(); it != state.inputMessages.end(); ++it) {
            if (!matches(*it)) continue;
            out = *it;
            // The iterator is erased only just before returning, so it is never used after being
            // invalidated.
            if (remove) state.inputMessages.erase(it);
            return true;
        }
        if (state.input.empty()) return false;
        const InputEvent e = state.input.front();
        state.input.pop_front();
        Convert(e);
    }
}

// Hover fires once: tracking clears as it fires, and the message carries the cursor position in
// the window's client coordinates.
void CheckHover() {
    WindowManager& state = State();
    if (!state.hoverTracked || platform::NowMs() < state.hoverDue) return;
    const HWND hwnd = state.hoverTracked;
    state.hoverTracked = nullptr;
    if (!Find(hwnd)) return;
    POINT p = state.cursorPos;
    ScreenToClient(hwnd, &p);
    Queue(hwnd, WM_MOUSEHOVER, MouseKeyFlags(), PointParam(p));
}

// Drops queued input messages for the window and clears any leave, hover or last-click state that
// names it.
void ForgetWindowInput(HWND hwnd) {
    WindowManager& state = State();
    std::erase_if(state.inputMessages, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
    if (state.leaveTracked == hwnd) state.leaveTracked = nullptr;
    if (state.hoverTracked == hwnd) state.hoverTracked = nullptr;
    if (state.lastClickWindow == hwnd) state.lastClickWindow = nullptr;
}

} // namespace platform::core

namespace platform {

namespace input {
namespace {
// Raw events wait here until a message read converts them in ProcessInput. Cursor position and key
// state change only at that point, except through SetCursorPos.
void Push(const InputEvent& e) {
    State().input.push_back(e);
}
} // namespace

void MouseMove(POINT screen) {
    Push({InputEvent::Kind::Move, screen});
}

void MouseButton(Button button, bool down, POINT screen) {
    InputEvent e{InputEvent::Kind::Button, screen};
    e.button = static_cast<int>(button);
    e.down = down;
    Push(e);
}

void MouseWheel(int delta, bool horizontal, POINT screen) {
    InputEvent e{InputEvent::Kind::Wheel, screen};
    e.wheelDelta = delta;
    e.horizontal = horizontal;
    Push(e);
}

void MouseLeftScreen() {
    Push({InputEvent::Kind::Leave});
}

void Key(UINT virtualKey, UINT scanCode, bool extended, bool down) {
    InputEvent e{InputEvent::Kind::Key};
    e.virtualKey = virtualKey;
    e.scanCode = scanCode;
    e.extended = extended;
    e.down = down;
    Push(e);
}

// Scans virtual keys upward and takes the first match. The numpad block 0x60–0x6F is skipped, so
// '+' yields VK_OEM_PLUS with shift set, not VK_ADD.
bool KeyForCharacter(char16_t c, UINT& virtualKey, bool& shift) {
    for (UINT vk = 1; vk < 256; ++vk) {
        // The numeric pad types some of the same characters but means other things to programs.
        if (vk >= VK_NUMPAD0 && vk <= VK_DIVIDE) continue;
        const KeyChars chars = CharsOf(vk);
        if (c != chars.plain && c != chars.shifted) continue;
        virtualKey = vk;
        // When both characters are equal, as for space, c equals plain and shift stays false.
        shift = c != chars.plain;
        return true;
    }
    return false;
}

// Returns 0 for keys not in the table. Generic and sided Ctrl and Alt share one code, and each
// numpad digit shares its code with a navigation key.
UINT ScanCodeOf(UINT vk) {
    static const std::unordered_map<UINT, UINT> codes = {
        {VK_ESCAPE, 0x01},   {'1', 0x02},          {'2', 0x03},           {'3', 0x04},
        {'4', 0x05},         {'5', 0x06},          {'6', 0x07},           {'7', 0x08},
        {'8', 0x09},         {'9', 0x0A},          {'0', 0x0B},           {VK_OEM_MINUS, 0x0C},
        {VK_OEM_PLUS, 0x0D}, {VK_BACK, 0x0E},      {VK_TAB, 0x0F},        {'Q', 0x10},
        {'W', 0x11},         {'E', 0x12},          {'R', 0x13},           {'T', 0x14},
        {'Y', 0x15},         {'U', 0x16},          {'I', 0x17},           {'O', 0x18},
        {'P', 0x19},         {VK_OEM_4, 0x1A},     {VK_OEM_6, 0x1B},      {VK_RETURN, 0x1C},
        {VK_CONTROL, 0x1D},  {VK_LCONTROL, 0x1D},  {VK_RCONTROL, 0x1D},   {'A', 0x1E},
        {'S', 0x1F},         {'D', 0x20},          {'F', 0x21},           {'G', 0x22},
        {'H', 0x23},         {'J', 0x24},          {'K', 0x25},           {'L', 0x26},
        {VK_OEM_1, 0x27},    {VK_OEM_7, 0x28},     {VK_OEM_3, 0x29},      {VK_SHIFT, 0x2A},
        {VK_LSHIFT, 0x2A},   {VK_OEM_5, 0x2B},     {'Z', 0x2C},           {'X', 0x2D},
        {'C', 0x2E},         {'V', 0x2F},          {'B', 0x30},           {'N', 0x31},
        {'M', 0x32},         {VK_OEM_COMMA, 0x33}, {VK_OEM_PERIOD, 0x34}, {VK_OEM_2, 0x35},
        {VK_RSHIFT, 0x36},   {VK_MULTIPLY, 0x37},  {VK_MENU, 0x38},       {VK_LMENU, 0x38},
        {VK_RMENU, 0x38},    {VK_SPACE, 0x39},     {VK_CAPITAL, 0x3A},    {VK_F1, 0x3B},
        {VK_F2, 0x3C},       {VK_F3, 0x3D},        {VK_F4, 0x3E},         {VK_F5, 0x3F},
        {VK_F6, 0x40},       {VK_F7, 0x41},        {VK_F8, 0x42},         {VK_F9, 0x43},
        {VK_F10, 0x44},      {VK_NUMLOCK, 0x45},   {VK_SCROLL, 0x46},     {VK_NUMPAD7, 0x47},
        {VK_HOME, 0x47},     {VK_NUMPAD8, 0x48},   {VK_UP, 0x48},         {VK_NUMPAD9, 0x49},
        {VK_PRIOR, 0x49},    {VK_SUBTRACT, 0x4A},  {VK_NUMPAD4, 0x4B},    {VK_LEFT, 0x4B},
        {VK_NUMPAD5, 0x4C},  {VK_CLEAR, 0x4C},     {VK_NUMPAD6, 0x4D},    {VK_RIGHT, 0x4D},
        {VK_ADD, 0x4E},      {VK_NUMPAD1, 0x4F},   {VK_END, 0x4F},        {VK_NUMPAD2, 0x50},
        {VK_DOWN, 0x50},     {VK_NUMPAD3, 0x51},   {VK_NEXT, 0x51},       {VK_NUMPAD0, 0x52},
        {VK_INSERT, 0x52},   {VK_DECIMAL, 0x53},   {VK_DELETE, 0x53},     {VK_OEM_102, 0x56},
        {VK_F11, 0x57},      {VK_F12, 0x58},       {VK_DIVIDE, 0x35},     {VK_LWIN, 0x5B},
        {VK_RWIN, 0x5C},     {VK_APPS, 0x5D},
    };
    const auto it = codes.find(vk);
    return it == codes.end() ? 0 : it->second;
}

void CloseRequested(HWND topLevel) {
    // Posted rather than sent, so WM_CLOSE reaches the window through the message loop.
    PostMessageW(topLevel, WM_CLOSE, 0, 0);
}

void WindowMovedByUser(HWND topLevel, const RECT& r) {
    SetWindowPos(topLevel, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowExposed(HWND topLevel) {
    Window* w = Find(topLevel);
    if (!w || !w->IsTopLevel() || !w->backing) return;
    // The damage rectangle covers the whole window in window-relative coordinates. Only top-levels
    // with a backing are marked.
    w->damage = {0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    w->damaged = true;
}

void ApplicationFocusChanged(HWND topLevel, bool focused) {
    WindowManager& state = State();
    if (focused) {
        // Activation changes only when it differs from the current active window, so repeated
        // notices do not activate again.
        if (Find(topLevel) && state.active != topLevel) Activate(topLevel, WA_ACTIVE);
    } else if (state.active == topLevel) {
        Activate(nullptr, WA_INACTIVE);
    }
}

int BeepCount() {
    return Beeps();
}

} // namespace input
} // namespace platform

BOOL MessageBeep(UINT) {
    // Only counts the beep; the beep type is ignored.
    ++Beeps();
    return TRUE;
}

SHORT GetKeyState(int vk) {
    if (vk < 0 || vk > 255) return 0;
    const BYTE s = State().keyState[vk];
    // Sets 0x8000 for down and the low bit for the toggle. A down key gives a negative SHORT, so
    // callers can test for a value below zero.
    return static_cast<SHORT>((Down(s) ? 0x8000 : 0) | (s & 1));
}

SHORT GetAsyncKeyState(int vk) {
    if (vk < 0 || vk > 255) return 0;
    // Reports only the down bit, never the toggle.
    return static_cast<SHORT>(Down(State().asyncKeyState[vk]) ? 0x8000 : 0);
}

BOOL GetKeyboardState(BYTE* out) {
    if (!out) return FALSE;
    std::copy(std::begin(State().keyState), std::end(State().keyState), out);
    return TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
    // Only key-down messages translate. The character is posted as WM_CHAR or WM_SYSCHAR, carrying
    // the original lParam.
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    const BYTE* keys = State().keyState;
    const UINT vk = static_cast<UINT>(msg->wParam);
    const bool shift = Down(keys[VK_SHIFT]);
    const bool control = Down(keys[VK_CONTROL]);
    const bool alt = Down(keys[VK_MENU]);
    const bool caps = keys[VK_CAPITAL] & 1;
    char16_t c = 0;
    // Ctrl together with Alt produces no character.
    if (control && alt) return FALSE;
    if (control) {
        // Ctrl with a letter gives control codes from 1 to 26: Ctrl+A is 1 and Ctrl+Z is 26.
        // Ctrl+[ gives escape.
        if (vk >= 'A' && vk <= 'Z')
            c = static_cast<char16_t>(vk - 'A' + 1);
        else if (vk == VK_RETURN)
            c = u'\n';
        else if (vk == VK_BACK)
            c = 0x7F;
        else if (vk == VK_OEM_4)
            c = 0x1B;
        else if (vk == VK_SPACE)
            c = u' ';
        else
            return FALSE;
    } else {
        const KeyChars chars = CharsOf(vk);
        // Caps Lock inverts Shift for letters only: Shift with Caps on A gives 'a', while Caps
        // alone on key '1' still gives '1'.
        const bool upper = (vk >= 'A' && vk <= 'Z') ? (shift != caps) : shift;
        c = upper ? chars.shifted : chars.plain;
    }
    if (!c) return FALSE;
    PostMessageW(msg->hwnd, msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR, c, msg->lParam);
    return TRUE;
}

BOOL GetCursorPos(LPPOINT point) {
    if (!point) return FALSE;
    *point = State().cursorPos;
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    // Queues a move event and also sets the position at once, so GetCursorPos sees the new
    // position before the event is converted.
    platform::input::MouseMove({x, y});
    State().cursorPos = {x, y};
    return TRUE;
}

HCURSOR SetCursor(HCURSOR cursor) {
    WindowManager& state = State();
    const HCURSOR previous = state.cursor;
    state.cursor = cursor;
    // A null cursor hides the pointer through the backend.
    platform::GetBackend().SetCursorShape(cursor ? platform::internal::CursorShapeOf(cursor)
                                                 : platform::CursorShape::Hidden);
    return previous;
}

HCURSOR GetCursor() {
    return State().cursor;
}

UINT GetDoubleClickTime() {
    return kDoubleClickMs;
}

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT request) {
    // Requests with a cbSize smaller than the structure are rejected.
    if (!request || request->cbSize < sizeof(TRACKMOUSEEVENT)) return FALSE;
    WindowManager& state = State();
    // A query overwrites the flags and reports the leave-tracked window in preference to the
    // hover-tracked one.
    if (request->dwFlags & TME_QUERY) {
        request->dwFlags = 0;
        request->hwndTrack = state.leaveTracked ? state.leaveTracked : state.hoverTracked;
        if (state.leaveTracked)
            request->dwFlags |= TME_LEAVE | (state.leaveTrackedNonClient ? TME_NONCLIENT : 0);
        if (state.hoverTracked) request->dwFlags |= TME_HOVER;
        request->dwHoverTime = state.hoverTime;
        return TRUE;
    }
    const HWND hwnd = request->hwndTrack;
    if (!Find(hwnd)) return FALSE;
    if (request->dwFlags & TME_CANCEL) {
        // Cancelling clears tracking only where it belongs to hwnd.
        if ((request->dwFlags & TME_LEAVE) && state.leaveTracked == hwnd) state.leaveTracked = nullptr;
        if ((request->dwFlags & TME_HOVER) && state.hoverTracked == hwnd) state.hoverTracked = nullptr;
        return TRUE;
    }
    if (request->dwFlags & TME_LEAVE) {
        const bool nonClient = request->dwFlags & TME_NONCLIENT;
        const HWND under = WindowFromPoint(state.cursorPos);
        // The window is hit-tested only when the cursor is over that very window.
        const LRESULT hit =
            under == hwnd ? Send(hwnd, WM_NCHITTEST, 0, PointParam(state.cursorPos)) : HTNOWHERE;
        const bool inside = under == hwnd && (nonClient ? hit != HTCLIENT : hit == HTCLIENT);
        if (inside) {
            state.leaveTracked = hwnd;
            state.leaveTrackedNonClient = nonClient;
        } else {
            // Already outside: the leave message comes at once.
            Queue(hwnd, nonClient ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
        }
    }
    if (request->dwFlags & TME_HOVER) {
        state.hoverTracked = hwnd;
        // HOVER_DEFAULT resolves to kDefaultHoverMs, which is 400 ms.
        state.hoverTime = request->dwHoverTime == HOVER_DEFAULT ? kDefaultHoverMs : request->dwHoverTime;
        state.hoverDue = platform::NowMs() + state.hoverTime;
        state.hoverPoint = state.cursorPos;
    }
    return TRUE;
}
