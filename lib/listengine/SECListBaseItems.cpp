// Rows and cells: insertion, the item setter and getter, deletion, navigation and selection.
#include "listengine/SECListBase.h"

#include <algorithm>

namespace {

// Compares the pointer itself with the callback sentinel, not the characters it points to, so a
// string that merely holds the same characters is treated as ordinary text.
bool IsCallbackText(LPCWSTR text) {
    return text == LPSTR_TEXTCALLBACKW;
}

} // namespace

// Valid indexes run from 0 to the row count inclusive, and the count itself appends: with 3 rows,
// iItem 3 adds a fourth row and iItem 4 returns -1. The new row is empty until SetItemRecord
// applies the item's fields. The redraw and the layout pass happen only while m_autoUpdate is set.
template <class TBase> int SECListBase<TBase>::InsertItem(const LVITEMW& item) {
    if (item.iItem < 0 || item.iItem > GetItemCount()) return -1;
    // The record must be in m_rows before SetItemRecord runs, because SetItemRecord finds the row
    // by index through GetRowRecord.
    InsertRowRecord(item.iItem, CreateRowRecord());
    SetItemRecord(item, m_autoUpdate);
    if (m_autoUpdate) RecalcLayout();
    return item.iItem;
}

// Packs the arguments into an LVITEMW and hands it to the structure overload, where the index is
// checked and the fields are applied.
template <class TBase>
int SECListBase<TBase>::InsertItem(UINT mask, int index, LPCWSTR text, UINT state, UINT stateMask, int image,
                                   LPARAM lParam) {
    LVITEMW item;
    item.mask = mask;
    item.iItem = index;
    item.pszText = const_cast<LPWSTR>(text);
    item.state = state;
    item.stateMask = stateMask;
    item.iImage = image;
    item.lParam = lParam;
    return InsertItem(item);
}

// The state and lParam arguments are passed as zero, but their mask bits are not set, so they are
// ignored.
template <class TBase> int SECListBase<TBase>::InsertItem(int index, LPCWSTR text, int image) {
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, index, text, 0, 0, image, 0);
}

template <class TBase> int SECListBase<TBase>::InsertItem(int index, LPCWSTR text) {
    return InsertItem(LVIF_TEXT, index, text, 0, 0, 0, 0);
}

// The record is found by pointer identity in a linear scan. A null record inserts at the top; an
// unknown one returns -1. For a record at position 2, the new row goes to index 3. The caller's
// item.iItem is overwritten with the chosen index.
template <class TBase> int SECListBase<TBase>::InsertItemAfter(const SECListItem* rowRecord, LVITEMW& item) {
    item.iItem = 0;
    if (rowRecord) {
        const auto it = std::find_if(m_rows.begin(), m_rows.end(),
                                     [&](const auto& row) { return row.get() == rowRecord; });
        if (it == m_rows.end()) return -1;
        item.iItem = static_cast<int>(it - m_rows.begin()) + 1;
    }
    return InsertItem(item);
}

// Sizes the cell vector to GetDataColumnCount(). InsertRowRecords may still pad it up to one cell
// per column after the first.
template <class TBase> std::unique_ptr<SECListItem> SECListBase<TBase>::CreateRowRecord() {
    auto record = std::make_unique<SECListItem>();
    record->cells.resize(static_cast<std::size_t>(GetDataColumnCount()));
    return record;
}

// Wraps the single record in a one-element block so it takes the same path as a bulk insert.
template <class TBase>
void SECListBase<TBase>::InsertRowRecord(int index, std::unique_ptr<SECListItem> record) {
    std::vector<std::unique_ptr<SECListItem>> block;
    block.push_back(std::move(record));
    InsertRowRecords(index, std::move(block));
}

// Takes ownership of the records. An empty block or an index outside 0..count returns early, and
// the records are then destroyed with the vector. The steps run in this order: pad the cells,
// insert the records, insert the geometry slots, shift the markers, then focus.
template <class TBase>
void SECListBase<TBase>::InsertRowRecords(int index, std::vector<std::unique_ptr<SECListItem>> records) {
    if (records.empty() || index < 0 || index > GetItemCount()) return;
    const int count = static_cast<int>(records.size());
    // Every row has at least one cell per column after the first.
    const std::size_t minimumCells = m_columns.empty() ? 0 : m_columns.size() - 1;
    // Each new record is stamped with the geometry's current generation.
    const std::uint32_t generation = m_rowGeometry.Generation();
    for (auto& record : records) {
        if (record->cells.size() < minimumCells) record->cells.resize(minimumCells);
        record->heightGeneration = generation;
        // The label's right edge is registered with the width tracker; DeleteItems and
        // DeleteAllItems take the same value back out.
        m_labelWidths.Add(record->labelRect.right);
    }
    m_rows.insert(m_rows.begin() + index, std::make_move_iterator(records.begin()),
                  std::make_move_iterator(records.end()));
    // The geometry gets count new slots at the same index. Only records that carry a non-zero
    // height overwrite their slot; a zero leaves whatever Insert gave it.
    m_rowGeometry.Insert(index, count);
    for (int i = 0; i < count; ++i) {
        const int height = m_rows[static_cast<std::size_t>(index + i)]->height;
        if (height != 0) m_rowGeometry.SetHeight(index + i, height);
    }
    // Must follow the insertion so the focus, drop-highlight and selection indexes keep pointing
    // at the same records.
    ShiftRowsForInsert(index, count);
    // The first rows added to a list with no focus make row 0 focused and selected.
    if (m_focusRow == -1) SetFocusItem(0, TRUE);
}

// Markers at or below the insertion point move down by count. With focus at 5, inserting 2 rows at
// 5 gives 7, while inserting at 6 leaves it at 5. A marker of -1 never moves, because index is
// never negative here.
template <class TBase> void SECListBase<TBase>::ShiftRowsForInsert(int index, int count) {
    if (index <= m_focusRow) m_focusRow += count;
    if (index <= m_dropHiliteRow) m_dropHiliteRow += count;
    m_selectedRows.ShiftForInsert(index, count);
}

// Sub-items are 1-based: subItem 3 maps to cells[2]. Sub-item 0 is the row's own text and is not a
// cell, so it yields nullptr, as does any index past the vector.
template <class TBase> SECListSubItem* SECListBase<TBase>::CellOf(SECListItem& row, int subItem) const {
    if (subItem < 1 || static_cast<std::size_t>(subItem) > row.cells.size()) return nullptr;
    return &row.cells[static_cast<std::size_t>(subItem - 1)];
}

// Returns FALSE only for a missing row. LVIF_DI_SETITEM ("keep") forces a value to be stored even
// into a field the owner currently supplies. Without it, a write to a callback field is forwarded
// to the owner instead of being stored.
template <class TBase> BOOL SECListBase<TBase>::SetItemRecord(const LVITEMW& item, BOOL redraw) {
    SECListItem* row = GetRowRecord(item.iItem);
    if (!row) return FALSE;
    UINT ownerMask = 0;
    bool changed = false;
    bool textSet = false;
    bool dropChanged = false;
    const bool keep = (item.mask & LVIF_DI_SETITEM) != 0;

    // A sub-item past the row's cells is silently skipped, but textSet still marks the row dirty
    // and repaints it.
    if (item.mask & LVIF_TEXT) {
        textSet = true;
        ListText* target = item.iSubItem == 0 ? &row->text : nullptr;
        if (item.iSubItem > 0) {
            if (SECListSubItem* cell = CellOf(*row, item.iSubItem)) target = &cell->text;
        }
        if (target) {
            if (IsCallbackText(item.pszText)) {
                target->MakeCallback();
                ownerMask |= LVIF_TEXT;
            } else if (target->IsCallback() && !keep) {
                ownerMask |= LVIF_TEXT;
            } else {
                target->Assign(item.pszText);
            }
        }
    }
    // Any image write counts as a change, even when the value is the same. Passing I_IMAGECALLBACK
    // stores it, which makes the image owner-supplied from then on.
    if (item.mask & LVIF_IMAGE) {
        changed = true;
        if (row->image == I_IMAGECALLBACK && !keep) {
            ownerMask |= LVIF_IMAGE;
        } else {
            row->image = item.iImage;
        }
    }
    // Selection, focus and drop highlight live outside row->state: in m_selectedRows, m_focusRow
    // and m_dropHiliteRow. Their bits are stripped from mask before the remaining bits are merged
    // into the row.
    if (item.mask & LVIF_STATE) {
        UINT mask = item.stateMask;
        if (mask & LVIS_SELECTED) {
            const bool arrayChanged = (item.state & LVIS_SELECTED) ? m_selectedRows.Add(item.iItem)
                                                                   : m_selectedRows.Remove(item.iItem);
            changed |= arrayChanged;
            mask &= ~LVIS_SELECTED;
        }
        // The focus and drop-highlight rows each carry one state bit; returns whether it moved.
        auto moveMarker = [&](int& markedRow, UINT bit) {
            if (!(mask & bit)) return false;
            mask &= ~bit;
            const int before = markedRow;
            // Setting the bit moves the single marker here, which takes it off whichever row held
            // it. Clearing it only has an effect when this row is the one marked.
            if (item.state & bit) {
                markedRow = item.iItem;
            } else if (markedRow == item.iItem) {
                markedRow = -1;
            }
            return before != markedRow;
        };
        changed |= moveMarker(m_focusRow, LVIS_FOCUSED);
        if (moveMarker(m_dropHiliteRow, LVIS_DROPHILITED)) changed = dropChanged = true;
        // Only the bits still in mask change. For example, with row state 0x3000, mask 0xF000 and
        // state 0x1000, the result is (0x3000 & ~0xF000) | 0x1000 = 0x1000.
        const UINT state = (row->state & ~mask) | (item.state & mask);
        changed |= state != row->state;
        row->state = state;
    }
    // Item data is stored without marking anything changed, so it never triggers a repaint.
    if (item.mask & LVIF_PARAM) row->itemData = item.lParam;
    // The owner receives a copy of the item whose mask is cut down to the fields it holds.
    if (ownerMask) {
        LVITEMW ownerItem = item;
        ownerItem.mask = ownerMask;
        OnSetDispInfo(ownerItem);
    }
    // Only text or state writes lead to a repaint; image and parameter writes alone never redraw
    // here. New text marks the row dirty so its size is measured again. The row being edited is
    // left alone.
    if (item.mask & (LVIF_TEXT | LVIF_STATE)) {
        if (textSet) row->dirty = 1;
        // A new text is repainted too, or the window would keep showing the old one; it may change
        // the row's height, so the rows below it are repainted with it. A moved drop highlight is
        // repainted at once: it tracks a drag in progress.
        if (redraw && (changed || textSet) && item.iItem != m_editRow)
            RedrawItem(item.iItem, !textSet, TRUE, textSet, dropChanged);
    }
    return TRUE;
}

// With copyText FALSE, pszText is pointed at the stored text. With TRUE, the text is copied into
// the caller's buffer, limited to cchTextMax. Callback fields are collected into ownerMask and,
// with askOwner, fetched by LVN_GETDISPINFO. On that path item.mask comes back replaced by
// ownerMask.
template <class TBase> BOOL SECListBase<TBase>::GetItemRecord(LVITEMW& item, BOOL copyText, BOOL askOwner) {
    SECListItem* row = GetRowRecord(item.iItem);
    if (!row) return FALSE;
    UINT ownerMask = 0;
    if (item.mask & LVIF_TEXT) {
        const ListText* source = item.iSubItem == 0 ? &row->text : nullptr;
        if (item.iSubItem > 0) {
            if (SECListSubItem* cell = CellOf(*row, item.iSubItem)) source = &cell->text;
        }
        if (source) {
            if (source->IsCallback()) {
                ownerMask |= LVIF_TEXT;
                // Without an owner query, the caller sees the sentinel. With one, pszText keeps
                // the caller's buffer for the owner to fill.
                if (!askOwner) item.pszText = LPSTR_TEXTCALLBACKW;
            } else if (!copyText) {
                item.pszText = source->Get();
            } else if (!IsCallbackText(item.pszText)) {
                CopyBounded(source->View(), item.pszText, item.cchTextMax);
            }
        }
    }
    if (item.mask & LVIF_IMAGE) {
        item.iImage = row->image;
        if (row->image == I_IMAGECALLBACK) ownerMask |= LVIF_IMAGE;
    }
    if (item.mask & LVIF_STATE) {
        // While any callback state bits are set, the owner answers for all state and the stored
        // bits are not read.
        if (m_callbackMask != 0) {
            ownerMask |= LVIF_STATE;
        } else {
            item.state = row->state & item.stateMask;
            // The marker bits are ORed onto the stored bits. For example, with stateMask
            // SELECTED|FOCUSED, row 4 selected and focus on row 2, asking for row 4 returns
            // SELECTED.
            if ((item.stateMask & LVIS_SELECTED) && m_selectedRows.Contains(item.iItem))
                item.state |= LVIS_SELECTED;
            if ((item.stateMask & LVIS_FOCUSED) && m_focusRow == item.iItem) item.state |= LVIS_FOCUSED;
            if ((item.stateMask & LVIS_DROPHILITED) && m_dropHiliteRow == item.iItem)
                item.state |= LVIS_DROPHILITED;
        }
    }
    // lParam is also filled when the owner is asked, so the notification carries the row's item
    // data.
    if ((item.mask & LVIF_PARAM) || ownerMask) item.lParam = GetRecordData(row);
    if (askOwner && ownerMask) {
        item.mask = ownerMask;
        NotifyGetDispInfo(item);
    }
    return TRUE;
}

// Always repaints, unlike InsertItem, which repaints only under m_autoUpdate.
template <class TBase>
BOOL SECListBase<TBase>::SetItem(int index, int subItem, UINT mask, LPCWSTR text, int image, UINT state,
                                 UINT stateMask, LPARAM lParam) {
    LVITEMW item;
    item.mask = mask;
    item.iItem = index;
    item.iSubItem = subItem;
    item.pszText = const_cast<LPWSTR>(text);
    item.iImage = image;
    item.state = state;
    item.stateMask = stateMask;
    item.lParam = lParam;
    return SetItemRecord(item, TRUE);
}

template <class TBase> BOOL SECListBase<TBase>::SetItemText(int index, int subItem, LPCWSTR text) {
    return SetItem(index, subItem, LVIF_TEXT, text, 0, 0, 0, 0);
}

// Returns the number of characters placed in the buffer. The buffer is blanked first, so a
// callback the owner leaves unanswered yields 0 and an empty string.
template <class TBase>
int SECListBase<TBase>::GetItemText(int index, int subItem, LPWSTR buffer, int bufferChars) {
    if (!buffer || bufferChars <= 0) return 0;
    buffer[0] = 0;
    LVITEMW item;
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.iSubItem = subItem;
    item.pszText = buffer;
    item.cchTextMax = bufferChars;
    if (!GetItemRecord(item, TRUE, TRUE)) return 0;
    // A stored text is copied straight into the buffer, and a callback answer written into it
    // leaves the pointer unchanged; only an owner answer that substitutes its own pointer lands
    // here.
    if (item.pszText != buffer) {
        // The owner answered with its own pointer.
        if (!item.pszText || IsCallbackText(item.pszText)) return 0;
        return CopyBounded(item.pszText, buffer, bufferChars);
    }
    return static_cast<int>(std::u16string_view(buffer).size());
}

template <class TBase> BOOL SECListBase<TBase>::SetItemData(int index, LPARAM data) {
    return SetItem(index, 0, LVIF_PARAM, nullptr, 0, 0, 0, data);
}

// A missing row returns 0, which cannot be told apart from stored item data of 0.
template <class TBase> LPARAM SECListBase<TBase>::GetItemData(int index) {
    LVITEMW item;
    item.mask = LVIF_PARAM;
    item.iItem = index;
    return GetItemRecord(item, FALSE, TRUE) ? item.lParam : 0;
}

template <class TBase> BOOL SECListBase<TBase>::SetItemState(int index, UINT state, UINT mask) {
    return SetItem(index, 0, LVIF_STATE, nullptr, 0, state, mask, 0);
}

// The result is masked again because an owner answer may set bits outside the requested mask.
template <class TBase> UINT SECListBase<TBase>::GetItemState(int index, UINT mask) {
    LVITEMW item;
    item.mask = LVIF_STATE;
    item.iItem = index;
    item.stateMask = mask;
    return GetItemRecord(item, FALSE, TRUE) ? (item.state & mask) : 0;
}

// Only the kState part of the extended item is handled; any other mask succeeds without doing
// anything. An unchanged state returns TRUE with no repaint. A change repaints the row with its
// old measurements, then recomputes them through MeasureRow and repaints again, unless the row is
// being edited.
template <class TBase> BOOL SECListBase<TBase>::SetItemEx(const LVITEMW& item, const ListItemEx& ex) {
    SECListItem* row = GetRowRecord(item.iItem);
    if (!row) return FALSE;
    if (!(ex.mask & ListItemEx::kState)) return TRUE;
    const DWORD state = (row->extState & ~ex.stateMask) | (ex.state & ex.stateMask);
    if (state == row->extState) return TRUE;
    row->extState = state;
    RedrawItem(item.iItem, !HasListStyleEx(ListStyleEx::kFullRowSelect), TRUE, FALSE, FALSE);
    row->dirty = 1;
    MeasureRow(item.iItem, nullptr);
    if (item.iItem != m_editRow) RedrawItem(item.iItem, FALSE, TRUE, FALSE, FALSE);
    return TRUE;
}

// The caller picks the bits through ex.stateMask. The owner is consulted only while
// m_exCallbackMask is non-zero.
template <class TBase>
BOOL SECListBase<TBase>::GetItemEx(const LVITEMW& item, ListItemEx& ex, BOOL askOwner) {
    SECListItem* row = GetRowRecord(item.iItem);
    if (!row) return FALSE;
    ex.state = row->extState & ex.stateMask;
    if (askOwner && m_exCallbackMask != 0) OnGetExDispInfo(item, ex);
    return TRUE;
}

// count is clipped to the rows that exist: with 10 rows, deleting 5 from row 8 removes 2. The
// repaint is requested before the erase, while the rows still have their old positions. One
// LVN_DELETEITEM is sent for the whole block, naming only the first row.
template <class TBase> BOOL SECListBase<TBase>::DeleteItems(int first, int count) {
    if (!RowExists(first) || count <= 0) return FALSE;
    count = std::min(count, GetItemCount() - first);
    // Rows deleted above the view shift every row in it: repaint from the top row then.
    RedrawItem(std::max(first - 1, m_topRow), FALSE, TRUE, TRUE, FALSE);
    NotifyDeleteItem(first);
    const auto begin = m_rows.begin() + first;
    const auto end = begin + count;
    for (auto it = begin; it != end; ++it) m_labelWidths.Remove((*it)->labelRect.right);
    m_rows.erase(begin, end);
    m_rowGeometry.Erase(first, count);
    const int newCount = GetItemCount();
    // Keeps the top row within the shortened list.
    m_topRow = std::min(m_topRow, newCount);
    const int last = first + count - 1;
    // A marker on any deleted row, the block's first one included, moves to the row before the
    // block; one after the block moves up with its row.
    if (first <= m_focusRow || m_focusRow >= newCount)
        m_focusRow = m_focusRow > last ? m_focusRow - count : first - 1;
    // Example: deleting rows 3 and 4 moves a marker on 7 to 5 and a marker on 3 or 4 to 2.
    // Deleting from row 0 clears the marker to -1.
    if (first <= m_dropHiliteRow)
        m_dropHiliteRow = m_dropHiliteRow > last ? m_dropHiliteRow - count : first - 1;
    m_selectedRows.ShiftForDelete(first, count);
    // When the deletion leaves nothing selected, the focus row is passed back to SetFocusItem with
    // select TRUE.
    if (m_selectedRows.Empty()) SetFocusItem(GetFocusItem(), TRUE);
    RecalcLayout();
    return TRUE;
}

// Linear search by pointer identity; a null or unknown record returns FALSE.
template <class TBase> BOOL SECListBase<TBase>::DeleteItemRecord(const SECListItem* rowRecord) {
    const auto it =
        std::find_if(m_rows.begin(), m_rows.end(), [&](const auto& row) { return row.get() == rowRecord; });
    if (!rowRecord || it == m_rows.end()) return FALSE;
    return DeleteItems(static_cast<int>(it - m_rows.begin()), 1);
}

// Stops timer 1 on the list window. It then resets the row store, geometry, label widths,
// selection, top row and focus before relaying out and invalidating the whole list.
template <class TBase> BOOL SECListBase<TBase>::DeleteAllItems() {
    if (HWND hwnd = ListHwnd()) KillTimer(hwnd, 1);
    m_rows.clear();
    m_rowGeometry.Clear();
    m_labelWidths.Clear();
    m_selectedRows.Clear();
    m_topRow = 0;
    m_focusRow = -1;
    RecalcLayout();
    InvalidateList(TRUE);
    return TRUE;
}

// The pointer is owned by m_rows and stays valid only until that row is erased or the list is
// cleared.
template <class TBase> SECListItem* SECListBase<TBase>::GetRowRecord(int index) const {
    return RowExists(index) ? m_rows[static_cast<std::size_t>(index)].get() : nullptr;
}

template <class TBase> LPARAM SECListBase<TBase>::GetRecordData(const SECListItem* rowRecord) {
    return rowRecord ? rowRecord->itemData : 0;
}

// The low four flag bits filter by state, and a row matches when any one of them is set. ABOVE or
// TOLEFT searches backward. Forward applies when no bits besides the filter are set, or when BELOW
// or TORIGHT is given. Any other combination returns -1.
template <class TBase> int SECListBase<TBase>::GetNextItem(int index, UINT flags) {
    const UINT filter = flags & (LVNI_FOCUSED | LVNI_SELECTED | LVNI_CUT | LVNI_DROPHILITED);
    const bool backward = (flags & (LVNI_ABOVE | LVNI_TOLEFT)) != 0;
    const bool forward = !backward && ((flags & ~0xFu) == 0 || (flags & (LVNI_BELOW | LVNI_TORIGHT)) != 0);
    if (!backward && !forward) return -1;
    const int count = GetItemCount();
    if (filter == 0) {
        // Without a filter this is plain stepping: from 4 backward gives 3, from 0 gives -1, and
        // forward from the last row gives -1.
        if (backward) return index > 0 ? index - 1 : -1;
        return index < count - 1 ? index + 1 : -1;
    }
    if (backward) {
        if (index <= 0) return -1;
        // A start past the end scans down from the last row.
        for (int row = std::min(index, count) - 1; row >= 0; --row)
            if (GetItemState(row, filter) != 0) return row;
        return -1;
    }
    if (index >= count - 1) return -1;
    // Selected rows are found through the sorted array rather than row by row.
    if (filter == LVNI_SELECTED && m_callbackMask == 0) {
        const auto at = m_selectedRows.LowerBound(index + 1).position;
        return at < m_selectedRows.Count() ? m_selectedRows[at] : -1;
    }
    // A start of -1 begins the scan at row 0.
    for (int row = std::max(index + 1, 0); row < count; ++row)
        if (GetItemState(row, filter) != 0) return row;
    return -1;
}

template <class TBase> BOOL SECListBase<TBase>::IsItemSelected(int index) {
    return index != -1 && GetItemState(index, LVIS_SELECTED) != 0;
}

// In single-selection mode, every other selected row is cleared first, so at most one row stays
// selected.
template <class TBase> BOOL SECListBase<TBase>::SelectItem(int index, BOOL select) {
    if (!IsMultiSelect()) DeselectAllExcept(index);
    return SetItemState(index, select ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

// The bounds are swapped, then clamped: 8..3 with 5 rows becomes 3..4. A range lying wholly
// outside the list returns FALSE.
template <class TBase> BOOL SECListBase<TBase>::SelectRange(int first, int last, BOOL select) {
    if (first > last) std::swap(first, last);
    first = std::max(first, 0);
    last = std::min(last, GetItemCount() - 1);
    if (first > last) return FALSE;
    if (!IsMultiSelect()) {
        // At most one row may be selected: the range collapses to its last row.
        SelectItem(last, select);
        return TRUE;
    }
    // The whole range changes in the array at once, without going through SetItemRecord per row.
    const bool changed =
        select ? m_selectedRows.AddRange(first, last) : m_selectedRows.RemoveRange(first, last);
    if (!changed) return TRUE;
    // Only rows in view need repainting; the rest are drawn from the array when they scroll in.
    const int lastVisible = std::min(GetRowAfterVisible(), last);
    for (int row = std::max(first, m_topRow); row <= lastVisible; ++row)
        if (row != m_editRow) RedrawItem(row, TRUE, TRUE, FALSE, FALSE);
    return TRUE;
}

// Clears every selected row except keep, which may be -1 to clear them all.
template <class TBase> void SECListBase<TBase>::DeselectAllExcept(int keep) {
    // From the last entry down, so each removal takes the end of the array.
    for (std::size_t position = m_selectedRows.Count(); position-- > 0;) {
        // Skips a position the array no longer reaches after the removals made so far.
        if (position >= m_selectedRows.Count()) continue;
        const int row = m_selectedRows[position];
        if (row != keep) SetItemState(row, 0, LVIS_SELECTED);
    }
}

// The old focus row loses its bit first. The new row gets focus, and its selection is set or
// cleared according to select, since LVIS_SELECTED is in the mask either way. A negative index
// only clears the focus. The anchor follows wherever the focus ends up.
template <class TBase> void SECListBase<TBase>::SetFocusItem(int index, BOOL select) {
    if (!IsMultiSelect()) DeselectAllExcept(index);
    if (m_focusRow != index && RowExists(m_focusRow)) SetItemState(m_focusRow, 0, LVIS_FOCUSED);
    if (index >= 0)
        SetItemState(index, LVIS_FOCUSED | (select ? LVIS_SELECTED : 0), LVIS_FOCUSED | LVIS_SELECTED);
    m_anchorRow = m_focusRow;
}

// Moves focus without touching selection, and in single-selection mode it does not deselect other
// rows either.
template <class TBase> void SECListBase<TBase>::MoveFocus(int index) {
    if (m_focusRow != index && RowExists(m_focusRow)) SetItemState(m_focusRow, 0, LVIS_FOCUSED);
    SetItemState(index, LVIS_FOCUSED, LVIS_FOCUSED);
    m_anchorRow = m_focusRow;
}

// Returns early when nothing changes; -1 only clears the current highlight.
template <class TBase> void SECListBase<TBase>::SetDropHilite(int index) {
    if (index == m_dropHiliteRow) return;
    if (RowExists(m_dropHiliteRow)) SetItemState(m_dropHiliteRow, 0, LVIS_DROPHILITED);
    if (index != -1) SetItemState(index, LVIS_DROPHILITED, LVIS_DROPHILITED);
}

// The notification is sent synchronously and its item is copied back, so the owner's text pointer,
// image and state reach the caller. Without a window, the item comes back unchanged.
template <class TBase> void SECListBase<TBase>::NotifyGetDispInfo(LVITEMW& item) {
    NMLVDISPINFOW info{};
    info.hdr.code = LVN_GETDISPINFOW;
    info.item = item;
    SendNotify(info.hdr);
    item = info.item;
}

template <class TBase> void SECListBase<TBase>::NotifyDeleteItem(int row) {
    NMLISTVIEW info{};
    info.hdr.code = LVN_DELETEITEM;
    info.iItem = row;
    SendNotify(info.hdr);
}

template <class TBase> void SECListBase<TBase>::NotifyInsertItem(int row) {
    NMLISTVIEW info{};
    info.hdr.code = LVN_INSERTITEM;
    info.iItem = row;
    SendNotify(info.hdr);
}

// Sends to m_notifyWnd when one is set, otherwise to the list's parent. The header is stamped with
// the list's handle and control id, and the receiver's result is returned, or 0 when there is no
// window or target.
template <class TBase> LRESULT SECListBase<TBase>::SendNotify(NMHDR& header) {
    const HWND self = ListHwnd();
    if (!self) return 0;
    const HWND target = m_notifyWnd ? m_notifyWnd : GetParent(self);
    // A destroyed notify window is a stale handle: the send fails and answers 0.
    if (!target || !IsWindow(target)) return 0;
    const int id = GetDlgCtrlID(self);
    header.hwndFrom = self;
    header.idFrom = static_cast<UINT_PTR>(id);
    return SendMessageW(target, WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&header));
}

// In this base both hooks do nothing, so owner-held fields passed to them go nowhere.
template <class TBase> void SECListBase<TBase>::OnSetDispInfo(const LVITEMW&) {}
template <class TBase> void SECListBase<TBase>::OnGetExDispInfo(const LVITEMW&, ListItemEx&) {}

#include "listengine/SECListBaseInstantiation.h"
