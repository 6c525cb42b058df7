// Keyboard focus, activation of top-level windows and mouse capture.
#include "core/window_manager.h"

using namespace platform::core;

namespace {

// Walks up the parent chain from the focus, including the focus itself, until the desktop or a
// missing window. A null focus gives false.
bool FocusInside(HWND focus, HWND top) {
    for (Window* w = Find(focus); w && !w->isDesktop; w = Find(w->parent))
        if (w->handle == top) return true;
    return false;
}

// state.focus changes before WM_KILLFOCUS, so that handler already sees the new focus. WM_SETFOCUS
// is sent only if the kill-focus handler did not move the focus elsewhere. Each message carries
// the other window's handle.
void MoveFocus(HWND hwnd) {
    WindowManager& state = State();
    const HWND previous = state.focus;
    if (previous == hwnd) return;
    state.focus = hwnd;
    if (previous && Find(previous)) Send(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    if (hwnd && state.focus == hwnd && Find(hwnd))
        Send(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
}

// Only visible, enabled top-level windows without WS_EX_NOACTIVATE can be activated.
bool CanActivate(const Window& w) {
    return w.IsTopLevel() && (w.style & WS_VISIBLE) && !(w.style & WS_DISABLED) &&
           !(w.exStyle & WS_EX_NOACTIVATE);
}

// The desktop's children are ordered front first. A non-topmost window goes after the leading run
// of topmost windows, so raising B in [T1, T2, A, B] gives [T1, T2, B, A].
void RaiseToTop(Window& w) {
    Window* desktop = Desktop();
    auto& order = desktop->children;
    if (!order.empty() && order.front() == w.handle) return;
    std::erase(order, w.handle);
    auto pos = order.begin();
    if (!(w.exStyle & WS_EX_TOPMOST))
        while (pos != order.end() && Find(*pos) && (Find(*pos)->exStyle & WS_EX_TOPMOST)) ++pos;
    order.insert(pos, w.handle);
    if (w.style & WS_VISIBLE) platform::GetBackend().WindowRaised(w.handle);
}

} // namespace

namespace platform::core {

// Returns whether hwnd ended up active; a null handle deactivates every window. The old window
// hears of its deactivation first, with the minimized flag in the high word.
bool Activate(HWND hwnd, UINT how) {
    WindowManager& state = State();
    if (hwnd == state.active) return true;
    Window* w = Find(hwnd);
    if (hwnd && (!w || !w->IsTopLevel())) return false;
    DispatchScope scope;
    const HWND previous = state.active;
    if (previous && Find(previous)) {
        Send(previous, WM_NCACTIVATE, FALSE, reinterpret_cast<LPARAM>(hwnd));
        Send(previous, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(previous) ? 1 : 0),
             reinterpret_cast<LPARAM>(hwnd));
    }
    // The old window's handlers may have destroyed the target; state.active then stays as it was.
    if (hwnd && !Find(hwnd)) return false;
    state.active = hwnd;
    if (!hwnd) {
        MoveFocus(nullptr);
        return true;
    }
    RaiseToTop(*Find(hwnd));
    Send(hwnd, WM_NCACTIVATE, TRUE, reinterpret_cast<LPARAM>(previous));
    Send(hwnd, WM_ACTIVATE, MAKEWPARAM(static_cast<WORD>(how), IsIconic(hwnd) ? 1 : 0),
         reinterpret_cast<LPARAM>(previous));
    // WM_ACTIVATE handlers may activate another window or set the focus themselves. The focus
    // moves to the window only if it is still active and the focus is not already inside it, so a
    // dialog that focused its own edit control keeps that focus.
    if (state.active == hwnd && Find(hwnd) && !FocusInside(state.focus, hwnd)) MoveFocus(hwnd);
    return state.active == hwnd;
}

// The owner is preferred. Next comes the frontmost window that can be activated, skipping the
// leaving window and any window being destroyed. Failing both, nothing is active.
void ActivateOtherWindow(HWND leaving) {
    Window* w = Find(leaving);
    Window* owner = w ? Find(w->owner) : nullptr;
    if (owner && CanActivate(*owner)) {
        Activate(owner->handle, WA_ACTIVE);
        return;
    }
    for (HWND h : Desktop()->children) {
        Window* c = Find(h);
        if (h != leaving && c && CanActivate(*c) && !c->destroying) {
            Activate(h, WA_ACTIVE);
            return;
        }
    }
    Activate(nullptr, WA_INACTIVE);
}

} // namespace platform::core

// Returns the earlier focus. Refuses the desktop, unknown handles and windows below a disabled or
// minimized ancestor, checked up to the first non-child. The top-level window must become active
// first.
HWND SetFocus(HWND hwnd) {
    WindowManager& state = State();
    const HWND previous = state.focus;
    DispatchScope scope;
    if (!hwnd) {
        MoveFocus(nullptr);
        return previous;
    }
    Window* w = Find(hwnd);
    if (!w || w->isDesktop) return nullptr;
    // A window inside a disabled or minimized ancestor cannot take the focus.
    for (Window* p = w; p && !p->isDesktop; p = Find(p->parent)) {
        if (p->style & (WS_DISABLED | WS_MINIMIZE)) return nullptr;
        if (!(p->style & WS_CHILD)) break;
    }
    Window* top = TopLevelOf(w);
    if (top && top->handle != state.active) {
        if (!Activate(top->handle, WA_ACTIVE) || !Find(hwnd)) return nullptr;
        if (state.active != top->handle) return nullptr;
    }
    // If activation already moved the focus to hwnd, the result is the focus from before the call
    // rather than hwnd itself.
    const HWND before = state.focus;
    MoveFocus(hwnd);
    return before == hwnd ? previous : before;
}

// Handles of windows that no longer exist are reported as null, as in the other getters.
HWND GetFocus() {
    const HWND focus = State().focus;
    return Find(focus) ? focus : nullptr;
}

// Returns the previous active window even if the activation fails.
HWND SetActiveWindow(HWND hwnd) {
    WindowManager& state = State();
    const HWND previous = state.active;
    Window* w = Find(hwnd);
    if (!w || !w->IsTopLevel()) return nullptr;
    Activate(hwnd, WA_ACTIVE);
    return previous;
}

HWND GetActiveWindow() {
    const HWND active = State().active;
    return Find(active) ? active : nullptr;
}

BOOL SetForegroundWindow(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    // Activation always goes to the top-level ancestor, so passing a child activates its top-level
    // window.
    return Activate(TopLevelOf(w)->handle, WA_ACTIVE) ? TRUE : FALSE;
}

HWND GetForegroundWindow() {
    return GetActiveWindow();
}

// A null handle releases capture. The new holder is recorded before the old holder receives
// WM_CAPTURECHANGED, which names the new holder.
HWND SetCapture(HWND hwnd) {
    WindowManager& state = State();
    const HWND previous = state.capture;
    if (!hwnd) {
        ReleaseCapture();
        return previous;
    }
    if (!Find(hwnd)) return nullptr;
    state.capture = hwnd;
    platform::GetBackend().SetMouseCapture(true);
    if (previous && previous != hwnd && Find(previous))
        Send(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    return previous;
}

BOOL ReleaseCapture() {
    WindowManager& state = State();
    const HWND previous = state.capture;
    // Releasing when nothing is captured succeeds and sends no message.
    if (!previous) return TRUE;
    state.capture = nullptr;
    platform::GetBackend().SetMouseCapture(false);
    if (Find(previous)) Send(previous, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() {
    const HWND capture = State().capture;
    return Find(capture) ? capture : nullptr;
}
