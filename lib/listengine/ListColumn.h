// Column record, owned by the engine.
#pragma once

#include "win/types.h"

struct ListColumn {
    int format = 0; // LVCFMT_LEFT/RIGHT/CENTER, plus LVCFMT_BITMAP_ON_RIGHT
    int width = 0;
    CStringW title;
    int subItem = 0; // 0 = the row's own text, k >= 1 = cell k-1
    int image = -1;  // index into the header image list; -1 = none
};
