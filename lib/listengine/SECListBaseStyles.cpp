// Construction, window creation, style words, image lists, fonts, colours, and the window
// messages of the engine's life cycle.
#include "listengine/SECListBase.h"
#include "listengine/WindowRect.h"
#include "win/gdi.h"

#include <algorithm>

// m_useSystemColors is set to TRUE only for this one call, so system colours load once. Afterwards
// it is FALSE, so later system colour changes are ignored unless it is turned on.
template <class TBase>
SECListBase<TBase>::SECListBase() : m_scratch(std::make_unique<WCHAR[]>(kScratchChars)) {
    m_useSystemColors = TRUE;
    LoadSystemColors();
    m_useSystemColors = FALSE;
}

template <class TBase> SECListBase<TBase>::~SECListBase() = default;

// The child id travels in the HMENU argument, as Win32 child windows require. With no parent
// window, the parent handle is null.
template <class TBase>
BOOL SECListBase<TBase>::CreateListWindow(DWORD style, DWORD exStyle, const RECT& rect, CWnd* parentWnd,
                                          UINT id, LPVOID createParam) {
    const HWND parent = parentWnd ? parentWnd->GetSafeHwnd() : nullptr;
    return this->CreateEx(exStyle, nullptr, nullptr, style, rect.left, rect.top, rect.right - rect.left,
                          rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                          createParam);
}

template <class TBase>
BOOL SECListBase<TBase>::Create(DWORD style, const RECT& rect, CWnd* parentWnd, UINT id) {
    return CreateListWindow(style, 0, rect, parentWnd, id, nullptr);
}

// The class name, window name and last parameter are ignored; this behaves like the shorter
// Create.
template <class TBase>
BOOL SECListBase<TBase>::Create(LPCWSTR, LPCWSTR, DWORD style, const RECT& rect, CWnd* parentWnd, UINT id,
                                void*) {
    return CreateListWindow(style, 0, rect, parentWnd, id, nullptr);
}

// Replaces a dialog placeholder with a list window that has the same id, styles plus WS_BORDER,
// and position in the parent's client area. All of these are read before the placeholder is
// destroyed, so if creation fails the placeholder is gone anyway.
template <class TBase> BOOL SECListBase<TBase>::AttachToDlgItem(UINT id, CWnd* parentWnd) {
    const HWND parent = parentWnd ? parentWnd->GetSafeHwnd() : nullptr;
    const HWND item = parent ? GetDlgItem(parent, static_cast<int>(id)) : nullptr;
    if (!item) return FALSE;
    const DWORD style = static_cast<DWORD>(GetWindowLongW(item, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongW(item, GWL_EXSTYLE));
    const RECT rect = WindowRectInClientOf(item, parent);
    DestroyWindow(item);
    return CreateListWindow(style | WS_BORDER, exStyle, rect, parentWnd, id, nullptr);
}

// Copies list-specific bits from the window style words into the list style words, then strips the
// window styles down to the bits kept there. Redraw is FALSE because no window exists yet.
template <class TBase> BOOL SECListBase<TBase>::PreCreateWindow(CREATESTRUCTW& cs) {
    if (!TBase::PreCreateWindow(cs)) return FALSE;
    ModifyListStyle(0, static_cast<DWORD>(cs.style) & ListStyle::kTakenFromWindowStyle, FALSE);
    ModifyListStyleEx(0, static_cast<DWORD>(cs.dwExStyle) & ListStyleEx::kTakenFromExStyle, FALSE);
    cs.style = static_cast<LONG>(static_cast<DWORD>(cs.style) & ListStyle::kKeptInWindowStyle);
    cs.dwExStyle &= ListStyleEx::kKeptInExStyle;
    return TRUE;
}

// A result of -1 from the default handler aborts creation. Unless report view is requested or
// already set, the header is hidden and a single column with empty text is inserted at index 0.
template <class TBase> int SECListBase<TBase>::OnCreate(LPCREATESTRUCTW cs) {
    if (this->Default() == -1) return -1;
    // Any column-resize cursor will do.
    m_resizeCursor = LoadCursorW(nullptr, IDC_SIZEWE);
    const DWORD requestedView = cs ? (static_cast<DWORD>(cs->style) & ListStyle::kViewMask) : 0;
    if (requestedView != ListStyle::kReportView && !IsReportView()) {
        ModifyListStyle(0, ListStyle::kNoHeader, FALSE);
        InsertColumn(0, u"", 0, 20, 0, 0, TRUE);
    }
    return 0;
}

// m_destroying is set for the whole teardown. Image lists are destroyed only when they are not
// shared. Items, columns and the child scroll bars go before the default handler runs.
template <class TBase> void SECListBase<TBase>::OnDestroy() {
    m_destroying = true;
    if (HWND hwnd = ListHwnd()) KillTimer(hwnd, 2);
    if (!HasListStyle(ListStyle::kShareImageLists)) DestroyImageLists();
    HideCellTip();
    DeleteAllItems();
    DeleteAllColumns();
    if (HWND hwnd = ListHwnd()) {
        for (UINT id : {kHScrollId, kVScrollId})
            if (HWND bar = GetDlgItem(hwnd, static_cast<int>(id))) DestroyWindow(bar);
    }
    m_scrollBarsShown = 0;
    this->Default();
    m_destroying = false;
}

// The scroll bars are positioned first. Columns are fitted when there is only one column or the
// fit style is set, and the scroll state is updated only when columns exist.
template <class TBase> void SECListBase<TBase>::OnSize(UINT, int, int) {
    PositionScrollBars();
    if (!m_columns.empty()) {
        if (GetColumnCount() == 1 || HasListStyleEx(ListStyleEx::kFitColumns)) FitColumns();
        UpdateScrollState();
    }
    this->Default();
}

template <class TBase> void SECListBase<TBase>::OnPaint() {
    CPaintDC dc(this);
    Paint(&dc);
}

// Reports the background as erased, so the default erase does not run before OnPaint.
template <class TBase> BOOL SECListBase<TBase>::OnEraseBkgnd(CDC*) {
    return TRUE;
}

template <class TBase> void SECListBase<TBase>::OnSysColorChange() {
    LoadSystemColors();
}

template <class TBase> void SECListBase<TBase>::LoadSystemColors() {
    if (!m_useSystemColors) return;
    m_colors.LoadFromSystem();
    ReloadSharedColors(Variant());
}

// Passing the current word as `remove` clears every bit before `style` is added, so the word is
// replaced outright.
template <class TBase> void SECListBase<TBase>::SetListStyle(DWORD style, BOOL redraw) {
    ModifyListStyle(m_listStyle, style, redraw);
}

template <class TBase> void SECListBase<TBase>::SetListStyleEx(DWORD exStyle, BOOL redraw) {
    ModifyListStyleEx(m_listStyleEx, exStyle, redraw);
}

template <class TBase> void SECListBase<TBase>::ModifyListStyle(DWORD remove, DWORD add, BOOL redraw) {
    ModifyListStyles(remove, add, 0, 0, redraw);
}

template <class TBase> void SECListBase<TBase>::ModifyListStyleEx(DWORD remove, DWORD add, BOOL redraw) {
    ModifyListStyles(0, 0, remove, add, redraw);
}

// Both new words are computed before they are stored. Only a switch into single selection with
// more than one selected row calls DeselectAllExcept(-1). Scroll state and repaint happen only
// when redraw is asked for and the window exists.
template <class TBase>
void SECListBase<TBase>::ModifyListStyles(DWORD remove, DWORD add, DWORD removeEx, DWORD addEx, BOOL redraw) {
    const DWORD style = (m_listStyle & ~remove) | add;
    const DWORD exStyle = (m_listStyleEx & ~removeEx) | addEx;
    const bool becomesSingle =
        (style & ListStyle::kSingleSelection) && !(m_listStyle & ListStyle::kSingleSelection);
    m_listStyle = style;
    m_listStyleEx = exStyle;
    if (becomesSingle && m_selectedRows.Count() > 1) DeselectAllExcept(-1);
    if (redraw && ListHwnd()) {
        UpdateScrollState();
        InvalidateList(TRUE);
    }
}

template <class TBase> void SECListBase<TBase>::GetListStyles(DWORD& style, DWORD& exStyle) const {
    style = m_listStyle;
    exStyle = m_listStyleEx;
}

template <class TBase> void SECListBase<TBase>::SetListStyles(DWORD style, DWORD exStyle) {
    ModifyListStyles(m_listStyle, style, m_listStyleEx, exStyle, TRUE);
}

template <class TBase> void SECListBase<TBase>::SetMultiSelect(BOOL multiSelect) {
    if (multiSelect) {
        ModifyListStyle(ListStyle::kSingleSelection, 0, TRUE);
    } else {
        ModifyListStyle(0, ListStyle::kSingleSelection, TRUE);
    }
}

// Both flags are negative: showing the header clears kNoHeader, and hiding it sets the flag. The
// sort flag works the same way.
template <class TBase> void SECListBase<TBase>::SetHeaderStyle(BOOL showHeader, BOOL sortHeader) {
    const DWORD header = ListStyle::kNoHeader;
    const DWORD sort = ListStyle::kNoSortHeader;
    ModifyListStyle((showHeader ? header : 0) | (sortHeader ? sort : 0),
                    (showHeader ? 0 : header) | (sortHeader ? 0 : sort), TRUE);
}

// Wrapping means kSingleLineLabels is absent.
template <class TBase> void SECListBase<TBase>::SetLabelWrap(BOOL wrap) {
    if (wrap) {
        ModifyListStyle(ListStyle::kSingleLineLabels, 0, TRUE);
    } else {
        ModifyListStyle(0, ListStyle::kSingleLineLabels, TRUE);
    }
}

template <class TBase> void SECListBase<TBase>::SetLabelTips(BOOL tips) {
    if (tips) {
        ModifyListStyleEx(0, ListStyleEx::kLabelTips, FALSE);
    } else {
        ModifyListStyleEx(ListStyleEx::kLabelTips, 0, FALSE);
    }
}

// Only the handle is stored. GetNotifyWnd returns null once that window no longer exists.
template <class TBase> void SECListBase<TBase>::SetNotifyWnd(CWnd* wnd) {
    m_notifyWnd = wnd ? wnd->GetSafeHwnd() : nullptr;
}

template <class TBase> CWnd* SECListBase<TBase>::GetNotifyWnd() const {
    return m_notifyWnd && IsWindow(m_notifyWnd) ? CWnd::FromHandle(m_notifyWnd) : nullptr;
}

template <class TBase> void SECListBase<TBase>::SetListFont(CFont* font) {
    m_listFont = font;
    if (ListHwnd()) {
        UpdateScrollState();
        InvalidateList(TRUE);
    }
}

template <class TBase> void SECListBase<TBase>::SetHeaderFont(CFont* font) {
    m_headerFont = font;
    if (ListHwnd()) InvalidateList(TRUE);
}

template <class TBase> CFont* SECListBase<TBase>::GetHeaderFont() const {
    return m_headerFont;
}

// With no font set, the stock DEFAULT_GUI_FONT is used, and the handle getters below fall back the
// same way.
template <class TBase> CFont* SECListBase<TBase>::GetListFont() const {
    return m_listFont ? m_listFont
                      : CFont::FromHandle(reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
}

template <class TBase> HFONT SECListBase<TBase>::ListFontHandle() const {
    return m_listFont ? reinterpret_cast<HFONT>(m_listFont->GetSafeHandle())
                      : reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

template <class TBase> HFONT SECListBase<TBase>::HeaderFontHandle() const {
    return m_headerFont ? reinterpret_cast<HFONT>(m_headerFont->GetSafeHandle())
                        : reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// Out-of-range types return null and change nothing. A null list, or shared mode, stores the
// pointer as given. Otherwise the slot holds a private copy made through a stream; if the copy
// fails, the slot becomes null and nothing is owned.
template <class TBase> CImageList* SECListBase<TBase>::SetImageList(CImageList* list, int type) {
    if (type < 0 || type >= kImageListSlots) return nullptr;
    const auto slot = static_cast<std::size_t>(type);
    CImageList* previous = m_imageLists[slot];
    // The previous list goes back to the caller.
    static_cast<void>(m_ownedImageLists[slot].release());
    if (!list || HasListStyle(ListStyle::kShareImageLists)) {
        m_imageLists[slot] = list;
    } else {
        // A private deep copy, made through an in-memory stream.
        auto copy = std::make_unique<CImageList>();
        platform::MemoryStream stream;
        const bool copied = list->Write(&stream) && (stream.Rewind(), copy->Read(&stream));
        m_imageLists[slot] = copied ? copy.get() : nullptr;
        if (copied) m_ownedImageLists[slot] = std::move(copy);
    }
    if (ListHwnd()) {
        UpdateScrollState();
        InvalidateList(TRUE);
    }
    return previous;
}

template <class TBase> CImageList* SECListBase<TBase>::GetImageList(int type) const {
    return type >= 0 && type < kImageListSlots ? m_imageLists[static_cast<std::size_t>(type)] : nullptr;
}

// DeleteImageList is called only on owned copies; slots that point at caller lists are just
// cleared.
template <class TBase> void SECListBase<TBase>::DestroyImageLists() {
    for (std::size_t slot = 0; slot < m_imageLists.size(); ++slot) {
        if (m_ownedImageLists[slot]) m_ownedImageLists[slot]->DeleteImageList();
        m_ownedImageLists[slot].reset();
        m_imageLists[slot] = nullptr;
    }
}

template <class TBase> void SECListBase<TBase>::InvalidateList(BOOL erase) const {
    if (HWND hwnd = ListHwnd()) InvalidateRect(hwnd, nullptr, erase);
}

template <class TBase> void SECListBase<TBase>::EndLabelEdit(BOOL) {}

template <class TBase> void SECListBase<TBase>::HideCellTip() {}

// Returns the horizontal offset in pixels and the vertical pixel offset of the top row.
template <class TBase> POINT SECListBase<TBase>::GetScrollOffsets() const {
    return {m_hOffset, static_cast<LONG>(m_rowGeometry.Offset(m_topRow, GetRowSpacing()))};
}

// Columns with no sub-item give an empty string. Text is read into the kScratchChars scratch
// buffer, and the length returned by GetItemText sets the string size.
template <class TBase> CStringW SECListBase<TBase>::GetCellText(int row, int column) {
    const int subItem = GetColumnSubItem(column);
    if (subItem < 0) return {};
    const int length = GetItemText(row, subItem, m_scratch.get(), kScratchChars);
    return CStringW(m_scratch.get(), static_cast<std::size_t>(length));
}

template <class TBase> void SECListBase<TBase>::ClientToScreenPoint(POINT& point) const {
    if (HWND hwnd = ListHwnd()) ClientToScreen(hwnd, &point);
}

// FALSE, or having no window, returns null without releasing capture. Otherwise SetCapture's
// previous capture window is returned.
template <class TBase> HWND SECListBase<TBase>::CaptureMouse(BOOL capture) {
    if (!capture || !ListHwnd()) return nullptr;
    return SetCapture(ListHwnd());
}

#include "listengine/SECListBaseInstantiation.h"
