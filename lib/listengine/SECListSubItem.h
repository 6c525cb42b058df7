// Cell record: the content of one data column (k >= 1) of a row, owned by the row.
#pragma once

#include "listengine/ListText.h"
#include "win/types.h"

struct SECListSubItem {
    // Cells made by the engine start owner-supplied, so unset cells are asked for.
    SECListSubItem() : text(ListText::Callback()) {}

    ListText text;
    DWORD value = 0;
    RECT labelRect; // measured text extent, relative to the cell
};
