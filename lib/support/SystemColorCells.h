// Process-wide colour and metric cells, grid pens and the header brush of the two engine variants,
// and the per-control colour table. Created on first use, released when the library unloads.
#pragma once

#include "win/types.h"

enum class EngineVariant { Window, View };

struct SharedColorCells {
    COLORREF inactiveSelBkColor = 0;
    COLORREF inactiveSelTextColor = 0;
    COLORREF faceColor = 0;
    int vscrollWidth = 0;
    int hscrollHeight = 0;
};

// The cells of one variant; an engine reads only its own variant's set.
SharedColorCells& GetSharedCells(EngineVariant variant);
// The colour-table load's share: inactive selection, menu text and face colours from the system.
void ReloadSharedColors(EngineVariant variant);

// Solid 1-pixel pens in the button-shadow colour of their first use; never re-created.
HPEN GetHorzGridPen(EngineVariant variant);
HPEN GetVertGridPen(EngineVariant variant);
// Solid brush of the face colour of its first use; never re-created.
HBRUSH GetHeaderFaceBrush(EngineVariant variant);

// The ten colours every control holds, in this order.
struct ListColorTable {
    COLORREF clrText = 0;
    COLORREF clrTextBk = 0;
    COLORREF clrSelText = 0;
    COLORREF clrSelTextBk = 0;
    COLORREF clrGrayText = 0;
    COLORREF clrCellFill = 0;
    COLORREF clrSelCellFill = 0;
    COLORREF clrTipBk = 0;
    COLORREF clrTipText = 0;
    COLORREF clrBk = 0;

    void LoadFromSystem();
};
