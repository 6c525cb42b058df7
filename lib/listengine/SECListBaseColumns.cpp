// Columns: insertion, deletion, moving, and their descriptors.
#include "listengine/SECListBase.h"

#include <algorithm>

namespace {

// Null and the callback marker both become an empty title, so a stored title never holds the
// marker. FindColumn normalises its search text the same way.
CStringW TitleFrom(LPCWSTR text) {
    if (!text || text == LPSTR_TEXTCALLBACKW) return {};
    return text;
}

} // namespace

template <class TBase>
BOOL SECListBase<TBase>::InsertColumn(int index, const LVCOLUMNW& column, BOOL redraw) {
    // Fields absent from the mask fall back to defaults: an empty title, format 0, width -1 (which
    // becomes 10), and image -1. The descriptor's sub-item is never used.
    return InsertColumn(index, (column.mask & LVCF_TEXT) ? column.pszText : nullptr,
                        (column.mask & LVCF_FMT) ? column.fmt : 0,
                        (column.mask & LVCF_WIDTH) ? column.cx : -1, -1,
                        (column.mask & LVCF_IMAGE) ? column.iImage : -1, redraw);
}

template <class TBase>
BOOL SECListBase<TBase>::InsertColumn(int index, LPCWSTR title, int format, int width, int /*subItem*/,
                                      int image, BOOL redraw) {
    auto record = std::make_unique<ListColumn>();
    record->format = format;
    record->width = width;
    record->title = TitleFrom(title);
    record->image = image;
    // Every inserted column becomes a new data column.
    record->subItem = -1;
    return InsertColumnRecord(index, std::move(record), redraw);
}

template <class TBase>
BOOL SECListBase<TBase>::InsertColumnRecord(int index, std::unique_ptr<ListColumn> record, BOOL redraw) {
    // A null record is the only refusal. Any index is clamped, so 99 with 3 columns appends at 3.
    if (!record) return FALSE;
    index = std::clamp(index, 0, GetColumnCount());
    // Commits any label edit and hides the cell tip before columns and cells shift under them.
    EndLabelEdit(TRUE);
    HideCellTip();
    // Position 0 is always the main column, which takes no alignment format.
    if (index == 0) {
        record->format = 0;
        record->subItem = 0;
    }
    ListColumn* column = record.get();
    m_columns.insert(m_columns.begin() + index, std::move(record));
    // A record naming no existing sub-item becomes a new data column numbered by its position. A
    // main column, or one naming a sub-item in 1..m_dataColumnCount, adds no cells.
    if (column->subItem == -1 || column->subItem > m_dataColumnCount) {
        column->subItem = index;
        // The new data column's cells go where the columns after it keep their content: cell k-1
        // stays with the column showing sub-item k once those are renumbered below.
        if (index >= 1) {
            for (auto& row : m_rows) {
                auto& cells = row->cells;
                // For example, inserting at index 1 among sub-items 0, 1, 2 puts an empty cell at
                // cells[0], and the bump below turns 1, 2 into 2, 3, so the old cells stay with
                // their columns. min covers rows holding fewer cells.
                const auto at = std::min(cells.size(), static_cast<std::size_t>(index - 1));
                cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(at), SECListSubItem());
            }
        }
        ++m_dataColumnCount;
    }
    // Every inserted column of width -1 is 10 wide, the main column included.
    if (column->width == -1) column->width = 10;
    column->width = ClampColumnWidth(column->width);
    // Sub-items at or above the new one move up by one, which keeps sub-items unique.
    if (column->subItem > 0) {
        for (auto& other : m_columns)
            if (other.get() != column && other->subItem >= column->subItem) ++other->subItem;
    }
    // A new main column displaces an old one only when other columns exist. The very first column
    // needs no cells.
    if (index == 0 && GetColumnCount() > 1) {
        // A new main column: the former main column's text moves into a new first cell.
        for (auto& row : m_rows) {
            SECListSubItem cell;
            cell.text = std::move(row->text);
            row->text = ListText::Callback();
            row->cells.insert(row->cells.begin(), std::move(cell));
        }
        // The displaced main column, now at index 1, becomes sub-item 1, which matches the cell
        // just put at position 0. Every later column shifts by one.
        for (int i = 1; i < GetColumnCount(); ++i) ++m_columns[static_cast<std::size_t>(i)]->subItem;
        ++m_dataColumnCount;
    }
    // Relayout happens only when the caller asks for it and auto-update is on.
    if (redraw && m_autoUpdate) {
        if (HasListStyleEx(ListStyleEx::kFitColumns)) FitColumns();
        UpdateScrollState();
        InvalidateList(TRUE);
    }
    return TRUE;
}

template <class TBase>
BOOL SECListBase<TBase>::AppendColumn(LPCWSTR title, int format, int width, int subItem, int image) {
    return InsertColumn(GetColumnCount(), title, format, width, subItem, image, TRUE);
}

template <class TBase> BOOL SECListBase<TBase>::AppendColumn(const LVCOLUMNW& column) {
    return InsertColumn(GetColumnCount(), column, TRUE);
}

template <class TBase> BOOL SECListBase<TBase>::AppendColumnRecord(std::unique_ptr<ListColumn> record) {
    return InsertColumnRecord(GetColumnCount(), std::move(record), TRUE);
}

template <class TBase> BOOL SECListBase<TBase>::DeleteColumn(int index) {
    // The main column can only be removed when it is the last column; otherwise this returns
    // FALSE.
    if (index == 0 && GetColumnCount() > 1) return FALSE;
    // Runs before the index is checked, so even an invalid index ends the edit and hides the tip.
    EndLabelEdit(TRUE);
    HideCellTip();
    ListColumn* column = GetColumnRecord(index);
    if (!column) return FALSE;
    const int subItem = column->subItem;
    // The main column owns no cell. Sub-item k lives in cells[k - 1] and is erased only in rows
    // that hold it.
    if (subItem >= 1) {
        for (auto& row : m_rows) {
            auto& cells = row->cells;
            if (static_cast<std::size_t>(subItem) <= cells.size()) cells.erase(cells.begin() + (subItem - 1));
        }
    }
    // Unless kKeepWidthsOnDelete is set, the main column absorbs the deleted width, with a
    // negative width counted as 0. This has to happen before the erase below destroys the record.
    if (!HasListStyleEx(ListStyleEx::kKeepWidthsOnDelete) && index != 0) {
        if (ListColumn* main = GetColumnRecord(GetMainColumn())) main->width += std::max(column->width, 0);
    }
    // The floor at 0 covers deleting the lone main column, which added nothing to the count.
    m_dataColumnCount = std::max(m_dataColumnCount - 1, 0);
    m_columns.erase(m_columns.begin() + index);
    // Closes the gap left by the deleted sub-item.
    for (auto& other : m_columns)
        if (other->subItem > subItem) --other->subItem;
    if (m_columns.empty()) DeleteAllItems();
    return TRUE;
}

template <class TBase> BOOL SECListBase<TBase>::DeleteColumn(LPCWSTR title) {
    int index = -1;
    // Deletes only the first column whose title matches.
    return FindColumn(title, &index, nullptr) && DeleteColumn(index);
}

template <class TBase> BOOL SECListBase<TBase>::DeleteAllColumns() {
    DeleteAllItems();
    m_columns.clear();
    m_dataColumnCount = 0;
    RecalcLayout();
    return TRUE;
}

template <class TBase> BOOL SECListBase<TBase>::GetColumn(int index, LVCOLUMNW& column) const {
    const ListColumn* record = GetColumnRecord(index);
    if (!record) return FALSE;
    // Copies at most cchTextMax - 1 characters and always terminates.
    if (column.mask & LVCF_TEXT) CopyBounded(record->title, column.pszText, column.cchTextMax);
    if (column.mask & LVCF_FMT) column.fmt = record->format;
    if (column.mask & LVCF_SUBITEM) column.iSubItem = record->subItem;
    if (column.mask & LVCF_WIDTH) column.cx = record->width;
    if (column.mask & LVCF_IMAGE) column.iImage = record->image;
    return TRUE;
}

template <class TBase> BOOL SECListBase<TBase>::SetColumn(int index, const LVCOLUMNW& column, BOOL redraw) {
    ListColumn* record = GetColumnRecord(index);
    if (!record) return FALSE;
    if (column.mask & LVCF_TEXT) record->title = TitleFrom(column.pszText);
    // The main column's format stays 0 whatever is requested.
    if (column.mask & LVCF_FMT) record->format = index == 0 ? 0 : column.fmt;
    // A sub-item change is accepted only for a non-main column within 1..m_dataColumnCount.
    // Anything else keeps the old sub-item without failing the call.
    if ((column.mask & LVCF_SUBITEM) && index != 0 && column.iSubItem >= 1 &&
        column.iSubItem <= m_dataColumnCount)
        record->subItem = column.iSubItem;
    if (column.mask & LVCF_WIDTH) record->width = ClampColumnWidth(column.cx);
    // Unlike insertion, redraw here is not gated by m_autoUpdate.
    if (redraw) {
        UpdateScrollState();
        if (HasListStyleEx(ListStyleEx::kFitColumns)) FitColumns();
        InvalidateList(TRUE);
    }
    return TRUE;
}

template <class TBase> int SECListBase<TBase>::GetColumnWidth(int index) const {
    if (m_columns.empty()) {
        RECT client{};
        GetListClientRect(client);
        return client.right - client.left;
    }
    const ListColumn* record = GetColumnRecord(index);
    return record ? record->width : 0;
}

template <class TBase> BOOL SECListBase<TBase>::SetColumnWidth(int index, int width) {
    ListColumn* record = GetColumnRecord(index);
    if (!record) return FALSE;
    record->width = ClampColumnWidth(width);
    // Wrapped label heights depend on column width, so every row height is invalidated. Nothing is
    // redrawn here.
    if (IsLabelWrap()) InvalidateAllRowHeights();
    return TRUE;
}

template <class TBase> int SECListBase<TBase>::GetColumnFormat(int index) const {
    const ListColumn* record = GetColumnRecord(index);
    return record ? record->format : 0;
}

template <class TBase> BOOL SECListBase<TBase>::SetColumnFormat(int index, int format) {
    ListColumn* record = GetColumnRecord(index);
    if (!record) return FALSE;
    // The main column's format stays 0.
    record->format = index == 0 ? 0 : format;
    return TRUE;
}

template <class TBase> CStringW SECListBase<TBase>::GetColumnTitle(int index) const {
    const ListColumn* record = GetColumnRecord(index);
    return record ? record->title : CStringW();
}

template <class TBase> BOOL SECListBase<TBase>::SetColumnTitle(int index, LPCWSTR title) {
    ListColumn* record = GetColumnRecord(index);
    if (!record) return FALSE;
    record->title = TitleFrom(title);
    return TRUE;
}

template <class TBase> BOOL SECListBase<TBase>::FindColumn(LPCWSTR title, int* index, int* subItem) const {
    const CStringW wanted = TitleFrom(title);
    for (int i = 0; i < GetColumnCount(); ++i) {
        if (m_columns[static_cast<std::size_t>(i)]->title != wanted) continue;
        if (index) *index = i;
        if (subItem) *subItem = m_columns[static_cast<std::size_t>(i)]->subItem;
        return TRUE;
    }
    return FALSE;
}

template <class TBase> BOOL SECListBase<TBase>::MoveColumn(int from, int to, BOOL redraw) {
    // The main column is fixed: from must be an existing non-main column, and to must be at least
    // 1.
    if (from <= 0 || to <= 0 || from >= GetColumnCount()) return FALSE;
    const int count = GetColumnCount();
    // to counts positions before the removal. A value past the end means last, and a value past
    // from drops by one because erasing from shifts later columns down. For example, with 4
    // columns, MoveColumn(1, 3) gives to = 2 and the order 0, 2, 1, 3.
    if (to >= count) {
        to = count - 1;
    } else if (to > from) {
        --to;
    }
    auto record = std::move(m_columns[static_cast<std::size_t>(from)]);
    m_columns.erase(m_columns.begin() + from);
    m_columns.insert(m_columns.begin() + to, std::move(record));
    // Sub-items are renumbered to equal the new positions, and row cells are not moved here.
    // OnColumnMoved receives the old position and the new one.
    for (int i = 1; i < count; ++i) m_columns[static_cast<std::size_t>(i)]->subItem = i;
    OnColumnMoved(from, to);
    if (redraw) {
        UpdateScrollState();
        InvalidateList(TRUE);
    }
    return TRUE;
}

template <class TBase> ListColumn* SECListBase<TBase>::GetColumnRecord(int index) const {
    return index >= 0 && index < GetColumnCount() ? m_columns[static_cast<std::size_t>(index)].get()
                                                  : nullptr;
}

template <class TBase> int SECListBase<TBase>::GetMainColumn() const {
    // The main column is found by sub-item 0, not by position.
    for (int i = 0; i < GetColumnCount(); ++i)
        if (m_columns[static_cast<std::size_t>(i)]->subItem == 0) return i;
    return -1;
}

template <class TBase> int SECListBase<TBase>::GetColumnSubItem(int column) const {
    const ListColumn* record = GetColumnRecord(column);
    return record ? record->subItem : -1;
}

// Empty in the engine; the layers above override it.
template <class TBase> void SECListBase<TBase>::OnColumnMoved(int, int) {}

#include "listengine/SECListBaseInstantiation.h"
