// The contract between the platform and the theme library. The library keeps no drawing state of its
// own: the platform hands it, once at load, the few services it draws with.
#pragma once

#include "win/types.h"

#include <cairo.h>

extern "C" {

struct KarvoThemeHost {
    unsigned version;
    // A cairo context on the DC in its logical coordinates, clipped like the DC; null when there is
    // nowhere to draw. Every call is paired with endDrawing.
    cairo_t* (*beginDrawing)(HDC hdc);
    // Ends drawing; `bounds` (logical) is what may have changed.
    void (*endDrawing)(HDC hdc, const RECT* bounds);
    COLORREF (*sysColor)(int index);
};

inline constexpr unsigned kKarvoThemeHostVersion = 1;

// Exported by the theme library under this name; FALSE refuses the host (an incompatible version).
using KarvoThemeAttachFn = BOOL (*)(const KarvoThemeHost* host);
inline constexpr const char* kKarvoThemeAttachName = "KarvoThemeAttach";
}
