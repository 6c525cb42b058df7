// Modules: the platform's libraries by name. "USER32.DLL" and "COMCTL32.DLL" are the platform's own
// export tables; "UXTHEME.DLL" is the theme library, a shared library loaded at run time.
#pragma once

#include "win/types.h"

// A generic function pointer; callers cast it to the entry point's real type.
using FARPROC = void (*)();

// Names are matched case-insensitively, with or without ".DLL". Null for an unknown or missing module.
HMODULE LoadLibraryW(LPCWSTR name);
// The module if it is loaded (null `name`: the program itself); no reference is added.
HMODULE GetModuleHandleW(LPCWSTR name);
FARPROC GetProcAddress(HMODULE module, const char* name);
BOOL FreeLibrary(HMODULE module);

namespace platform {
// Theming is on unless the user turned it off (KARVO_THEME=classic) or the program did. With it off
// "UXTHEME.DLL" does not load and drawing is classic. KARVO_THEME_LIBRARY names the theme library
// file in place of the usual lookup (next to the program, then the build's theme directory).
void SetThemeEnabled(bool enabled);
bool IsThemeEnabled();
// The version the common-controls library reports through DllGetVersion: 6.0 unless a program
// (or a test) makes it report an older one.
void SetCommonControlsVersion(DWORD major, DWORD minor);
} // namespace platform
