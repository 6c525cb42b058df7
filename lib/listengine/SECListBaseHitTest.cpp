// Hit testing, cell rectangles, repainting rows, and resizing columns by their header divider.
#include "listengine/FillSolid.h"
#include "listengine/SECListBase.h"
#include "win/keys.h"

#include <algorithm>
#include <climits>

namespace {

// Right and bottom edges are excluded, so a point on a shared edge belongs to one rectangle only.
bool Contains(const RECT& rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

RECT Offset(const RECT& rect, int dx, int dy) {
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

} // namespace

// A point outside the client gets only direction flags and -1. Otherwise the column is the last
// one whose span holds x; a single-column list always uses 0. Below the header band, it walks the
// visible rows from m_topRow, measuring them, and returns the row under y. In the header band it
// returns a column index, with divider or header-item flags. A point in the spacing between rows
// hits nothing.
template <class TBase> int SECListBase<TBase>::HitTest(int x, int y, UINT& flags, int& column) {
    flags = 0;
    column = -1;
    RECT client{};
    GetListClientRect(client);
    if (y < client.top) flags |= LVHT_ABOVE;
    if (y >= client.bottom) flags |= LVHT_BELOW;
    if (x < client.left) flags |= LVHT_TOLEFT;
    if (x >= client.right) flags |= LVHT_TORIGHT;
    if (flags) return -1;
    if (m_columns.empty()) {
        flags = LVHT_NOWHERE;
        return -1;
    }
    if (GetColumnCount() == 1) {
        column = 0;
    } else {
        for (int c = 0; c < GetColumnCount(); ++c)
            if (x >= GetColumnLeft(c) && x < GetColumnRight(c)) column = c;
    }
    RECT inner{};
    GetInnerRect(inner);
    int result = -1;
    // A y equal to inner.top counts as the header band.
    if (y > inner.top) {
        const int spacing = GetRowSpacing();
        int top = inner.top + spacing;
        for (int row = m_topRow; row < GetItemCount() && top < inner.bottom; ++row) {
            EnsureMeasured(row, nullptr);
            const int bottom = top + std::max(GetRowHeight(row), 0);
            if (y >= top && y < bottom) {
                result = row;
                flags |= ListHit::kOnRow;
                // Parts are tested only in the main column. The stored rectangles are relative to
                // the cell, so they are shifted by the column left and the row top. The order of
                // tests decides overlaps: label, then image, then state image.
                if (column >= 0 && GetColumnSubItem(column) == 0) {
                    const SECListItem& record = *m_rows[static_cast<std::size_t>(row)];
                    const int cellLeft = GetColumnLeft(column);
                    const RECT label = Offset(record.labelRect, cellLeft, top);
                    if (Contains(label, x, y)) {
                        flags |= LVHT_ONITEMLABEL;
                    } else if (Contains(Offset(record.imageRect, cellLeft, top), x, y)) {
                        flags |= LVHT_ONITEMICON;
                    } else if (Contains(Offset(record.stateImageRect, cellLeft, top), x, y)) {
                        flags |= LVHT_ONITEMSTATEICON;
                    } else if (x < label.left) {
                        flags |= ListHit::kLeftOfLabel;
                    } else if (x >= label.right) {
                        flags |= ListHit::kRightOfLabel;
                    }
                }
                break;
            }
            top = bottom + spacing;
        }
    } else if (HeaderVisible()) {
        int right = -m_hOffset;
        for (int c = 0; c < GetColumnCount(); ++c) {
            const int left = right;
            right += m_columns[static_cast<std::size_t>(c)]->width;
            // The divider is checked before the column body, so a point just inside a right edge
            // starts a resize. The first column with an edge that close wins.
            if (std::abs(x - right) <= 4) {
                flags = ListHit::kOnDivider;
                return c;
            }
            if (x >= left && x < right) {
                flags = ListHit::kOnHeaderItem;
                result = c;
            }
        }
    }
    if (!flags) flags = LVHT_NOWHERE;
    return result;
}

// Part 0 is the whole cell, part 1 the image, and any other part the label. Rows above m_topRow
// fail because row tops are counted from there. With fewer than two columns, part 0 extends to the
// inner right edge. With no columns at all, the cell has zero width at -m_hOffset, so only part 0
// succeeds.
template <class TBase> BOOL SECListBase<TBase>::GetSubItemRect(int row, int column, RECT& rect, int part) {
    const ListColumn* info = GetColumnRecord(column);
    SECListItem* record = GetRowRecord(row);
    if (!record || row < m_topRow) return FALSE;
    RECT inner{};
    GetInnerRect(inner);
    // An INT_MAX limit makes this walk and measure every row from the top one down to row.
    const int top = RowTop(row, nullptr, INT_MAX);
    EnsureMeasured(row, nullptr);
    // A list without columns still has whole-row cells (the main column of GetItemRect).
    if (!info && GetColumnCount() > 0) return FALSE;
    RECT cell{GetColumnLeft(column), top, GetColumnRight(column), top + std::max(GetRowHeight(row), 0)};
    if (!info) {
        cell.left = -m_hOffset;
        cell.right = cell.left;
    }
    if (part == 0) {
        if (GetColumnCount() < 2) cell.right = inner.right;
        rect = cell;
        return TRUE;
    }
    if (!info) return FALSE;
    if (info->subItem == 0) {
        rect = Offset(part == 1 ? record->imageRect : record->labelRect, cell.left, cell.top);
        return TRUE;
    }
    // Sub-item cells have no image rectangle.
    if (part == 1) return FALSE;
    const SECListSubItem* subItem = CellOf(*record, info->subItem);
    if (!subItem) return FALSE;
    RECT label = Offset(subItem->labelRect, cell.left, cell.top);
    // A centred column draws its label centred, so its label rectangle is centred too.
    if ((info->format & LVCFMT_JUSTIFYMASK) == LVCFMT_CENTER) {
        // Example: column width 100, label width 40 and cell left 200 give a label from 230 to
        // 270.
        const int width = subItem->labelRect.right - subItem->labelRect.left;
        label.left = cell.left + info->width / 2 - width / 2;
        label.right = label.left + width;
    }
    rect = label;
    return TRUE;
}

template <class TBase> BOOL SECListBase<TBase>::GetItemRect(int row, RECT& rect, int part) {
    // A negative main column falls back to column 0.
    return GetSubItemRect(row, std::max(GetMainColumn(), 0), rect, part);
}

template <class TBase>
void SECListBase<TBase>::RedrawItem(int row, BOOL labelOnly, BOOL erase, BOOL toBottom, BOOL now) {
    const HWND hwnd = ListHwnd();
    if (!hwnd || row < m_topRow || !RowExists(row)) return;
    RECT inner{};
    GetInnerRect(inner);
    const int top = RowTop(row, nullptr, inner.bottom);
    if (top > inner.bottom) return;
    EnsureMeasured(row, nullptr);
    RECT rect{-m_hOffset, top, -m_hOffset + std::max(InnerWidth(), GetContentWidth()),
              top + std::max(GetRowHeight(row), 0)};
    if (toBottom) {
        rect.bottom = inner.bottom;
        if (!erase) {
            if (HDC hdc = GetDC(hwnd)) {
                FillSolid(hdc, rect, GetEffectiveBkColor());
                ReleaseDC(hwnd, hdc);
            }
        }
    }
    if (labelOnly && !HasListStyleEx(ListStyleEx::kFullRowSelect)) {
        const SECListItem& record = *m_rows[static_cast<std::size_t>(row)];
        const int cellLeft = GetColumnLeft(std::max(GetMainColumn(), 0));
        rect.left = cellLeft + record.labelRect.left - 3;
        rect.right = cellLeft + record.labelRect.right + 3;
    }
    if (now) {
        RedrawWindow(hwnd, &rect, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | (erase ? RDW_ERASE : 0));
    } else {
        InvalidateRect(hwnd, &rect, erase);
    }
}

// The arguments may come in either order. The band is clipped to rows from m_topRow, to the last
// existing row and to the inner rectangle.
template <class TBase> void SECListBase<TBase>::RedrawItems(int a, int b) {
    const HWND hwnd = ListHwnd();
    if (!hwnd) return;
    const int first = std::max(std::min(a, b), m_topRow);
    const int last = std::max(a, b);
    if (first > last || !RowExists(first)) return;
    RECT inner{};
    GetInnerRect(inner);
    const int top = RowTop(first, nullptr, inner.bottom);
    if (top > inner.bottom) return;
    // The top of the row after the last one is the bottom of the band.
    const int bottom = RowTop(std::min(last, GetItemCount() - 1) + 1, nullptr, inner.bottom);
    RECT rect{inner.left, top, inner.right, std::min(bottom, inner.bottom)};
    InvalidateRect(hwnd, &rect, TRUE);
}

// Runs a modal drag for a column divider. It captures the mouse, draws inverted bars at the
// column's left edge (except for column 0) and at the moving right edge, and pumps messages itself
// until button release, right click, Escape, capture loss or quit. The result is max(endX,
// columnLeft + 10) - x0: for columnLeft 100 and x0 200, a release at 150 gives -50 and one at 50
// gives -90. It returns 0 without tracking when any window already holds the capture or the column
// is missing.
template <class TBase> int SECListBase<TBase>::TrackColumnResize(int x0, int, int column) {
    const HWND hwnd = ListHwnd();
    if (!hwnd || GetCapture() != nullptr || !GetColumnRecord(column)) return 0;
    SetCapture(hwnd);
    UpdateWindow(hwnd);
    RECT inner{};
    GetInnerRect(inner);
    const int columnLeft = GetColumnLeft(column);
    const HDC hdc = GetDC(hwnd);
    // A 2-pixel inverted bar: drawing it twice restores the pixels beneath.
    auto drawBar = [&](int x) { PatBlt(hdc, x, inner.top, 2, inner.bottom - inner.top, DSTINVERT); };
    if (column > 0) drawBar(columnLeft);
    int barX = GetColumnRight(column);
    drawBar(barX);
    int endX = barX;
    bool tracking = true;
    MSG msg{};
    while (tracking) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            // The application is quitting: leave the quit request for the outer loop.
            if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        switch (msg.message) {
        case WM_MOUSEMOVE: {
            // The bar never goes left of columnLeft + 10, while endX keeps the raw position until
            // the final clamp.
            const int x = std::max(GET_X_LPARAM(msg.lParam), columnLeft + 10);
            if (x != barX) {
                drawBar(barX);
                barX = x;
                drawBar(barX);
            }
            endX = GET_X_LPARAM(msg.lParam);
            break;
        }
        case WM_LBUTTONUP:
            endX = GET_X_LPARAM(msg.lParam);
            tracking = false;
            break;
        case WM_RBUTTONDOWN:
            endX = x0;
            tracking = false;
            break;
        case WM_KEYDOWN:
            if (msg.wParam == VK_ESCAPE) {
                endX = x0;
                tracking = false;
            } else {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            break;
        case WM_CAPTURECHANGED:
            tracking = false;
            break;
        default:
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            break;
        }
        // Any dispatched message that moves the capture elsewhere ends the drag.
        if (GetCapture() != hwnd) tracking = false;
    }
    // Drawing the same bars again removes them.
    drawBar(barX);
    if (column > 0) drawBar(columnLeft);
    ReleaseDC(hwnd, hdc);
    if (GetCapture() == hwnd) ReleaseCapture();
    return std::max(endX, columnLeft + 10) - x0;
}

// Adds delta to the column's width, clamped. With fit-columns, the next column takes the opposite
// change, any column under 6 becomes 5, and column 0 gives up any excess over the inner width.
// Example: inner width 300 and widths 120, 100 and 90 (310 in total) leave column 0 at 110. Then a
// full relayout and repaint follow.
template <class TBase> void SECListBase<TBase>::ApplyColumnResize(int column, int delta) {
    ListColumn* record = GetColumnRecord(column);
    if (!record) return;
    record->width = ClampColumnWidth(record->width + delta);
    if (HasListStyleEx(ListStyleEx::kFitColumns)) {
        if (ListColumn* next = GetColumnRecord(column + 1))
            next->width = ClampColumnWidth(next->width - delta);
        int total = 0;
        for (auto& each : m_columns) {
            if (each->width < 6) each->width = 5;
            total += each->width;
        }
        const int excess = total - InnerWidth();
        // Column 0 gives up the excess, but never more than it has.
        if (excess > 0) m_columns.front()->width = std::max(m_columns.front()->width - excess, 0);
    }
    if (IsLabelWrap()) InvalidateAllRowHeights();
    UpdateScrollState();
    InvalidateList(TRUE);
}

#include "listengine/SECListBaseInstantiation.h"
