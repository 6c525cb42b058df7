// Geometry: the inner rectangle, measuring rows and cells, row positions, the content width,
// the scroll ranges and the engine's own scroll-bar controls, column fitting.
#include "afx/exceptions.h"
#include "listengine/SECListBase.h"
#include "listengine/ScopedMeasureDC.h"
#include "listengine/WindowRect.h"
#include "win/commctrl.h"
#include "win/draw.h"

#include <algorithm>
#include <climits>

namespace {

constexpr UINT kScrollInfoAll = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

bool IsEmpty(const RECT& rect) {
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

HWND ScrollBarOf(HWND list, int bar) {
    return list ? GetDlgItem(list, bar == SB_HORZ ? 0xEA00 : 0xEA10) : nullptr;
}

} // namespace

// Leaves rect all zero when the list has no window, so callers then work with a 0 by 0 client
// area.
template <class TBase> void SECListBase<TBase>::GetListClientRect(RECT& rect) const {
    rect = {};
    if (HWND hwnd = ListHwnd()) GetClientRect(hwnd, &rect);
}

// The DC is owned by the caller's pointer, so the returned raw pointer is only valid while that
// pointer is kept.
template <class TBase> CDC* SECListBase<TBase>::GetMeasureDC(std::unique_ptr<CDC>& owned) {
    owned = std::make_unique<ScopedMeasureDC>(ListHwnd());
    return owned.get();
}

// Rows are drawn in this area: the client minus the header band and minus each scroll bar the
// engine records as shown. Each bar takes one pixel less than its size, and the bottom grows by
// one, so the edges overlap by a pixel. Example: a 200x100 client with a 20-pixel header and a
// 17-pixel vertical bar gives {0, 20, 184, 101}. Without a window, rect is left as it was, which
// is why callers zero it first.
template <class TBase> void SECListBase<TBase>::GetInnerRect(RECT& rect) const {
    if (!ListHwnd()) return;
    GetListClientRect(rect);
    const SharedColorCells& cells = GetSharedCells(Variant());
    if (HeaderVisible()) rect.top += m_headerHeight;
    if (m_scrollBarsShown & WS_VSCROLL) rect.right -= cells.vscrollWidth - 1;
    if (m_scrollBarsShown & WS_HSCROLL) rect.bottom -= cells.hscrollHeight - 1;
    rect.bottom += 1;
}

template <class TBase> int SECListBase<TBase>::InnerHeight() const {
    RECT inner{};
    GetInnerRect(inner);
    return inner.bottom - inner.top;
}

template <class TBase> int SECListBase<TBase>::InnerWidth() const {
    RECT inner{};
    GetInnerRect(inner);
    return inner.right - inner.left;
}

// Reads the engine's own record in m_scrollBarsShown, not the window style or whether the control
// is visible.
template <class TBase> BOOL SECListBase<TBase>::IsScrollBarShown(int bar) const {
    return (m_scrollBarsShown & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)) != 0;
}

// Returns -1 for a row that does not exist. Otherwise it returns the height stored in
// m_rowGeometry, which can itself still be -1 when the row has not been measured.
template <class TBase> int SECListBase<TBase>::GetRowHeight(int row) const {
    return RowExists(row) ? m_rowGeometry.Height(row) : -1;
}

// A row needs measuring when it is flagged dirty, or when its stamp lags the geometry generation
// after InvalidateAllRowHeights. A missing row never reads as dirty.
template <class TBase> bool SECListBase<TBase>::IsRowDirty(int row) const {
    const SECListItem* record = GetRowRecord(row);
    return record && (record->dirty || record->heightGeneration != m_rowGeometry.Generation());
}

// Applies a pending global reset to one record on demand. The row must exist, since m_rows is
// indexed directly. A second call in the same generation does nothing, so a height set after the
// first call is not wiped.
template <class TBase> void SECListBase<TBase>::RefreshRowHeightState(int row) {
    SECListItem& record = *m_rows[static_cast<std::size_t>(row)];
    if (record.heightGeneration == m_rowGeometry.Generation()) return;
    record.heightGeneration = m_rowGeometry.Generation();
    record.height = -1;
    record.dirty = 1;
}

// Keeps the record and m_rowGeometry in step and stamps the current generation. After this, only
// the dirty flag can make the row need measuring again. The row must exist.
template <class TBase> void SECListBase<TBase>::SetRowHeightValue(int row, int height) {
    SECListItem& record = *m_rows[static_cast<std::size_t>(row)];
    record.height = height;
    record.heightGeneration = m_rowGeometry.Generation();
    m_rowGeometry.SetHeight(row, height);
}

template <class TBase> void SECListBase<TBase>::EnsureMeasured(int row, SECListPaintContext* ctx) {
    if (IsRowDirty(row)) MeasureRow(row, ctx);
}

// Uses the caller's paint context when given. Otherwise it builds a temporary one on a measuring
// DC that lives only for this call; if that context cannot be made, the row stays dirty. After
// measuring, m_labelWidths is told the old and new label right edges, so its maximum stays current
// for GetContentWidth. Only then is the height published.
template <class TBase> void SECListBase<TBase>::MeasureRow(int row, SECListPaintContext* ctx) {
    if (!RowExists(row)) return;
    RefreshRowHeightState(row);
    SECListItem& record = *m_rows[static_cast<std::size_t>(row)];
    if (!record.dirty) return;
    // Taken before measuring, because MeasureCell overwrites labelRect.
    const LONG labelRightBefore = record.labelRect.right;
    if (ctx) {
        MeasureRowCells(row, ctx);
    } else {
        std::unique_ptr<CDC> ownedDC;
        std::unique_ptr<SECListPaintContext> own = CreatePaintContext(GetMeasureDC(ownedDC));
        if (!own) return;
        // MeasureCell picks its layout by view type, so the temporary context must carry the
        // current one.
        own->viewType = static_cast<UINT>(ViewType());
        MeasureRowCells(row, own.get());
    }
    m_labelWidths.Change(labelRightBefore, record.labelRect.right);
    SetRowHeightValue(row, record.height);
}

// The row height is the largest MeasureCell result over the columns whose PrepareCell succeeds;
// other columns add nothing. For cells needing 16 and 30, the height is 30. The -1 marker becomes
// 0 so the maximum works, but an existing height is kept as a floor, so a row that was not reset
// never shrinks. The dirty flag clears even when no column was prepared.
template <class TBase> void SECListBase<TBase>::MeasureRowCells(int row, SECListPaintContext* ctx) {
    SECListItem& record = *m_rows[static_cast<std::size_t>(row)];
    if (!record.dirty) return;
    if (record.height == -1) record.height = 0;
    for (int column = 0; column < GetColumnCount(); ++column) {
        FillScratchRequest(ctx, row, column);
        if (!PrepareCell(ctx)) continue;
        const int needed = MeasureCell(ctx);
        record.height = std::max(record.height, needed);
    }
    record.dirty = 0;
}

template <class TBase>
void SECListBase<TBase>::FillScratchRequest(SECListPaintContext* ctx, int row, int column) {
    ListColumn* info = GetColumnRecord(column);
    SECListItem* record = GetRowRecord(row);
    ctx->column = column;
    ctx->columnInfo = info;
    ctx->row = record;
    ctx->itemRequest.iItem = row;
    ctx->itemRequest.iSubItem = info ? info->subItem : 0;
    ctx->cell = info && record ? CellOf(*record, info->subItem) : nullptr;
    ctx->viewType = static_cast<UINT>(ViewType());
}

// Lays out a cell's image and label rectangles relative to the cell's top-left corner and returns
// the height the cell needs. The main column stores its rectangles in the row record; other
// columns store theirs in their cell. Text is measured only when PrepareCell supplied a text
// pointer; otherwise the label stays empty.
template <class TBase> int SECListBase<TBase>::MeasureCell(SECListPaintContext* ctx) {
    SECListItem& record = *ctx->row;
    const bool mainColumn = ctx->itemRequest.iSubItem == 0;
    const int view = static_cast<int>(ctx->viewType);
    RECT imageRect{};
    RECT labelRect{};
    if (ctx->itemRequest.pszText != nullptr) {
        if (mainColumn) {
            // The icon view uses image list 0 and other views use list 1. The image sits 2 pixels
            // in from the corner, so a 32x32 image gives {2, 2, 34, 34}.
            CImageList* images = m_imageLists[view == static_cast<int>(ListStyle::kIconView) ? 0 : 1];
            IMAGEINFO info{};
            if (images && ImageList_GetImageInfo(images->GetSafeHandle(), ctx->itemRequest.iImage, &info)) {
                const int width = info.rcImage.right - info.rcImage.left;
                const int height = info.rcImage.bottom - info.rcImage.top;
                imageRect = {2, 2, width + 2, height + 2};
            }
            record.imageRect = imageRect;
        }
        const int imageWidth = imageRect.right - imageRect.left;
        const int imageHeight = imageRect.bottom - imageRect.top;
        const int columnWidth = ctx->columnInfo ? ctx->columnInfo->width : 0;
        UINT flags = DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | DT_WORDBREAK;
        const int align = ctx->columnInfo ? (ctx->columnInfo->format & LVCFMT_JUSTIFYMASK) : 0;
        if (align == LVCFMT_RIGHT) flags |= DT_RIGHT;
        if (align == LVCFMT_CENTER) flags |= DT_CENTER;
        // The callback marker carries no text, so it is measured as an empty string.
        std::u16string_view text = ctx->itemRequest.pszText == LPSTR_TEXTCALLBACKW
                                       ? std::u16string_view()
                                       : std::u16string_view(ctx->itemRequest.pszText);
        // Without label wrap, only the first line counts: the text is cut after the first line
        // feed, keeping the line feed itself.
        if (!IsLabelWrap()) {
            flags |= DT_SINGLELINE;
            const auto lineFeed = text.find(u'\n');
            if (lineFeed != std::u16string_view::npos) text = text.substr(0, lineFeed + 1);
        }
        // The wrap width is the column width less the image width and an 11-pixel margin, floored
        // at 0; a 100-pixel column with a 32-pixel image gives 57. DT_CALCRECT then sets the
        // rectangle's size to fit the text.
        RECT textRect{0, 0, std::max(columnWidth - imageWidth - 11, 0), 0};
        const HDC hdc = ctx->dc ? ctx->dc->GetSafeHdc() : nullptr;
        const HFONT font = ctx->font ? reinterpret_cast<HFONT>(ctx->font->GetSafeHandle()) : ListFontHandle();
        // The font is selected only for the measurement and then restored, so the DC is left as it
        // was found.
        const HGDIOBJ oldFont = SelectObject(hdc, font);
        DrawTextW(hdc, text.data(), static_cast<int>(text.size()), &textRect, flags);
        SelectObject(hdc, oldFont);
        const int textWidth = textRect.right - textRect.left;
        const int textHeight = textRect.bottom - textRect.top;
        // The text starts at (6, 2) by default. Next to an image in the main column, the icon view
        // puts it below the image at x 8. Other views put it 5 pixels right of the image, centred
        // vertically: an image of {2, 2, 34, 34} with 14-pixel text gives x 39 and y (32 - 14) / 2
        // = 9.
        int x = 6;
        int y = 2;
        if (mainColumn && !IsEmpty(imageRect)) {
            if (view == static_cast<int>(ListStyle::kIconView)) {
                x = 8;
                y = imageRect.bottom + 2;
            } else {
                x = imageRect.right + 5;
                y = (imageHeight - textHeight) / 2;
            }
        }
        labelRect = {x, y, x + textWidth, y + textHeight};
    } else if (mainColumn) {
        record.imageRect = imageRect;
    }
    if (mainColumn) {
        record.labelRect = labelRect;
    } else if (ctx->cell) {
        ctx->cell->labelRect = labelRect;
    }
    // Only the main column counts its image. The icon view stacks image, label and 5 pixels (32 +
    // 14 + 5 = 51). The report view takes the taller of the two (32). Other views return -1, which
    // the maximum in MeasureRowCells ignores.
    const int imageHeight = mainColumn ? record.imageRect.bottom - record.imageRect.top : 0;
    const int labelHeight = labelRect.bottom - labelRect.top;
    if (view == static_cast<int>(ListStyle::kIconView)) return imageHeight + labelHeight + 5;
    if (view == static_cast<int>(ListStyle::kReportView)) return std::max(imageHeight, labelHeight);
    return -1;
}

// Flags only this row, leaving the generation untouched, and queues an erasing repaint. The row is
// measured again when a layout walk next reaches it.
template <class TBase> void SECListBase<TBase>::InvalidateRowHeight(int row) {
    SECListItem* record = GetRowRecord(row);
    if (!record) return;
    record->dirty = 1;
    RedrawItem(row, FALSE, TRUE, FALSE, FALSE);
}

template <class TBase> void SECListBase<TBase>::InvalidateAllRowHeights() {
    // Every record reads as height -1 and dirty from now on; see RefreshRowHeightState.
    m_rowGeometry.ResetAll();
}

// Refreshing first keeps a pending global reset from later overriding this explicit height. The
// clamp turns, for example, -5 into -1.
template <class TBase> void SECListBase<TBase>::SetRowHeight(int row, int height) {
    if (!RowExists(row)) return;
    RefreshRowHeightState(row);
    // No row is taller than a screen could ever show; -1 still means "not measured".
    constexpr int kTallestRow = 0x7FFF;
    SetRowHeightValue(row, std::clamp(height, -1, kTallestRow));
}

// Returns the top of the row in client coordinates, counting from m_topRow with one spacing before
// each row, and measures rows on the way with ctx. It stops at the first value past limit, so
// callers test the result against limit. For inner.top 20, spacing 1 and 16-pixel rows, m_topRow +
// 2 gives 21 + 17 + 17 = 55. A row at or above m_topRow gives inner.top + spacing.
template <class TBase> int SECListBase<TBase>::RowTop(int row, SECListPaintContext* ctx, int limit) {
    RECT inner{};
    GetInnerRect(inner);
    const int spacing = GetRowSpacing();
    // For a far row the stored heights give a lower bound (heights only grow when rows are
    // measured): a row past the limit by them is past it for certain, without measuring between.
    constexpr int kWalkLimit = 512;
    if (row - m_topRow > kWalkLimit) {
        // Summed in long long and capped at INT_MAX, so a span over many rows cannot overflow an
        // int.
        const long long estimate = inner.top + m_rowGeometry.Span(m_topRow, row, spacing) + spacing;
        if (estimate > limit) return estimate > INT_MAX ? INT_MAX : static_cast<int>(estimate);
    }
    int y = inner.top + spacing;
    for (int r = m_topRow; r < row; ++r) {
        EnsureMeasured(r, ctx);
        y += std::max(GetRowHeight(r), 0) + spacing;
        if (y > limit) return y;
    }
    return y;
}

// The vertical range is set first, so the inner width reflects the vertical bar before the content
// width is computed. Wrapped heights depend on that width, so they are reset in between. The
// vertical range is set again because the horizontal bar may have changed the inner height. The
// bars are placed last, against the final inner rectangle. Nothing happens while the list is being
// destroyed.
template <class TBase> void SECListBase<TBase>::RecalcLayout() {
    if (!ListHwnd() || m_destroying) return;
    SetVScrollRange(GetItemCount());
    if (IsLabelWrap()) InvalidateAllRowHeights();
    SetHScrollRange(GetContentWidth());
    SetVScrollRange(GetItemCount());
    PositionScrollBars();
}

template <class TBase> void SECListBase<TBase>::UpdateScrollState() {
    InvalidateAllRowHeights();
    RecalcLayout();
}

// The main column, the one with sub-item 0, gets the inner width the other columns leave; if
// several have sub-item 0, the last one wins. If that leaves under 20 pixels while the inner width
// exceeds count + 19, the main column gets 20. Columns 1 to count - 2 then get shares of the rest
// in proportion to their old widths, and the last column takes the remainder. Example: inner width
// 300 and widths [main, 250, 100] give 20, 250 / 350 * 280 = 200, and 80.
template <class TBase> void SECListBase<TBase>::FitColumns() {
    if (m_columns.empty()) return;
    int others = 0;
    ListColumn* main = nullptr;
    for (auto& column : m_columns) {
        if (column->subItem != 0) {
            others += column->width;
        } else {
            main = column.get();
        }
    }
    if (!main) return;
    const int innerWidth = InnerWidth();
    // A client narrower than the other columns leaves the main column empty, never negative.
    main->width = ClampColumnWidth(innerWidth - others);
    const int count = GetColumnCount();
    if (innerWidth > count + 19 && main->width < 20) {
        main->width = 20;
        const int shared = innerWidth - 20;
        int available = shared;
        // Each column keeps its share of the same width; the last one takes what rounding left.
        for (int i = 1; i < count - 1; ++i) {
            ListColumn& column = *m_columns[static_cast<std::size_t>(i)];
            const int width =
                others > 0 ? static_cast<int>(static_cast<double>(column.width) / others * shared) : 0;
            column.width = width;
            available -= width;
        }
        if (count > 1) m_columns.back()->width = available;
    }
}

// Places the engine's bars against the inner rectangle. The horizontal bar runs along the bottom
// from inner.left, one pixel past inner.right. The vertical bar sits at inner.right from the
// client top, spanning the inner height plus the header. A bar already in place is not moved.
// Moves go through one deferred batch; if deferring fails, the remaining moves are skipped, but
// every bar counted as moved is still repainted.
template <class TBase> void SECListBase<TBase>::PositionScrollBars() {
    const HWND hwnd = ListHwnd();
    if (!hwnd) return;
    RECT client{};
    GetListClientRect(client);
    RECT inner{};
    GetInnerRect(inner);
    const SharedColorCells& cells = GetSharedCells(Variant());
    struct Placement {
        HWND bar;
        RECT rect;
    };
    const int headerHeight = HeaderVisible() ? m_headerHeight : 0;
    const Placement placements[] = {
        {ScrollBarOf(hwnd, SB_HORZ),
         {inner.left, inner.bottom - 1, inner.left + inner.right - inner.left + 1,
          inner.bottom - 1 + cells.hscrollHeight}},
        {ScrollBarOf(hwnd, SB_VERT),
         {inner.right, client.top, inner.right + cells.vscrollWidth,
          client.top + inner.bottom - inner.top + 1 + headerHeight}},
    };
    HDWP batch = BeginDeferWindowPos(2);
    std::vector<HWND> moved;
    for (const Placement& placement : placements) {
        if (!placement.bar) continue;
        if (WindowRectInClientOf(placement.bar, hwnd) == placement.rect) continue;
        const RECT& r = placement.rect;
        if (batch)
            batch = DeferWindowPos(batch, placement.bar, nullptr, r.left, r.top, r.right - r.left,
                                   r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
        moved.push_back(placement.bar);
    }
    if (batch) EndDeferWindowPos(batch);
    for (HWND bar : moved) InvalidateRect(bar, nullptr, TRUE);
}

// The range is counted in rows, and the bar shows only when the rows exceed a page. If the top row
// would leave space below the last row, the list scrolls back so the last page is full: 100 rows,
// a page of 20 and top 90 scroll by -10 to top 80. Showing or hiding the bar changes the inner
// width. In that case, with fit-columns or a single column, the columns are refitted and the list
// is repainted.
template <class TBase> void SECListBase<TBase>::SetVScrollRange(int rowCount) {
    const int widthBefore = InnerWidth();
    const int page = GetPageRowCount();
    if (rowCount > page) {
        if (rowCount - page < m_topRow) ScrollVertically(-(m_topRow + page - rowCount), FALSE);
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = kScrollInfoAll;
        info.nMin = 0;
        info.nMax = rowCount - 1;
        info.nPage = static_cast<UINT>(page);
        info.nPos = m_topRow;
        ShowScrollBarCtrl(SB_VERT, TRUE, &info);
    } else {
        if (m_topRow > 0) ScrollVertically(-m_topRow, FALSE);
        ShowScrollBarCtrl(SB_VERT, FALSE, nullptr);
    }
    if (InnerWidth() != widthBefore && (HasListStyleEx(ListStyleEx::kFitColumns) || GetColumnCount() == 1)) {
        FitColumns();
        InvalidateList(TRUE);
    }
}

// The range is counted in pixels. The offset is clamped so the last page is flush: content 500,
// inner 300 and offset 250 give offset 200. When the content fits, the offset returns to 0 and the
// bar is hidden.
template <class TBase> void SECListBase<TBase>::SetHScrollRange(int contentWidth) {
    const int innerWidth = InnerWidth();
    const int offsetBefore = m_hOffset;
    if (contentWidth > innerWidth) {
        if (contentWidth - innerWidth < m_hOffset) m_hOffset = contentWidth - innerWidth;
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = kScrollInfoAll;
        info.nMin = 0;
        info.nMax = contentWidth;
        info.nPage = static_cast<UINT>(innerWidth);
        info.nPos = m_hOffset;
        ShowScrollBarCtrl(SB_HORZ, TRUE, &info);
    } else {
        m_hOffset = 0;
        ShowScrollBarCtrl(SB_HORZ, FALSE, nullptr);
    }
    // Content shifted sideways must be repainted.
    if (m_hOffset != offsetBefore) InvalidateList(FALSE);
}

template <class TBase>
void SECListBase<TBase>::ShowScrollBarCtrl(int bar, BOOL show, const SCROLLINFO* info) {
    const HWND hwnd = ListHwnd();
    if (!hwnd) return;
    if (HasListStyle(ListStyle::kNoScroll)) show = FALSE;
    if (bar == SB_BOTH) {
        ShowScrollBarCtrl(SB_HORZ, show, nullptr);
        ShowScrollBarCtrl(SB_VERT, show, nullptr);
        return;
    }
    const DWORD flag = bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
    HWND control = ScrollBarOf(hwnd, bar);
    // A bar that was never needed is not created only to be hidden.
    if (!control && !show) return;
    if (!control) {
        const UINT id = bar == SB_HORZ ? kHScrollId : kVScrollId;
        control =
            CreateWindowExW(0, u"SCROLLBAR", nullptr, static_cast<DWORD>(bar) | WS_CHILD | WS_VISIBLE, 0, 0,
                            1, 1, hwnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
        if (!control) AfxThrowResourceException();
    }
    if (info) SetScrollInfo(control, SB_CTL, info, FALSE);
    const bool wasShown = (m_scrollBarsShown & flag) != 0;
    if (wasShown == static_cast<bool>(show) && IsWindowVisible(control) == show) return;
    m_scrollBarsShown = show ? (m_scrollBarsShown | flag) : (m_scrollBarsShown & ~flag);
    ShowWindow(control, show ? SW_SHOW : SW_HIDE);
    InvalidateRect(control, nullptr, TRUE);
    UpdateWindow(control);
}

// With two or more columns, this is the sum of their widths. Otherwise it comes from the labels.
// Without wrap, it is the widest label edge tracked by m_labelWidths plus 5. With wrap, only rows
// from m_topRow are measured, until their heights fill the inner height. The report view is never
// narrower than the inner width.
template <class TBase> int SECListBase<TBase>::GetContentWidth() {
    if (GetColumnCount() >= 2) {
        int sum = 0;
        for (const auto& column : m_columns) sum += column->width;
        return sum;
    }
    int width = 0;
    if (!IsLabelWrap()) {
        if (!m_rows.empty()) width = m_labelWidths.Max() + 5;
    } else {
        const int innerHeight = InnerHeight();
        const int spacing = GetRowSpacing();
        int y = 0;
        for (int row = m_topRow; row < GetItemCount() && y < innerHeight; ++row) {
            EnsureMeasured(row, nullptr);
            width =
                std::max(width, static_cast<int>(m_rows[static_cast<std::size_t>(row)]->labelRect.right) + 5);
            y += std::max(GetRowHeight(row), 0) + spacing;
        }
    }
    if (IsReportView()) width = std::max(width, InnerWidth());
    return width;
}

template <class TBase> void SECListBase<TBase>::GetExtent(SIZE& size) {
    size.cx = GetContentWidth();
    // The height is a row count, matching the vertical scroll unit.
    size.cy = GetItemCount();
}

// Sums the widths of the preceding columns and shifts by the horizontal offset: widths 100 and 80
// with offset 30 put column 2 at 150. A column past the end sums all widths.
template <class TBase> int SECListBase<TBase>::GetColumnLeft(int column) const {
    int left = 0;
    for (int i = 0; i < column && i < GetColumnCount(); ++i)
        left += m_columns[static_cast<std::size_t>(i)]->width;
    return left - m_hOffset;
}

template <class TBase> int SECListBase<TBase>::GetColumnRight(int column) const {
    const ListColumn* record = GetColumnRecord(column);
    // A missing column has zero width, so its right edge equals its left.
    return GetColumnLeft(column) + (record ? record->width : 0);
}

#include "listengine/SECListBaseInstantiation.h"
