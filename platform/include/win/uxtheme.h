// Visual styles: theme handles, the parts and states the library draws, and the types of the theme
// library's entry points (bound at run time by name through GetProcAddress).
#pragma once

#include "win/gdi.h"

#include <array>

// Parts go in the `part` argument and states in the `state` argument of the theme entry points.
// The numberings overlap (HP_HEADERITEM and HIS_NORMAL are both 1), so a value means something
// only in its own slot and with its own part family.
inline constexpr int HP_HEADERITEM = 1;
inline constexpr int HP_HEADERITEMLEFT = 2;
inline constexpr int HP_HEADERITEMRIGHT = 3;
inline constexpr int HIS_NORMAL = 1;
inline constexpr int HIS_HOT = 2;
inline constexpr int HIS_PRESSED = 3;
// The tree parts restart at 1 as well. GLPS_CLOSED and GLPS_OPENED are states passed alongside
// TVP_GLYPH, not parts.
inline constexpr int TVP_TREEITEM = 1;
inline constexpr int TVP_GLYPH = 2;
inline constexpr int GLPS_CLOSED = 1;
inline constexpr int GLPS_OPENED = 2;

// The theme library's entry points by the names it exports them under, in the order a binding
// table walks them.
inline constexpr std::array<const char*, 47> kThemeEntryPointNames = {
    "OpenThemeData",
    "CloseThemeData",
    "DrawThemeBackground",
    "DrawThemeText",
    "GetThemeBackgroundContentRect",
    "GetThemeBackgroundExtent",
    "GetThemePartSize",
    "GetThemeTextExtent",
    "GetThemeTextMetrics",
    "GetThemeBackgroundRegion",
    "HitTestThemeBackground",
    "DrawThemeEdge",
    "DrawThemeIcon",
    "IsThemePartDefined",
    "IsThemeBackgroundPartiallyTransparent",
    "GetThemeColor",
    "GetThemeMetric",
    "GetThemeString",
    "GetThemeBool",
    "GetThemeInt",
    "GetThemeEnumValue",
    "GetThemePosition",
    "GetThemeFont",
    "GetThemeRect",
    "GetThemeMargins",
    "GetThemeIntList",
    "GetThemePropertyOrigin",
    "SetWindowTheme",
    "GetThemeFilename",
    "GetThemeSysColor",
    "GetThemeSysColorBrush",
    "GetThemeSysBool",
    "GetThemeSysSize",
    "GetThemeSysFont",
    "GetThemeSysString",
    "GetThemeSysInt",
    "IsThemeActive",
    "IsAppThemed",
    "GetWindowTheme",
    "EnableThemeDialogTexture",
    "IsThemeDialogTextureEnabled",
    "GetThemeAppProperties",
    "SetThemeAppProperties",
    "GetCurrentThemeName",
    "GetThemeDocumentationProperty",
    "DrawThemeParentBackground",
    "EnableTheming",
};

// Passed as the `size` argument of a GetThemePartSize call, whose SIZE result receives the chosen
// measure; the three values run 0 to 2.
enum THEMESIZE { TS_MIN = 0, TS_TRUE = 1, TS_DRAW = 2 };

using PFN_OpenThemeData = HTHEME (*)(HWND hwnd, LPCWSTR classList);
using PFN_CloseThemeData = HRESULT (*)(HTHEME theme);
using PFN_DrawThemeBackground = HRESULT (*)(HTHEME theme, HDC hdc, int part, int state, const RECT* rect,
                                            const RECT* clip);
using PFN_DrawThemeText = HRESULT (*)(HTHEME theme, HDC hdc, int part, int state, LPCWSTR text, int count,
                                      DWORD flags, DWORD flags2, const RECT* rect);
using PFN_GetThemeBackgroundContentRect = HRESULT (*)(HTHEME theme, HDC hdc, int part, int state,
                                                      const RECT* bounds, RECT* content);
using PFN_GetThemePartSize = HRESULT (*)(HTHEME theme, HDC hdc, int part, int state, const RECT* rect,
                                         THEMESIZE size, SIZE* result);
using PFN_GetThemeColor = HRESULT (*)(HTHEME theme, int part, int state, int property, COLORREF* color);
using PFN_IsThemePartDefined = BOOL (*)(HTHEME theme, int part, int state);
using PFN_IsThemeActive = BOOL (*)();
using PFN_IsAppThemed = BOOL (*)();
using PFN_GetWindowTheme = HTHEME (*)(HWND hwnd);
using PFN_SetWindowTheme = HRESULT (*)(HWND hwnd, LPCWSTR appName, LPCWSTR idList);
using PFN_DrawThemeParentBackground = HRESULT (*)(HWND hwnd, HDC hdc, const RECT* rect);
using PFN_EnableTheming = HRESULT (*)(BOOL enable);
