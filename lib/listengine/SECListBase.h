// The list engine: rows, cells and columns, geometry, scrolling, hit testing and painting. One body
// of code for the window variant (SECListBaseC, on CWnd) and the view variant (on CView); every
// operation is virtual so that the tree layer customises it by overriding hooks.
#pragma once

#include "afx/dc.h"
#include "afx/imagelist.h"
#include "afx/wnd.h"
#include "listengine/LabelWidthIndex.h"
#include "listengine/ListColumn.h"
#include "listengine/ListItemEx.h"
#include "listengine/ListStyles.h"
#include "listengine/RowGeometry.h"
#include "listengine/SECListClient.h"
#include "listengine/SECListItem.h"
#include "listengine/SelectedRows.h"
#include "support/SECListPaintContext.h"
#include "support/SECMemDC.h"
#include "support/SystemColorCells.h"
#include "win/listview.h"

#include <array>
#include <memory>
#include <type_traits>
#include <vector>

// TBase picks the variant at compile time. The SECListClient overrides answer from the same row,
// column, selection and colour state the engine keeps.
template <class TBase> class SECListBase : public TBase, public SECListClient {
public:
    static constexpr int kScratchChars = 2048;
    // Starting value of m_headerHeight.
    static constexpr int kHeaderHeight = 20;
    static constexpr UINT kHScrollId = 0xEA00;
    static constexpr UINT kVScrollId = 0xEA10;
    // Length of both m_imageLists and m_ownedImageLists.
    static constexpr int kImageListSlots = 4;

    SECListBase();
    ~SECListBase() override;
    SECListBase(const SECListBase&) = delete;
    SECListBase& operator=(const SECListBase&) = delete;

    // Creation and styles.
    virtual BOOL CreateListWindow(DWORD style, DWORD exStyle, const RECT& rect, CWnd* parentWnd, UINT id,
                                  LPVOID createParam = nullptr);
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parentWnd, UINT id);
    // The framework's creation entry comes here too.
    BOOL Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parentWnd,
                UINT id, void* context = nullptr) override;
    virtual BOOL AttachToDlgItem(UINT id, CWnd* parentWnd);
    virtual DWORD GetListStyle() const { return m_listStyle; }
    virtual DWORD GetListStyleEx() const { return m_listStyleEx; }
    virtual void SetListStyle(DWORD style, BOOL redraw = TRUE);
    virtual void SetListStyleEx(DWORD exStyle, BOOL redraw = TRUE);
    virtual void ModifyListStyle(DWORD remove, DWORD add, BOOL redraw = TRUE);
    virtual void ModifyListStyleEx(DWORD remove, DWORD add, BOOL redraw = TRUE);
    virtual void ModifyListStyles(DWORD remove, DWORD add, DWORD removeEx, DWORD addEx, BOOL redraw = TRUE);
    // TRUE only when every requested bit is set. With style 0x1, HasListStyle(0x3) is FALSE, and
    // passing 0 always gives TRUE.
    virtual BOOL HasListStyle(DWORD bits) const { return (m_listStyle & bits) == bits; }
    virtual BOOL HasListStyleEx(DWORD bits) const { return (m_listStyleEx & bits) == bits; }
    virtual void GetListStyles(DWORD& style, DWORD& exStyle) const;
    virtual void SetListStyles(DWORD style, DWORD exStyle);
    virtual void SetMultiSelect(BOOL multiSelect);
    // Multi-select has no flag of its own: it is the absence of kSingleSelection in m_listStyle.
    virtual BOOL IsMultiSelect() const { return !HasListStyle(ListStyle::kSingleSelection); }
    virtual void SetHeaderStyle(BOOL showHeader, BOOL sortHeader);
    // The header is shown unless kNoHeader is set. HeaderVisible also requires report view.
    virtual BOOL IsHeaderShown() const { return !HasListStyle(ListStyle::kNoHeader); }
    virtual void SetLabelWrap(BOOL wrap);
    virtual void SetLabelTips(BOOL tips);
    virtual BOOL GetLabelTips() const { return HasListStyleEx(ListStyleEx::kLabelTips); }
    // m_autoUpdate decides whether InsertColumnRecord fits columns, updates scrolling and
    // invalidates when asked to redraw. SetColumn's redraw does not consult it.
    virtual void SetAutoUpdate(BOOL autoUpdate) { m_autoUpdate = autoUpdate; }
    virtual BOOL GetAutoUpdate() const { return m_autoUpdate; }
    virtual void SetUseSystemColors(BOOL use) { m_useSystemColors = use; }
    virtual BOOL GetUseSystemColors() const { return m_useSystemColors; }
    virtual void SetNotifyWnd(CWnd* wnd);
    virtual CWnd* GetNotifyWnd() const;
    virtual void SetListFont(CFont* font);
    virtual void SetHeaderFont(CFont* font);
    virtual CFont* GetHeaderFont() const;
    virtual CImageList* SetImageList(CImageList* list, int type);
    virtual CImageList* GetImageList(int type) const;
    virtual void SetCallbackMask(UINT mask) { m_callbackMask = mask; }
    virtual UINT GetCallbackMask() const { return m_callbackMask; }
    virtual void SetExCallbackMask(UINT mask) { m_exCallbackMask = mask; }
    virtual UINT GetExCallbackMask() const { return m_exCallbackMask; }

    // Rows.
    virtual int InsertItem(const LVITEMW& item);
    virtual int InsertItem(UINT mask, int index, LPCWSTR text, UINT state, UINT stateMask, int image,
                           LPARAM lParam);
    virtual int InsertItem(int index, LPCWSTR text, int image);
    virtual int InsertItem(int index, LPCWSTR text);
    virtual int InsertItemAfter(const SECListItem* rowRecord, LVITEMW& item);
    virtual BOOL SetItemRecord(const LVITEMW& item, BOOL redraw);
    virtual BOOL GetItemRecord(LVITEMW& item, BOOL copyText, BOOL askOwner);
    virtual BOOL SetItem(int index, int subItem, UINT mask, LPCWSTR text, int image, UINT state,
                         UINT stateMask, LPARAM lParam);
    virtual BOOL SetItemText(int index, int subItem, LPCWSTR text);
    virtual int GetItemText(int index, int subItem, LPWSTR buffer, int bufferChars);
    virtual BOOL SetItemData(int index, LPARAM data);
    virtual LPARAM GetItemData(int index);
    virtual BOOL SetItemState(int index, UINT state, UINT mask);
    virtual UINT GetItemState(int index, UINT mask);
    virtual BOOL SetItemEx(const LVITEMW& item, const ListItemEx& ex);
    virtual BOOL GetItemEx(const LVITEMW& item, ListItemEx& ex, BOOL askOwner);
    virtual BOOL DeleteItems(int first, int count);
    virtual BOOL DeleteItemRecord(const SECListItem* rowRecord);
    virtual BOOL DeleteAllItems();
    // Row count is the size of m_rows, and RowExists bounds indices against it.
    virtual int GetItemCount() const { return static_cast<int>(m_rows.size()); }
    virtual SECListItem* GetRowRecord(int index) const;
    virtual LPARAM GetRecordData(const SECListItem* rowRecord);
    virtual std::unique_ptr<SECListItem> CreateRowRecord();
    virtual void InsertRowRecord(int index, std::unique_ptr<SECListItem> record);
    // The same for a block of consecutive rows, with the shifting done once for the block.
    virtual void InsertRowRecords(int index, std::vector<std::unique_ptr<SECListItem>> records);
    virtual int GetNextItem(int index, UINT flags);

    // Selection and focus.
    virtual int GetSelectedCount() const { return static_cast<int>(m_selectedRows.Count()); }
    virtual BOOL IsItemSelected(int index);
    virtual BOOL SelectItem(int index, BOOL select);
    virtual BOOL SelectRange(int first, int last, BOOL select);
    virtual void DeselectAllExcept(int keep);
    virtual void SetFocusItem(int index, BOOL select);
    virtual void MoveFocus(int index);
    // -1, the starting value, means no row has focus.
    virtual int GetFocusItem() const { return m_focusRow; }
    virtual void SetDropHilite(int index);
    virtual int GetDropHilite() const { return m_dropHiliteRow; }
    // The same set that IsRowSelected and GetSelectedCount query.
    const SelectedRows& GetSelectedRows() const { return m_selectedRows; }
    int GetAnchorItem() const { return m_anchorRow; }

    // Columns.
    virtual BOOL InsertColumn(int index, const LVCOLUMNW& column, BOOL redraw = TRUE);
    // Builds a ListColumn from the arguments and hands it to InsertColumnRecord. Whatever subItem
    // is passed, the record starts at -1, so it becomes a new data column.
    virtual BOOL InsertColumn(int index, LPCWSTR title, int format, int width, int subItem, int image,
                              BOOL redraw = TRUE);
    // Takes ownership of the record. The index is clamped to 0..column count, and index 0 always
    // becomes the main column with sub-item 0 and format 0. Returns FALSE only for a null record.
    virtual BOOL InsertColumnRecord(int index, std::unique_ptr<ListColumn> record, BOOL redraw);
    // Appends through InsertColumn with redraw TRUE, so any relayout still depends on
    // m_autoUpdate.
    virtual BOOL AppendColumn(LPCWSTR title, int format, int width, int subItem = -1, int image = -1);
    virtual BOOL AppendColumn(const LVCOLUMNW& column);
    virtual BOOL AppendColumnRecord(std::unique_ptr<ListColumn> record);
    // Refuses index 0 while other columns exist. Deleting the last remaining column deletes every
    // row.
    virtual BOOL DeleteColumn(int index);
    virtual BOOL DeleteColumn(LPCWSTR title);
    // Deletes all rows before the columns, then recalculates layout.
    virtual BOOL DeleteAllColumns();
    virtual BOOL GetColumn(int index, LVCOLUMNW& column) const;
    virtual BOOL SetColumn(int index, const LVCOLUMNW& column, BOOL redraw = TRUE);
    // With no columns this reports the width of the list client rectangle. With columns, an
    // out-of-range index gives 0.
    virtual int GetColumnWidth(int index) const;
    virtual BOOL SetColumnWidth(int index, int width);
    virtual int GetColumnFormat(int index) const;
    virtual BOOL SetColumnFormat(int index, int format);
    virtual CStringW GetColumnTitle(int index) const;
    virtual BOOL SetColumnTitle(int index, LPCWSTR title);
    // Finds the first column whose title matches. Null and the callback marker match an empty
    // title, and either output pointer may be null.
    virtual BOOL FindColumn(LPCWSTR title, int* index, int* subItem) const;
    // Only non-main columns move: from and to must be at least 1. to names the position, counted
    // before the move, that the column lands in front of.
    virtual BOOL MoveColumn(int from, int to, BOOL redraw = TRUE);
    // Counts all columns, the main one included. GetDataColumnCount counts only sub-items from 1
    // up.
    virtual int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    virtual ListColumn* GetColumnRecord(int index) const;
    virtual int GetDataColumnCount() const { return m_dataColumnCount; }
    // Returns the index of the first column with sub-item 0, or -1 when there is none.
    virtual int GetMainColumn() const;

    // Geometry and measuring.
    virtual void MeasureRow(int row, SECListPaintContext* ctx);
    virtual void MeasureRowCells(int row, SECListPaintContext* ctx);
    // Measures the cell the context points at and returns the height it needs (-1: none produced).
    virtual int MeasureCell(SECListPaintContext* ctx);
    virtual void InvalidateRowHeight(int row);
    virtual void InvalidateAllRowHeights();
    virtual void SetRowHeight(int row, int height);
    // The row's height as measured (-1 = not measured), honouring heights reset in bulk.
    int GetRowHeight(int row) const;
    bool IsRowDirty(int row) const;
    virtual int GetRowSpacing() const { return 0; }
    virtual void RecalcLayout();
    virtual void UpdateScrollState();
    virtual void FitColumns();
    virtual void PositionScrollBars();
    virtual void SetVScrollRange(int rowCount);
    virtual void SetHScrollRange(int contentWidth);
    virtual void ShowScrollBarCtrl(int bar, BOOL show, const SCROLLINFO* info);
    virtual int GetTopIndex() const { return m_topRow; }
    virtual void SetTopIndex(int row);
    virtual void ScrollVertically(int delta, BOOL measureAtBottom);
    virtual void ScrollHorizontally(int dx);
    virtual void EnsureVisible(int row);
    virtual BOOL EnsureRangeVisible(int first, int last);
    virtual int GetPageRowCount();
    virtual int GetRowsAbovePage();
    virtual int GetLastVisibleRow(BOOL measure = TRUE);
    virtual int GetRowAfterVisible();
    virtual int GetRowAtY(POINT point);
    virtual int GetRowsHeight(int a, int b, BOOL inclusive);
    virtual int CountRowsForHeight(int pixels, int from, BOOL forward);
    virtual int GetColumnLeft(int column) const;
    virtual int GetColumnRight(int column) const;
    virtual int GetContentWidth();
    virtual void GetExtent(SIZE& size);
    virtual int HitTest(int x, int y, UINT& flags, int& column);
    virtual BOOL GetItemRect(int row, RECT& rect, int part);
    virtual void RedrawItem(int row, BOOL labelOnly, BOOL erase, BOOL toBottom, BOOL now);
    virtual void RedrawItems(int a, int b);
    virtual int TrackColumnResize(int x, int y, int column);
    // Width adjustment that follows a divider drag.
    virtual void ApplyColumnResize(int column, int delta);
    // The rectangle rows are laid out in (the view variant prints into its page).
    virtual void GetListClientRect(RECT& rect) const;
    // The context text is measured with outside a paint pass; the engine makes (and `owned` keeps)
    // a client context, the view variant hands out its printer context while printing.
    virtual CDC* GetMeasureDC(std::unique_ptr<CDC>& owned);
    int GetHorizontalOffset() const { return m_hOffset; }
    BOOL IsScrollBarShown(int bar) const;

    // Painting.
    virtual void Paint(CDC* target);
    virtual std::unique_ptr<SECListPaintContext> CreatePaintContext(CDC* dc);
    // The off-screen context for one pass, or null when drawing goes straight to the target.
    virtual std::unique_ptr<SECMemDC> CreateMemDC(CDC* target, const RECT& rect);
    virtual void DrawHeaderInList(SECListPaintContext* ctx);
    virtual void DrawHeaderItem(int column, BOOL pressed);
    virtual void DrawHeaderImage(HDC hdc, const ListColumn& column, RECT& textRect, UINT& drawFlags);
    virtual void DrawItems(SECListPaintContext* ctx);
    virtual void DrawRow(SECListPaintContext* ctx);
    virtual int PrepareCell(SECListPaintContext* ctx);
    virtual void DrawCell(SECListPaintContext* ctx);
    virtual void DrawItemImage(SECListPaintContext* ctx);
    virtual void DrawItemText(SECListPaintContext* ctx);
    virtual void DrawHorzGridLine(HDC hdc, int row, const RECT& rect);
    virtual void DrawVertGridLines(HDC hdc, int row, const RECT& rect);
    virtual void FillRowBkColor(SECListPaintContext* ctx);
    virtual void FillCellFillColor(SECListPaintContext* ctx);
    virtual void FillTextColors(SECListPaintContext* ctx);
    virtual void FillFont(SECListPaintContext* ctx);
    virtual HPEN GetVertGridPen();
    virtual HPEN GetHorzGridPen();
    virtual COLORREF GetEffectiveBkColor() const;

    // Colours.
    virtual void LoadSystemColors();
    // Colour setters only store into m_colors and always return TRUE. None of them invalidates the
    // window.
    BOOL SetTextColor(COLORREF c) { return SetColor(m_colors.clrText, c); }
    COLORREF GetTextColor() const { return m_colors.clrText; }
    BOOL SetTextBkColor(COLORREF c) { return SetColor(m_colors.clrTextBk, c); }
    COLORREF GetTextBkColor() const { return m_colors.clrTextBk; }
    BOOL SetSelTextColor(COLORREF c) { return SetColor(m_colors.clrSelText, c); }
    BOOL SetSelTextBkColor(COLORREF c) { return SetColor(m_colors.clrSelTextBk, c); }
    BOOL SetGrayTextColor(COLORREF c) { return SetColor(m_colors.clrGrayText, c); }
    COLORREF GetGrayTextColor() const { return m_colors.clrGrayText; }
    BOOL SetCellFillColor(COLORREF c) { return SetColor(m_colors.clrCellFill, c); }
    COLORREF GetCellFillColor() const { return m_colors.clrCellFill; }
    BOOL SetSelCellFillColor(COLORREF c) { return SetColor(m_colors.clrSelCellFill, c); }
    COLORREF GetSelCellFillColor() const { return m_colors.clrSelCellFill; }
    BOOL SetToolTipBkColor(COLORREF c) { return SetColor(m_colors.clrTipBk, c); }
    BOOL SetToolTipTextColor(COLORREF c) { return SetColor(m_colors.clrTipText, c); }
    BOOL SetBkColor(COLORREF c) { return SetColor(m_colors.clrBk, c); }
    COLORREF GetBkColor() const { return m_colors.clrBk; }
    const ListColorTable& GetColorTable() const { return m_colors; }
    // Decided at compile time: a CWnd base gives Window, and every other base gives View.
    static constexpr EngineVariant Variant() {
        return std::is_same_v<TBase, CWnd> ? EngineVariant::Window : EngineVariant::View;
    }

    // Notifications to the notify window (or the parent).
    virtual LRESULT SendNotify(NMHDR& header);
    virtual void NotifyGetDispInfo(LVITEMW& item);
    virtual void NotifyDeleteItem(int row);
    virtual void NotifyInsertItem(int row);

    // Hooks for the layers above; empty in the engine.
    virtual void OnSetDispInfo(const LVITEMW& item);
    virtual void OnGetExDispInfo(const LVITEMW& item, ListItemEx& ex);
    virtual void OnColumnMoved(int from, int newSubItem);
    virtual void HideCellTip();

    // SECListClient.
    CWnd* GetListWindow() override { return this; }
    // Labels wrap unless kSingleLineLabels is set. While they wrap, SetColumnWidth invalidates
    // every row height.
    BOOL IsLabelWrap() const override { return !HasListStyle(ListStyle::kSingleLineLabels); }
    void EndLabelEdit(BOOL commit) override;
    int GetColumnSubItem(int column) const override;
    POINT GetScrollOffsets() const override;
    void GetInnerRect(RECT& rect) const override;
    BOOL GetSubItemRect(int row, int column, RECT& rect, int part) override;
    CStringW GetCellText(int row, int column) override;
    void ClientToScreenPoint(POINT& point) const override;
    HWND CaptureMouse(BOOL capture) override;
    // Negative rows, such as the -1 used for no focus, are never selected and never reach the set.
    BOOL IsRowSelected(int row) const override { return row >= 0 && m_selectedRows.Contains(row); }
    COLORREF GetSelTextColor() const override { return m_colors.clrSelText; }
    COLORREF GetSelTextBkColor() const override { return m_colors.clrSelTextBk; }
    COLORREF GetToolTipTextColor() const override { return m_colors.clrTipText; }
    COLORREF GetToolTipBkColor() const override { return m_colors.clrTipBk; }
    CFont* GetListFont() const override;

    // Message handlers (bound by the message maps of the concrete classes).
    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;
    int OnCreate(LPCREATESTRUCTW cs);
    void OnDestroy();
    void OnSize(UINT type, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnHScroll(UINT code, UINT position, CScrollBar* scrollBar);
    void OnVScroll(UINT code, UINT position, CScrollBar* scrollBar);
    BOOL OnMouseWheel(UINT keys, short delta, CPoint point);
    void OnSysColorChange();

protected:
    // Null while no window is attached.
    HWND ListHwnd() const { return this->GetSafeHwnd(); }
    // The view type comes from the kViewMask field of m_listStyle alone, so other style bits do
    // not change it.
    int ViewType() const { return static_cast<int>(m_listStyle & ListStyle::kViewMask); }
    bool IsReportView() const { return ViewType() == static_cast<int>(ListStyle::kReportView); }
    bool HeaderVisible() const { return IsReportView() && IsHeaderShown(); }
    // Valid row indices are 0 to GetItemCount() - 1.
    bool RowExists(int row) const { return row >= 0 && row < GetItemCount(); }
    HFONT ListFontHandle() const;
    HFONT HeaderFontHandle() const;
    int InnerHeight() const;
    int InnerWidth() const;
    void InvalidateList(BOOL erase) const;
    // Measures `row` when dirty (with a context made for the call when none is given).
    void EnsureMeasured(int row, SECListPaintContext* ctx);
    // The row's measured record fields, brought up to date with a bulk reset.
    void RefreshRowHeightState(int row);
    // Whole rows above `row`, walking upwards, that fit while `used` stays within `limit`; each
    // adds its height to `used`.
    int CountRowsFittingAbove(int row, int& used, int limit);
    // Row band top of `row` (>= top row), measuring the rows on the way; stops past `limit`.
    int RowTop(int row, SECListPaintContext* ctx, int limit);
    void ShiftRowsForInsert(int index, int count);
    void DestroyImageLists();
    SECListSubItem* CellOf(SECListItem& row, int subItem) const;
    void FillScratchRequest(SECListPaintContext* ctx, int row, int column);
    void SetRowHeightValue(int row, int height);

    // Always succeeds. The BOOL result lets each colour setter return it directly.
    static BOOL SetColor(COLORREF& slot, COLORREF value) {
        slot = value;
        return TRUE;
    }

    // The engine's own style words, read through HasListStyle and HasListStyleEx and changed by
    // the style setters.
    DWORD m_listStyle = 0;
    DWORD m_listStyleEx = 0;
    // Owns one record per row. A row's own text belongs to the main column, and cells[k - 1] holds
    // sub-item k.
    std::vector<std::unique_ptr<SECListItem>> m_rows;
    // Owns the column records. Sub-item 0 marks the main column, and the column code keeps the
    // other sub-items in 1..m_dataColumnCount.
    std::vector<std::unique_ptr<ListColumn>> m_columns;
    // Counts sub-items above 0, one per stored cell slot. The first main column adds nothing. It
    // rises when a new data column is inserted or when a new main column displaces the old one,
    // and falls with each deleted column, floored at 0.
    int m_dataColumnCount = 0;
    SelectedRows m_selectedRows;
    RowGeometry m_rowGeometry;
    LabelWidthIndex m_labelWidths;
    // -1 means no row, the same for the drop highlight and the anchor below.
    int m_focusRow = -1;
    int m_dropHiliteRow = -1;
    int m_anchorRow = -1;
    int m_hotColumn = -1;
    int m_topRow = 0;
    int m_hOffset = 0;
    // Starts at kHeaderHeight.
    int m_headerHeight = kHeaderHeight;
    DWORD m_scrollBarsShown = 0; // WS_HSCROLL / WS_VSCROLL values
    int m_wheelAccumulator = 0;
    UINT m_callbackMask = 0;
    UINT m_exCallbackMask = 0;
    BOOL m_autoUpdate = FALSE;
    BOOL m_useSystemColors = FALSE;
    // Image lists in use, one slot per type. m_ownedImageLists holds the lists whose lifetime the
    // engine controls.
    std::array<CImageList*, kImageListSlots> m_imageLists{};
    std::array<std::unique_ptr<CImageList>, kImageListSlots> m_ownedImageLists;
    CFont* m_listFont = nullptr;
    CFont* m_headerFont = nullptr;
    HWND m_notifyWnd = nullptr;
    // Starts at -1, no row.
    int m_editRow = -1;
    int m_editColumn = 0;
    bool m_destroying = false; // no layout while the window goes away
    BOOL m_itemDragging = FALSE;
    BOOL m_columnDragging = FALSE;
    HCURSOR m_resizeCursor = nullptr;
    std::unique_ptr<WCHAR[]> m_scratch;
    // Backs every colour getter and setter above and the client colour overrides.
    ListColorTable m_colors;
};

// Suppresses implicit instantiation in each including file. The member definitions must therefore
// be explicitly instantiated in one translation unit, which the definition files arrange through
// SECListBaseInstantiation.h.
extern template class SECListBase<CWnd>;
using SECListBaseC = SECListBase<CWnd>;
