// Extended item descriptor: the row's second state word, used together with an LVITEMW naming the row.
#pragma once

#include "win/types.h"

struct ListItemEx {
    static constexpr UINT kState = 1;

    UINT mask = 0;
    UINT state = 0;
    UINT stateMask = 0;
};
