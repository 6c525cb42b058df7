// The scroll-bar calls. They address a scroll-bar control (SB_CTL) through its messages, so a
// subclassed control sees them too. Frame scroll bars of ordinary windows are not offered: those
// calls fail.
#include "win/scrollbar.h"
#include "win/user.h"

namespace {

// True only for SB_CTL on an existing window; SB_HORZ, SB_VERT and stale handles make every call
// below return 0 or FALSE.
bool IsControlBar(HWND hwnd, int bar) {
    return bar == SB_CTL && IsWindow(hwnd);
}

} // namespace

int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw) {
    // Returns the position the control reports after applying the info; redraw travels in wParam.
    if (!info || !IsControlBar(hwnd, bar)) return 0;
    return static_cast<int>(SendMessageW(hwnd, SBM_SETSCROLLINFO, redraw, reinterpret_cast<LPARAM>(info)));
}

BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info) {
    if (!info || !IsControlBar(hwnd, bar)) return FALSE;
    return SendMessageW(hwnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)) ? TRUE : FALSE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    if (!IsControlBar(hwnd, bar)) return 0;
    // Returns whatever the control's SBM_SETPOS handler returns, which for this control is the
    // previous position.
    return static_cast<int>(SendMessageW(hwnd, SBM_SETPOS, static_cast<WPARAM>(pos), redraw));
}

int GetScrollPos(HWND hwnd, int bar) {
    if (!IsControlBar(hwnd, bar)) return 0;
    return static_cast<int>(SendMessageW(hwnd, SBM_GETPOS, 0, 0));
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
    // An inverted range is refused before anything is sent; equal bounds are passed on.
    if (!IsControlBar(hwnd, bar) || minPos > maxPos) return FALSE;
    SendMessageW(hwnd, redraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, static_cast<WPARAM>(minPos), maxPos);
    return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
    // SBM_GETRANGE writes through both pointers, so null pointers are rejected before sending.
    if (!minPos || !maxPos || !IsControlBar(hwnd, bar)) return FALSE;
    SendMessageW(hwnd, SBM_GETRANGE, reinterpret_cast<WPARAM>(minPos), reinterpret_cast<LPARAM>(maxPos));
    return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    if (!IsControlBar(hwnd, bar)) return FALSE;
    // For a control bar, showing or hiding the bar means showing or hiding the control window
    // itself.
    ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
    return TRUE;
}

BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
    if (!IsControlBar(hwnd, static_cast<int>(bar))) return FALSE;
    return SendMessageW(hwnd, SBM_ENABLE_ARROWS, arrows, 0) ? TRUE : FALSE;
}
