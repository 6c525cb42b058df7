// Run-time binding of the theme library and the common-controls version test. The theme library is
// looked up by name, never linked, so the controls fall back to classic drawing without it.
#pragma once

#include "win/messages.h"
#include "win/types.h"

namespace ThemeBinding {

// 1 on success; 0 when the theme library or "USER32.DLL" cannot be loaded.
int LoadThemeApi();
// 1 on success; 0 when "COMCTL32.DLL" cannot be loaded.
int LoadComCtlVersion();
// Releases every module of the binding; always 1.
int UnloadThemeApi();

// True when the common-controls library reports version 6.0 or later (true until measured).
bool IsComCtl6();
// Number of the 47 theme entry points currently bound.
int BoundEntryPointCount();
// Calls the bound "TrackMouseEvent" of "USER32.DLL"; FALSE when it is not bound.
BOOL TrackMouseEventSafe(TRACKMOUSEEVENT* request);

} // namespace ThemeBinding

// Wrappers answering a fixed failure result whenever the theme function is not available.
HTHEME OpenThemeDataSafe(HWND hwnd, LPCWSTR classList);
HRESULT CloseThemeDataSafe(HTHEME theme);
HRESULT DrawThemeBackgroundSafe(HTHEME theme, HDC hdc, int part, int state, const RECT* rect,
                                const RECT* clip);
BOOL IsThemingActive();
BOOL IsAppThemedSafe();
