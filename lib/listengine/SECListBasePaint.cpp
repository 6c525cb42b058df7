// Painting: the paint pass, the header band, rows and cells, their colours, grid lines.
#include "afx/exceptions.h"
#include "listengine/FillSolid.h"
#include "listengine/SECListBase.h"
#include "listengine/WindowRect.h"
#include "support/ThemeBinding.h"
#include "win/colors.h"
#include "win/commctrl.h"
#include "win/draw.h"
#include "win/uxtheme.h"

#include <algorithm>

namespace {

constexpr UINT kHeaderTextFlags = DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS | DT_NOPREFIX;
// DT_VCENTER takes effect only once DrawItemText adds DT_SINGLELINE for labels that do not wrap.
constexpr UINT kCellTextFlags = DT_NOPREFIX | DT_EXPANDTABS | DT_WORDBREAK | DT_VCENTER;
// The extended-state bit that selects grey text in FillTextColors.
constexpr UINT kGreyTextState = 0x100;
// The extended-state bits PrepareCell copies into the paint context; they include the grey-text
// bit.
constexpr UINT kExtendedPaintBits = 0x300;

// Zero or negative width or height counts as empty.
bool IsEmpty(const RECT& rect) {
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

// Left alignment maps to 0, which is DT_LEFT.
UINT AlignmentFlag(int format) {
    switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT:
        return DT_RIGHT;
    case LVCFMT_CENTER:
        return DT_CENTER;
    default:
        return 0;
    }
}

// Restores everything selected or set in a device context when the scope ends.
class SavedDC {
public:
    // SaveDC returns 0 on failure, and the destructor then skips the restore.
    explicit SavedDC(HDC hdc) : hdc_(hdc), saved_(SaveDC(hdc)) {}
    SavedDC(const SavedDC&) = delete;
    SavedDC& operator=(const SavedDC&) = delete;
    ~SavedDC() {
        if (saved_) RestoreDC(hdc_, saved_);
    }

private:
    HDC hdc_;
    int saved_;
};

// The width is measured in the font currently selected into the DC, so that font must be selected
// first. It is 0 if the call fails.
int TextWidth(HDC hdc, const CStringW& text) {
    SIZE size{};
    GetTextExtentPoint32W(hdc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

} // namespace

template <class TBase> COLORREF SECListBase<TBase>::GetEffectiveBkColor() const {
    const HWND hwnd = ListHwnd();
    // A disabled list paints on the shared inactive-selection background instead of its own
    // colour.
    if (hwnd && !IsWindowEnabled(hwnd)) return GetSharedCells(Variant()).inactiveSelBkColor;
    return m_colors.clrBk;
}

template <class TBase> HPEN SECListBase<TBase>::GetVertGridPen() {
    return ::GetVertGridPen(Variant());
}
template <class TBase> HPEN SECListBase<TBase>::GetHorzGridPen() {
    return ::GetHorzGridPen(Variant());
}

// When printing, the header and rows are drawn straight onto the target with no background fill or
// clipping. On screen, everything is drawn through a memory DC when one can be made, otherwise
// directly.
template <class TBase> void SECListBase<TBase>::Paint(CDC* target) {
    if (!target) return;
    RECT inner{};
    GetInnerRect(inner);
    RECT client{};
    GetListClientRect(client);
    if (target->IsPrinting()) {
        std::unique_ptr<SECListPaintContext> ctx = CreatePaintContext(target);
        ctx->dc = target;
        ctx->viewType = static_cast<UINT>(ViewType());
        if (HeaderVisible()) DrawHeaderInList(ctx.get());
        DrawItems(ctx.get());
        return;
    }
    // The area starts at the top of the client rectangle, so the header band is included. On each
    // side with no scrollbar it reaches the client edge; where a bar is shown it stops at the
    // inner rectangle.
    RECT paintRect = inner;
    paintRect.top = client.top;
    if (!(m_scrollBarsShown & WS_HSCROLL)) paintRect.bottom = client.bottom;
    if (!(m_scrollBarsShown & WS_VSCROLL)) paintRect.right = client.right;
    const bool corner = (m_scrollBarsShown & (WS_HSCROLL | WS_VSCROLL)) == (WS_HSCROLL | WS_VSCROLL);
    // The square between the two scrollbars, from just past the inner corner to the client corner.
    const RECT cornerRect{inner.right + 1, inner.bottom + 1, client.right, client.bottom};
    {
        std::unique_ptr<SECMemDC> memDC = CreateMemDC(target, paintRect);
        CDC* dc = memDC ? static_cast<CDC*>(memDC.get()) : target;
        const HDC hdc = dc->GetSafeHdc();
        // Declared after memDC, so it is destroyed first and the DC state, including the clip set
        // below, is restored while the memory DC still exists.
        SavedDC saved(hdc);
        FillSolid(hdc, paintRect, GetEffectiveBkColor());
        std::unique_ptr<SECListPaintContext> ctx = CreatePaintContext(dc);
        ctx->dc = dc;
        ctx->viewType = static_cast<UINT>(ViewType());
        if (HeaderVisible()) DrawHeaderInList(ctx.get());
        // The clip is set after the header has been drawn, so that rows cannot paint over the
        // header band.
        IntersectClipRect(hdc, inner.left, inner.top, inner.right, inner.bottom);
        DrawItems(ctx.get());
    }
    // Filled on the target after the memory DC's scope has ended.
    if (corner) FillSolid(target->GetSafeHdc(), cornerRect, GetSharedCells(Variant()).faceColor);
}

template <class TBase> std::unique_ptr<SECListPaintContext> SECListBase<TBase>::CreatePaintContext(CDC* dc) {
    return std::make_unique<SECListPaintContext>(dc);
}

// No memory DC is made while an item or column drag is in progress. A CResourceException thrown by
// the constructor is freed with Delete, as MFC exceptions require. Either way the caller falls
// back to drawing on the target.
template <class TBase>
std::unique_ptr<SECMemDC> SECListBase<TBase>::CreateMemDC(CDC* target, const RECT& rect) {
    if (m_itemDragging || m_columnDragging) return nullptr;
    try {
        return std::make_unique<duvovire::foundation::SECMemDC>(target, rect);
    } catch (CResourceException* error) {
        error->Delete();
        return nullptr;
    }
}

// Paints backgrounds in one pass and titles in a second, both shifted left by the horizontal
// scroll. The band covers the full content width, or the client width when that is larger. The
// theme is opened and closed within each call.
template <class TBase> void SECListBase<TBase>::DrawHeaderInList(SECListPaintContext* ctx) {
    const HDC hdc = ctx->dc->GetSafeHdc();
    RECT client{};
    GetListClientRect(client);
    const RECT band{-m_hOffset, client.top,
                    -m_hOffset + std::max(GetContentWidth(), client.right - client.left + 1),
                    client.top + m_headerHeight};
    if (!RectVisible(hdc, &band)) return;
    SavedDC saved(hdc);
    SelectObject(hdc, HeaderFontHandle());
    SetBkMode(hdc, TRANSPARENT);
    FillRect(hdc, &band, GetHeaderFaceBrush(Variant()));
    const HWND owner = ListHwnd() ? ListHwnd() : GetDesktopWindow();
    const HTHEME theme = IsThemingActive() ? OpenThemeDataSafe(owner, u"HEADER") : nullptr;
    int right = -m_hOffset;
    for (int c = 0; c < GetColumnCount(); ++c) {
        const ListColumn& column = *m_columns[static_cast<std::size_t>(c)];
        const int left = right;
        right = left + std::max(column.width, 0);
        // A column of zero or negative width draws no background and does not move the next
        // column's edge.
        if (column.width <= 0) continue;
        RECT item{left, band.top, right, band.bottom};
        if (theme) {
            DrawThemeBackgroundSafe(theme, hdc, HP_HEADERITEM, c == m_hotColumn ? HIS_HOT : HIS_NORMAL, &item,
                                    nullptr);
        } else {
            DrawFrameControl(hdc, &item, DFC_BUTTON, DFCS_BUTTONPUSH);
        }
    }
    // The filler fills in past the last column. With columns ending at 300 and a client right of
    // 500, it spans 300 to 502. When the columns already reach the client edge, it is a 2-pixel
    // strip beyond them.
    RECT filler{right, band.top, right < client.right ? client.right + 2 : right + 2, band.bottom};
    if (theme) {
        DrawThemeBackgroundSafe(theme, hdc, HP_HEADERITEMRIGHT, 1, &filler, nullptr);
        CloseThemeDataSafe(theme);
    } else {
        DrawFrameControl(hdc, &filler, DFC_BUTTON, DFCS_BUTTONPUSH);
    }
    ::SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
    int left = -m_hOffset;
    for (int c = 0; c < GetColumnCount(); ++c) {
        const ListColumn& column = *m_columns[static_cast<std::size_t>(c)];
        const int width = std::max(column.width, 0);
        // Titles are inset 6 pixels on the left and 6 on the right: a column at 0 of width 100
        // draws its text from 6 to 94.
        RECT textRect{left + 6, band.top, left + width - 1 - 5, band.bottom};
        UINT flags = AlignmentFlag(column.format);
        // A column image is drawn only when header image list 3 is set, the column has an image
        // and the column is wider than 22 pixels. Drawing it can move the text rectangle and
        // replace the alignment.
        if (m_imageLists[3] && column.image >= 0 && width > 22) DrawHeaderImage(hdc, column, textRect, flags);
        // The ellipsis test runs after any image has narrowed the rectangle.
        if (textRect.right - textRect.left < TextWidth(hdc, column.title)) flags |= DT_END_ELLIPSIS;
        DrawTextW(hdc, column.title.c_str(), -1, &textRect, flags | kHeaderTextFlags);
        // Titles advance exactly with the columns, so that each stays over its own cells.
        left += width;
    }
}

// Repaints one header cell directly on a window DC, outside the paint pass, for example to show it
// pressed or hot. Its DC state is restored before ReleaseDC.
template <class TBase> void SECListBase<TBase>::DrawHeaderItem(int column, BOOL pressed) {
    const HWND hwnd = ListHwnd();
    const ListColumn* record = GetColumnRecord(column);
    if (!hwnd || !record || !HeaderVisible()) return;
    const HDC hdc = GetDC(hwnd);
    if (!hdc) return;
    {
        SavedDC saved(hdc);
        RECT client{};
        GetListClientRect(client);
        RECT item{GetColumnLeft(column), client.top, GetColumnRight(column), client.top + m_headerHeight};
        // The visible vertical scrollbar child is clipped out so the header cell cannot paint over
        // it.
        if (HWND bar = GetDlgItem(hwnd, static_cast<int>(kVScrollId)); bar && IsWindowVisible(bar)) {
            const RECT barRect = WindowRectInClientOf(bar, hwnd);
            ExcludeClipRect(hdc, barRect.left, barRect.top, barRect.right, barRect.bottom);
        }
        SelectObject(hdc, HeaderFontHandle());
        FillRect(hdc, &item, GetSysColorBrush(COLOR_BTNFACE));
        const HTHEME theme = IsThemingActive() ? OpenThemeDataSafe(hwnd, u"HEADER") : nullptr;
        if (theme) {
            const int state = pressed ? HIS_PRESSED : (column == m_hotColumn ? HIS_HOT : HIS_NORMAL);
            DrawThemeBackgroundSafe(theme, hdc, HP_HEADERITEM, state, &item, nullptr);
            CloseThemeDataSafe(theme);
        } else {
            DrawFrameControl(hdc, &item, DFC_BUTTON,
                             pressed ? (DFCS_FLAT | DFCS_PUSHED | DFCS_BUTTONPUSH) : DFCS_BUTTONPUSH);
        }
        SetBkMode(hdc, TRANSPARENT);
        ::SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
        RECT textRect{item.left + 6, item.top, item.right - 1 - 5, item.bottom};
        // A pressed cell shifts its text one pixel right and down.
        if (pressed)
            textRect = {textRect.left + 1, textRect.top + 1, textRect.right + 1, textRect.bottom + 1};
        UINT flags = AlignmentFlag(record->format);
        if (m_imageLists[3] && record->image >= 0 && record->width > 22)
            DrawHeaderImage(hdc, *record, textRect, flags);
        if (textRect.right - textRect.left < TextWidth(hdc, record->title)) flags |= DT_END_ELLIPSIS;
        DrawTextW(hdc, record->title.c_str(), -1, &textRect, flags | kHeaderTextFlags);
    }
    ReleaseDC(hwnd, hdc);
}

// Draws a 16×16 icon and moves the text around it. Example: with text rect 6..194, a 60-pixel
// title and right alignment, x = 194 - 60 - 26 = 108, and the text then runs from 134 to 194.
// drawFlags is overwritten, which replaces the column's alignment.
template <class TBase>
void SECListBase<TBase>::DrawHeaderImage(HDC hdc, const ListColumn& column, RECT& textRect, UINT& drawFlags) {
    CImageList* images = m_imageLists[3];
    if (!images) return;
    const int titleWidth = TextWidth(hdc, column.title);
    int x = textRect.left;
    switch (column.format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT:
        x = textRect.right - titleWidth - 26;
        break;
    case LVCFMT_CENTER:
        x = textRect.left + (textRect.right - textRect.left - titleWidth - 26) / 2;
        break;
    default:
        break;
    }
    const bool imageOnRight = (column.format & LVCFMT_BITMAP_ON_RIGHT) != 0;
    // An icon on the right sits 10 pixels past the title, but never closer than 16 pixels to the
    // right edge.
    if (imageOnRight) x = std::min(x + 10 + titleWidth, static_cast<int>(textRect.right) - 16);
    x = std::max(x, static_cast<int>(textRect.left));
    // ImageList_GetIcon creates a new icon, so it is destroyed after drawing.
    if (HICON icon = ImageList_GetIcon(images->GetSafeHandle(), column.image, ILD_NORMAL)) {
        DrawIconEx(hdc, x, textRect.top + 1, icon, 16, 16, 0, nullptr, DI_NORMAL);
        DestroyIcon(icon);
    }
    if (imageOnRight) {
        textRect.right = x - 10;
        drawFlags = DT_RIGHT;
    } else {
        textRect.left = x + 26;
        drawFlags = 0;
    }
}

// When printing, rows run to one past the last visible row. On screen, rows run to the end of the
// list, and the loops stop once they pass the bottom of the view.
template <class TBase> void SECListBase<TBase>::DrawItems(SECListPaintContext* ctx) {
    const HDC hdc = ctx->dc->GetSafeHdc();
    const bool printing = ctx->dc->IsPrinting() != FALSE;
    RECT inner{};
    GetInnerRect(inner);
    const int count = GetItemCount();
    const int lastRow = printing ? std::min(GetLastVisibleRow() + 1, count - 1) : count - 1;
    const int spacing = GetRowSpacing();
    int walked = 0;
    // Draws `row` in `rect` when any of it is to be drawn; an owner answer marked to be kept is.
    auto drawRowIn = [&](int row, const RECT& rect, BOOL redrawKept) {
        // Every row visited is counted, including rows clipped out, because the count becomes the
        // scrollbar's page size.
        ++walked;
        if (!printing && !RectVisible(hdc, &rect)) return;
        ctx->cellRect = rect;
        ctx->itemRequest.iItem = row;
        DrawRow(ctx);
        // An owner answer flagged LVIF_DI_SETITEM is stored. DrawRow restores itemRequest.iItem
        // beforehand, so the answer lands on this row.
        if (ctx->itemRequest.mask & LVIF_DI_SETITEM) SetItemRecord(ctx->itemRequest, redrawKept);
    };
    if (IsReportView()) {
        const int contentWidth = GetContentWidth();
        int top = inner.top + spacing;
        for (int row = m_topRow; row <= lastRow; ++row) {
            // The row is measured before its height is read.
            EnsureMeasured(row, ctx);
            const RECT band{-m_hOffset, top, contentWidth - m_hOffset, top + std::max(GetRowHeight(row), 0)};
            drawRowIn(row, band, FALSE);
            // The row that crosses the bottom edge is still drawn, partly visible; the loop stops
            // after it.
            if (band.bottom > inner.bottom) break;
            top = band.bottom + spacing;
        }
    } else if (ViewType() == static_cast<int>(ListStyle::kIconView)) {
        const int cellWidth = GetColumnRecord(0) ? std::max(GetColumnRecord(0)->width, 1) : 1;
        int x = -m_hOffset;
        int lineTop = inner.top;
        int lineBottom = inner.top;
        for (int row = m_topRow; row <= lastRow && lineTop <= inner.bottom; ++row) {
            EnsureMeasured(row, ctx);
            if (x + cellWidth > inner.right && x > inner.left - m_hOffset) {
                x = inner.left;
                lineTop = lineBottom;
                if (lineTop > inner.bottom) break;
            }
            lineBottom += std::max(GetRowHeight(row), 0) + spacing;
            drawRowIn(row, RECT{x, lineTop, x + cellWidth, lineBottom}, TRUE);
            x += cellWidth;
        }
    }
    // The scrollbar position becomes the top row and its page size the number of rows just walked.
    if (!printing) {
        if (HWND bar = ListHwnd() ? GetDlgItem(ListHwnd(), static_cast<int>(kVScrollId)) : nullptr) {
            SCROLLINFO info{};
            info.cbSize = sizeof(info);
            info.fMask = SIF_PAGE | SIF_POS;
            info.nPage = static_cast<UINT>(walked);
            info.nPos = m_topRow;
            SetScrollInfo(bar, SB_CTL, &info, TRUE);
        }
    }
}

template <class TBase> void SECListBase<TBase>::DrawRow(SECListPaintContext* ctx) {
    const int row = ctx->itemRequest.iItem;
    SECListItem* record = GetRowRecord(row);
    if (!record) return;
    const HDC hdc = ctx->dc->GetSafeHdc();
    const bool printing = ctx->dc->IsPrinting() != FALSE;
    // Any owner-supplied field, in the row or in any column's cell, could change the row's size.
    // Such rows are therefore marked dirty and measured again on every paint.
    bool ownerSupplied = record->text.IsCallback() || record->image == I_IMAGECALLBACK ||
                         m_callbackMask != 0 || m_exCallbackMask != 0;
    for (const auto& column : m_columns) {
        if (const SECListSubItem* cell = CellOf(*record, column->subItem); cell && cell->text.IsCallback())
            ownerSupplied = true;
    }
    if (ownerSupplied) {
        record->dirty = 1;
        MeasureRow(row, ctx);
    }
    const RECT band = ctx->cellRect;
    int right = band.left;
    for (int c = 0; c < GetColumnCount(); ++c) {
        const ListColumn& column = *m_columns[static_cast<std::size_t>(c)];
        RECT cellRect{right, band.top, right + column.width, band.bottom};
        // A list with a single column widens its cell to the label's right edge when the label is
        // wider than the column.
        if (GetColumnCount() == 1)
            cellRect.right = right + std::max(column.width, static_cast<int>(record->labelRect.right));
        right = cellRect.right;
        // A clipped cell is skipped, but right has already advanced, so the cells after it stay in
        // place.
        if (!printing && !RectVisible(hdc, &cellRect)) continue;
        FillScratchRequest(ctx, row, c);
        ctx->cellRect = cellRect;
        if (PrepareCell(ctx)) DrawCell(ctx);
    }
    // The per-cell calls overwrote the context, so the band and row are put back for DrawItems.
    ctx->cellRect = band;
    ctx->itemRequest.iItem = row;
    if (!IsReportView()) return;
    const HWND hwnd = ListHwnd();
    // The focus rectangle is drawn only with full-row selection, on the focus row, while the list
    // window has the keyboard focus and shows two or more columns. It starts 3 pixels left of the
    // label.
    if (HasListStyleEx(ListStyleEx::kFullRowSelect) && row == m_focusRow && hwnd && GetFocus() == hwnd &&
        GetColumnCount() >= 2) {
        const RECT focus{record->labelRect.left - m_hOffset - 3, band.top, band.right, band.bottom};
        DrawFocusRect(hdc, &focus);
    }
    if (HasListStyleEx(ListStyleEx::kVertGridLines)) DrawVertGridLines(hdc, row, band);
    if (HasListStyleEx(ListStyleEx::kHorzGridLines)) DrawHorzGridLine(hdc, row, band);
}

// Returns 0, so the cell is skipped, when the row is missing. The text is not copied, so pszText
// may end up pointing at the stored text, at the owner's answer or at the scratch buffer. The
// scratch buffer is blanked first, so an unanswered callback draws as empty.
template <class TBase> int SECListBase<TBase>::PrepareCell(SECListPaintContext* ctx) {
    LVITEMW& request = ctx->itemRequest;
    const int row = request.iItem;
    const int subItem = request.iSubItem;
    request = LVITEMW{};
    request.iItem = row;
    request.iSubItem = subItem;
    request.mask = LVIF_TEXT | LVIF_STATE | LVIF_IMAGE;
    request.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
    m_scratch[0] = 0;
    request.pszText = m_scratch.get();
    request.cchTextMax = kScratchChars;
    ctx->viewType = static_cast<UINT>(ViewType());
    if (!GetItemRecord(request, FALSE, TRUE)) return 0;
    // The row's extended state carries its grey-text bit to the colour choice.
    if (const SECListItem* record = GetRowRecord(row)) {
        ctx->extMask = ListItemEx::kState;
        ctx->extState = record->extState & kExtendedPaintBits;
        ctx->extStateMask = kExtendedPaintBits;
    }
    // Stored without a repaint, because the cell is being drawn right now.
    if (request.mask & LVIF_DI_SETITEM) SetItemRecord(request, FALSE);
    FillRowBkColor(ctx);
    FillCellFillColor(ctx);
    FillTextColors(ctx);
    FillFont(ctx);
    return 1;
}

template <class TBase> void SECListBase<TBase>::FillRowBkColor(SECListPaintContext* ctx) {
    ctx->rowBkColor = GetEffectiveBkColor();
}

// A disabled list uses the background colour. A selected row uses the selection fill only while
// the list has the keyboard focus.
template <class TBase> void SECListBase<TBase>::FillCellFillColor(SECListPaintContext* ctx) {
    const HWND hwnd = ListHwnd();
    if (hwnd && !IsWindowEnabled(hwnd)) {
        ctx->cellFillColor = GetEffectiveBkColor();
    } else if ((ctx->itemRequest.state & LVIS_SELECTED) && hwnd && GetFocus() == hwnd) {
        ctx->cellFillColor = m_colors.clrSelCellFill;
    } else {
        ctx->cellFillColor = m_colors.clrCellFill;
    }
}

// Disabled lists get grey text on the inactive background. Selection colours apply only to column
// 0, or to every column with full-row selection, and only while the list has focus or the
// show-selection-always style is set. Focus or an active edit gives the active selection colours,
// where the grey bit still keeps the text grey; otherwise the shared inactive colours are used.
template <class TBase> void SECListBase<TBase>::FillTextColors(SECListPaintContext* ctx) {
    const HWND hwnd = ListHwnd();
    const SharedColorCells& cells = GetSharedCells(Variant());
    if (hwnd && !IsWindowEnabled(hwnd)) {
        ctx->textColor = m_colors.clrGrayText;
        ctx->textBkColor = cells.inactiveSelBkColor;
        return;
    }
    const bool focused = hwnd && GetFocus() == hwnd;
    const bool wholeRow = ctx->column == 0 || HasListStyleEx(ListStyleEx::kFullRowSelect);
    const bool grey = (ctx->extState & kGreyTextState) != 0;
    const bool showsSelection = (ctx->itemRequest.state & LVIS_SELECTED) &&
                                (focused || HasListStyle(ListStyle::kShowSelectionAlways)) && wholeRow;
    if (!showsSelection) {
        ctx->textColor = grey ? m_colors.clrGrayText : m_colors.clrText;
        ctx->textBkColor = m_colors.clrTextBk;
    } else if (focused || m_editRow != -1) {
        ctx->textColor = grey ? m_colors.clrGrayText : m_colors.clrSelText;
        ctx->textBkColor = m_colors.clrSelTextBk;
    } else {
        ctx->textColor = cells.inactiveSelTextColor;
        ctx->textBkColor = cells.inactiveSelBkColor;
    }
    // The drop-highlight row always takes the active selection colours, whether or not the list
    // has focus.
    if (ctx->itemRequest.iItem == GetDropHilite() && wholeRow) {
        ctx->textColor = m_colors.clrSelText;
        ctx->textBkColor = m_colors.clrSelTextBk;
    }
}

template <class TBase> void SECListBase<TBase>::FillFont(SECListPaintContext* ctx) {
    ctx->font = GetListFont();
}

// The whole cell is first filled with the row background. A null text leaves only that fill. The
// image is drawn for the main column only.
template <class TBase> void SECListBase<TBase>::DrawCell(SECListPaintContext* ctx) {
    const HDC hdc = ctx->dc->GetSafeHdc();
    FillSolid(hdc, ctx->cellRect, ctx->rowBkColor);
    if (!ctx->itemRequest.pszText) return;
    if (ctx->itemRequest.iSubItem == 0) DrawItemImage(ctx);
    DrawItemText(ctx);
}

// Icon view draws from list 0 and centres the 16-pixel image over the label: with a label spanning
// 0..80, x = cell.left + 32. Other views draw from list 1 at the row's image offset.
template <class TBase> void SECListBase<TBase>::DrawItemImage(SECListPaintContext* ctx) {
    const bool iconView = ctx->viewType == ListStyle::kIconView;
    CImageList* images = m_imageLists[iconView ? 0 : 1];
    if (!images || !ctx->row) return;
    const RECT& image = ctx->row->imageRect;
    const RECT& cell = ctx->cellRect;
    const int x = iconView ? cell.left + (ctx->row->labelRect.right - ctx->row->labelRect.left - 16) / 2
                           : cell.left + image.left;
    const int y = cell.top + image.top;
    ImageList_Draw(images->GetSafeHandle(), ctx->itemRequest.iImage, ctx->dc->GetSafeHdc(), x, y, ILD_NORMAL);
}

// The default text rectangle is the cell inset 6 pixels on the left and 5 on the right. Beside an
// image in the small views, the text starts 4 pixels past the image's right edge and is as wide as
// the label: with cell.left 100 and imageRect.right 20, it starts at 124.
template <class TBase> void SECListBase<TBase>::DrawItemText(SECListPaintContext* ctx) {
    const HDC hdc = ctx->dc->GetSafeHdc();
    const RECT& cell = ctx->cellRect;
    const bool mainColumn = ctx->itemRequest.iSubItem == 0;
    const bool iconView = ctx->viewType == ListStyle::kIconView;
    RECT textRect{cell.left + 6, cell.top, cell.right - 5, cell.bottom};
    RECT label{};
    if (mainColumn && ctx->row) {
        label = ctx->row->labelRect;
    } else if (ctx->cell) {
        label = ctx->cell->labelRect;
    }
    if (mainColumn && ctx->row && !IsEmpty(ctx->row->imageRect)) {
        if (iconView) {
            textRect = {cell.left + label.left, cell.top + label.top, cell.left + label.right,
                        cell.top + label.bottom};
        } else {
            textRect.top += 3;
            textRect.left = cell.left + ctx->row->imageRect.right + 4;
            textRect.right = textRect.left + (label.right - label.left);
        }
    }
    UINT flags = kCellTextFlags | AlignmentFlag(ctx->columnInfo ? ctx->columnInfo->format : 0);
    // Without label wrapping the text is kept to one ellipsised line, which also lets DT_VCENTER
    // centre it.
    if (!IsLabelWrap()) flags |= DT_SINGLELINE | DT_END_ELLIPSIS;
    SavedDC saved(hdc);
    const HFONT font = ctx->font ? reinterpret_cast<HFONT>(ctx->font->GetSafeHandle()) : ListFontHandle();
    SelectObject(hdc, font);
    ::SetTextColor(hdc, ctx->textColor);
    ::SetBkColor(hdc, ctx->textBkColor);
    SetBkMode(hdc, TRANSPARENT);
    // The selection background covers the label (widened by 2 pixels), or with full-row selection
    // the cell right of the row image; that is also the area a label-only repaint refreshes.
    RECT highlight = cell;
    if (HasListStyleEx(ListStyleEx::kFullRowSelect)) {
        // The row image keeps its own background.
        if (mainColumn && ctx->row && !IsEmpty(ctx->row->imageRect) && !iconView)
            highlight.left = std::min(textRect.left - 2, static_cast<int>(cell.right));
    } else {
        // The label is widened by 2 pixels and clamped to the cell. With a label at 10..70 in a
        // cell at 100..200, the highlight spans 108 to 172.
        highlight = {std::max(cell.left + label.left - 2, cell.left), cell.top,
                     std::min(cell.left + label.right + 2, cell.right), cell.bottom};
        if (mainColumn && ctx->row && !IsEmpty(ctx->row->imageRect)) {
            // Beside the image in the small views, below it (covering the label only) in icon view.
            highlight = {textRect.left - 2, iconView ? textRect.top : cell.top,
                         std::min(textRect.right + 2, cell.right), iconView ? textRect.bottom : cell.bottom};
        }
    }
    if (!IsEmpty(highlight)) FillSolid(hdc, highlight, ctx->textBkColor);
    // The cell under edit draws no text, and neither does an unanswered callback.
    const bool editing = ctx->itemRequest.iItem == m_editRow && ctx->column == m_editColumn;
    if (!editing && ctx->itemRequest.pszText != LPSTR_TEXTCALLBACKW)
        DrawTextW(hdc, ctx->itemRequest.pszText, -1, &textRect, flags);
}

template <class TBase> void SECListBase<TBase>::DrawHorzGridLine(HDC hdc, int, const RECT& rect) {
    SavedDC saved(hdc);
    SelectObject(hdc, GetHorzGridPen());
    // The line sits on the last pixel row inside the band.
    MoveToEx(hdc, rect.left, rect.bottom - 1, nullptr);
    LineTo(hdc, rect.right, rect.bottom - 1);
}

// A line is drawn on the last pixel of each column. The last row also gets its bottom line, drawn
// with the horizontal pen.
template <class TBase> void SECListBase<TBase>::DrawVertGridLines(HDC hdc, int row, const RECT& rect) {
    SavedDC saved(hdc);
    SelectObject(hdc, GetVertGridPen());
    // Fitted columns end at the client edge, where the last column draws no line; both pens
    // share one colour, so the main and last edges need no second pass.
    const int lines = GetColumnCount() - (HasListStyleEx(ListStyleEx::kFitColumns) ? 1 : 0);
    for (int c = 0; c < lines; ++c) {
        const int x = GetColumnRight(c) - 1;
        MoveToEx(hdc, x, rect.top, nullptr);
        LineTo(hdc, x, rect.bottom);
    }
    if (row == GetItemCount() - 1) {
        SelectObject(hdc, GetHorzGridPen());
        MoveToEx(hdc, rect.left, rect.bottom - 1, nullptr);
        LineTo(hdc, rect.right, rect.bottom - 1);
    }
}

#include "listengine/SECListBaseInstantiation.h"
