// Changing the colour scheme tells every window, as the platform does with WM_SYSCOLORCHANGE.
#include "gdi/system_colors.h"
#include "win/colors.h"
#include "win/messages.h"
#include "win/user.h"

namespace {

BOOL NotifyWindow(HWND hwnd, LPARAM) {
    SendMessageW(hwnd, WM_SYSCOLORCHANGE, 0, 0);
    return TRUE;
}

BOOL NotifyTree(HWND hwnd, LPARAM) {
    SendMessageW(hwnd, WM_SYSCOLORCHANGE, 0, 0);
    EnumChildWindows(hwnd, NotifyWindow, 0);
    return TRUE;
}

} // namespace

BOOL SetSysColors(int count, const INT* indices, const COLORREF* colors) {
    if (!platform::gdi::StoreSysColors(count, indices, colors)) return FALSE;
    EnumWindows(NotifyTree, 0);
    return TRUE;
}
