// The record one paint pass of a list carries from step to step: where it draws, the row and cell
// being drawn, the item data fetched for them, and the colours and font chosen for them.
#pragma once

#include "win/listview.h"
#include "win/types.h"

class CDC;
class CFont;
struct SECListItem;
struct SECListSubItem;
struct ListColumn;

class SECListPaintContext {
public:
    explicit SECListPaintContext(CDC* dc) : dc(dc) {}
    virtual ~SECListPaintContext() = default;

    LVITEMW itemRequest{};
    UINT extMask = 0;
    UINT extState = 0; // 0x100 grey text, 0x200 carried from the tree item
    UINT extStateMask = 0;
    CDC* dc = nullptr;
    RECT cellRect;
    int column = 0;
    UINT viewType = 0;
    CFont* font = nullptr;
    SECListItem* row = nullptr;
    SECListSubItem* cell = nullptr;
    ListColumn* columnInfo = nullptr;
    COLORREF textColor = 0;
    COLORREF textBkColor = 0;
    COLORREF rowBkColor = 0;
    COLORREF cellFillColor = 0;
};
