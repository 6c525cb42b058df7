// Row record: column-0 content, state and measured geometry of one row; owns its cells.
#pragma once

#include "listengine/ListText.h"
#include "listengine/SECListSubItem.h"
#include "win/types.h"

#include <vector>

struct SECListItem {
    std::vector<SECListSubItem> cells; // cell k-1 holds data column k
    ListText text;
    UINT state = 0; // LVIS_* bits other than selected, focused and drop-highlighted
    int image = 0;
    LPARAM itemData = 0;
    // Measured height; -1 = not measured. Read it through the engine (GetRowHeight), which also
    // knows about heights reset in bulk.
    int height = 0;
    DWORD extState = 0;
    DWORD dirty = 1;
    RECT labelRect;
    RECT imageRect;
    RECT stateImageRect;
    // Layout generation the height and dirty flag belong to; an older one means "reset".
    std::uint32_t heightGeneration = 0;
};
