// Column record, owned by the engine.
#pragma once

#include "win/types.h"

#include <algorithm>

struct ListColumn {
    int format = 0; // LVCFMT_LEFT/RIGHT/CENTER, plus LVCFMT_BITMAP_ON_RIGHT
    int width = 0;
    CStringW title;
    int subItem = 0; // 0 = the row's own text, k >= 1 = cell k-1
    int image = -1;  // index into the header image list; -1 = none
};

// Widths are kept in 0..kMaxColumnWidth, so that the sum over many columns cannot overflow.
inline constexpr int kMaxColumnWidth = 1 << 20;
inline int ClampColumnWidth(int width) {
    return std::clamp(width, 0, kMaxColumnWidth);
}
