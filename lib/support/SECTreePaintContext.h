// The paint context of the tree layer: the list context plus the tree item of the row.
#pragma once

#include "support/SECListPaintContext.h"
#include "win/treeview.h"

class SECTreePaintContext : public SECListPaintContext {
public:
    explicit SECTreePaintContext(CDC* dc) : SECListPaintContext(dc) {}

    TVITEMW treeRequest{};
    UINT treeExtMask = 0;
    UINT treeExtState = 0;
    UINT treeExtStateMask = 0;
    HTREEITEM node = nullptr;
};
