// Scrolling: the top row and horizontal offset, page arithmetic, making rows visible, and the
// scroll and wheel messages.
#include "listengine/SECListBase.h"

#include <algorithm>

// Moves the top row straight to `row`. Because the relative scroll passes measureAtBottom FALSE,
// no page arithmetic runs, an empty list clamps to row 0, and RecalcLayout always runs afterwards,
// even when the top row does not change.
template <class TBase> void SECListBase<TBase>::SetTopIndex(int row) {
    // Clamped first, so that the distance cannot overflow.
    row = std::clamp(row, 0, std::max(GetItemCount() - 1, 0));
    ScrollVertically(row - m_topRow, FALSE);
    RecalcLayout();
}

// Has two modes. With measureAtBottom, `delta` counts rows past the last fully visible row, and
// the top-row change is worked out from measured heights. Without it, `delta` moves the top row
// directly, clamped to [0, count-1]. The window is invalidated only when the top row actually
// changes.
template <class TBase> void SECListBase<TBase>::ScrollVertically(int delta, BOOL measureAtBottom) {
    if (measureAtBottom) {
        const int last = GetLastVisibleRow();
        // last - m_topRow + 1 is the number of fully visible rows, so this branch runs when the
        // target lies more than one page past the last visible row.
        if (delta > last - m_topRow + 1) {
            // A jump of more than a page fills the view upwards from the row after the target, so
            // only rows that end up in view are measured, never every row passed over. With rows
            // of one height this is the top the height walk below gives; at the end of the list
            // the last page comes out full.
            const int below = static_cast<int>(
                std::min<long long>(static_cast<long long>(last) + delta + 2, GetItemCount()));
            int used = 0;
            // With 20-pixel rows, no spacing and a 200-pixel view, take last = 19 and delta = 25
            // in a long list. Then below = 19 + 25 + 2 = 46, ten rows fit above it, top = 36, and
            // rows 36 to 45 are shown.
            const int top = below - CountRowsFittingAbove(below, used, InnerHeight());
            ScrollVertically(top - m_topRow, FALSE);
            return;
        }
        // Example with 20-pixel rows: last = 19 and delta = 3 measure rows 19 to 22 as 80 pixels.
        // Counting rows from the top until 80 pixels are reached gives 4, so the top moves down
        // four rows. A delta of zero or less gives a height that counts no rows, so the top stays.
        const int height = GetRowsHeight(last, last + delta, TRUE);
        ScrollVertically(CountRowsForHeight(height, m_topRow, TRUE), FALSE);
        return;
    }
    // In 64 bits: a huge delta must clamp, not wrap.
    const long long wanted = static_cast<long long>(m_topRow) + delta;
    // When the list is empty, count-1 is -1 and the outer max lifts it to 0.
    const int top = static_cast<int>(std::max<long long>(std::min<long long>(wanted, GetItemCount() - 1), 0));
    // Returning here skips the invalidation when nothing moves.
    if (top == m_topRow) return;
    m_topRow = top;
    InvalidateList(TRUE);
}

// A positive dx moves the content right, which lowers the offset. The offset is kept within [0,
// content width - inner width]. For example, with content 800, inner 500, offset 100 and dx -400,
// the wanted 500 clamps to 300. The child horizontal bar, if present, is then set to match.
template <class TBase> void SECListBase<TBase>::ScrollHorizontally(int dx) {
    const int limit = std::max(GetContentWidth() - InnerWidth(), 0);
    // In 64 bits: a huge step must clamp, not wrap.
    m_hOffset = static_cast<int>(std::clamp<long long>(static_cast<long long>(m_hOffset) - dx, 0, limit));
    if (HWND bar = ListHwnd() ? GetDlgItem(ListHwnd(), static_cast<int>(kHScrollId)) : nullptr) {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_POS;
        info.nPos = m_hOffset;
        SetScrollInfo(bar, SB_CTL, &info, TRUE);
    }
    InvalidateList(FALSE);
}

// Adds row heights (negatives counted as zero) plus spacing from the top row and returns the last
// row that fits completely. With a 100-pixel view and 30-pixel rows from top 5, the totals are 30,
// 60, 90, 120, so 7 is returned. If every remaining row fits, count-1 is returned; if even the top
// row overflows, top-1 is returned.
template <class TBase> int SECListBase<TBase>::GetLastVisibleRow(BOOL measure) {
    const int innerHeight = InnerHeight();
    const int spacing = GetRowSpacing();
    int total = 0;
    int row = m_topRow;
    for (; row < GetItemCount(); ++row) {
        if (measure) EnsureMeasured(row, nullptr);
        total += std::max(GetRowHeight(row), 0) + spacing;
        if (total > innerHeight) break;
    }
    return row - 1;
}

// Counts the rows that fit completely from the top row. When the list ends before the page is
// full, rows above the top that fit in the leftover space are added too. For example, a 100-pixel
// view with 30-pixel rows and the top two rows from the end gives 2 + 1 = 3.
template <class TBase> int SECListBase<TBase>::GetPageRowCount() {
    const int innerHeight = InnerHeight();
    const int spacing = GetRowSpacing();
    int total = 0;
    int rows = 0;
    int row = m_topRow;
    for (; row < GetItemCount(); ++row) {
        EnsureMeasured(row, nullptr);
        const int next = total + std::max(GetRowHeight(row), 0) + spacing;
        if (next > innerHeight) break;
        total = next;
        ++rows;
    }
    if (row >= GetItemCount())
        rows += CountRowsFittingAbove(std::min(m_topRow, GetItemCount()), total, innerHeight);
    return rows;
}

// Number of rows that fit in one view height directly above the top row; this is the distance used
// by page-up.
template <class TBase> int SECListBase<TBase>::GetRowsAbovePage() {
    int used = 0;
    return CountRowsFittingAbove(std::min(m_topRow, GetItemCount()), used, InnerHeight());
}

// Walks upward from row-1 and stops before `limit` would be exceeded. `used` is both input and
// output: callers pass space already taken, and on return it includes the counted rows. A row of 0
// or less counts nothing.
template <class TBase> int SECListBase<TBase>::CountRowsFittingAbove(int row, int& used, int limit) {
    const int spacing = GetRowSpacing();
    int rows = 0;
    for (int above = row - 1; above >= 0; --above) {
        EnsureMeasured(above, nullptr);
        const int next = used + std::max(GetRowHeight(above), 0) + spacing;
        if (next > limit) break;
        used = next;
        ++rows;
    }
    return rows;
}

// Unlike GetLastVisibleRow, a partly visible row is included. The result is one past the last row
// touching the view, or the item count.
template <class TBase> int SECListBase<TBase>::GetRowAfterVisible() {
    const int innerHeight = InnerHeight();
    const int spacing = GetRowSpacing();
    int total = 0;
    int row = m_topRow;
    while (row < GetItemCount() && total < innerHeight) {
        EnsureMeasured(row, nullptr);
        total += std::max(GetRowHeight(row), 0) + spacing;
        ++row;
    }
    return row;
}

template <class TBase> int SECListBase<TBase>::GetRowAtY(POINT point) {
    return m_rowGeometry.RowsBelow(point.y, GetRowSpacing());
}

// Sums heights over [low, high), or [low, high] when inclusive, clamped to the list. The sign
// follows the argument order: (5, 2, TRUE) sums rows 2 to 5 and returns the total negated.
template <class TBase> int SECListBase<TBase>::GetRowsHeight(int a, int b, BOOL inclusive) {
    const int low = std::max(std::min(a, b), 0);
    const int high = std::min(std::max(a, b), GetItemCount() - (inclusive ? 1 : 0));
    const int spacing = GetRowSpacing();
    int total = 0;
    for (int row = low; row < high + (inclusive ? 1 : 0) && row < GetItemCount(); ++row) {
        EnsureMeasured(row, nullptr);
        total += std::max(GetRowHeight(row), 0) + spacing;
    }
    return a > b ? -total : total;
}

// Steps from `from` until `pixels` is reached, and the row that crosses the limit is counted. With
// 20-pixel rows and pixels = 50, the totals are 20, 40, 60, so 3 is returned; pixels of 0 or less
// give 0.
template <class TBase> int SECListBase<TBase>::CountRowsForHeight(int pixels, int from, BOOL forward) {
    const int spacing = GetRowSpacing();
    int total = 0;
    int rows = 0;
    for (int row = from; row >= 0 && row < GetItemCount() && total < pixels; row += forward ? 1 : -1) {
        EnsureMeasured(row, nullptr);
        total += std::max(GetRowHeight(row), 0) + spacing;
        ++rows;
    }
    return rows;
}

// A row at or past the last visible row is brought in with measured scrolling. A row at or above
// the top sets the top to row-1, so one row stays above it; for example, top 10 and row 7 give
// delta -4 and top 6. Nothing is done when the row is both the last visible and the final row.
template <class TBase> void SECListBase<TBase>::EnsureVisible(int row) {
    if (!RowExists(row)) return;
    const int last = GetLastVisibleRow();
    const int top = m_topRow;
    if (row == last && last == GetItemCount() - 1) return;
    // last is -1 when the top row is 0 and the first row does not fit, or when the list is empty;
    // that case falls through to the upward branch.
    if (row >= last && last != -1) {
        ScrollVertically(row - last, TRUE);
    } else if (row < top + 1) {
        ScrollVertically(row - top - 1, FALSE);
    }
}

// `last` may equal the item count. Rows from `first` are summed while they stay under the view
// height, and the leftover space is filled with rows above, so the range ends at the bottom. With
// 20-pixel rows in 100 pixels, range 10 to 11 gives 40 pixels, three rows above fit, and the top
// becomes 7.
template <class TBase> BOOL SECListBase<TBase>::EnsureRangeVisible(int first, int last) {
    if (first < 0 || last > GetItemCount() || last < first) return FALSE;
    if (first >= m_topRow && last <= GetLastVisibleRow()) return TRUE;
    const int innerHeight = InnerHeight();
    const int spacing = GetRowSpacing();
    int total = 0;
    for (int row = first; row <= last && row < GetItemCount(); ++row) {
        EnsureMeasured(row, nullptr);
        const int next = total + std::max(GetRowHeight(row), 0) + spacing;
        if (next >= innerHeight) break;
        total = next;
    }
    const int top = first - CountRowsFittingAbove(first, total, innerHeight);
    ScrollVertically(top - m_topRow, FALSE);
    return TRUE;
}

// Editing and the cell tip are closed first. dx is positive towards the left: a line step is 15
// pixels, a page is the inner width, and the thumb gives dx = offset - position, so the new offset
// equals the position. SB_LEFT returns to 0, and unknown codes return without scrolling.
template <class TBase> void SECListBase<TBase>::OnHScroll(UINT code, UINT position, CScrollBar*) {
    EndLabelEdit(TRUE);
    HideCellTip();
    const int innerWidth = InnerWidth();
    int dx = 0;
    switch (code) {
    case SB_LINELEFT:
        dx = 15;
        break;
    case SB_LINERIGHT:
        dx = -15;
        break;
    case SB_PAGELEFT:
        dx = innerWidth;
        break;
    case SB_PAGERIGHT:
        dx = -innerWidth;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        dx = m_hOffset - static_cast<int>(position);
        break;
    case SB_LEFT:
        dx = m_hOffset;
        break;
    case SB_RIGHT:
        dx = m_hOffset - (GetContentWidth() - innerWidth);
        break;
    default:
        return;
    }
    ScrollHorizontally(dx);
}

// When there is no vertical bar child, `info` stays zeroed. Page down caps the new top at nMax -
// page + 1; for example, nMax 99, page 10 and top 85 give min(95, 90), a delta of 5. For SB_BOTTOM
// with label wrap, the top is found by filling one view height upward from the end; otherwise it
// comes from the bar range.
template <class TBase> void SECListBase<TBase>::OnVScroll(UINT code, UINT, CScrollBar*) {
    EndLabelEdit(TRUE);
    HideCellTip();
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
    if (HWND bar = ListHwnd() ? GetDlgItem(ListHwnd(), static_cast<int>(kVScrollId)) : nullptr)
        GetScrollInfo(bar, SB_CTL, &info);
    const int page = static_cast<int>(info.nPage);
    switch (code) {
    case SB_LINEUP:
        if (info.nPos != 0) ScrollVertically(-1, FALSE);
        break;
    case SB_LINEDOWN:
        if (info.nPos + page < info.nMax + 1) ScrollVertically(1, FALSE);
        break;
    case SB_PAGEUP:
        ScrollVertically(-GetRowsAbovePage(), FALSE);
        break;
    case SB_PAGEDOWN:
        ScrollVertically(std::min(m_topRow + page, info.nMax - page + 1) - m_topRow, FALSE);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        ScrollVertically(info.nTrackPos - info.nPos, FALSE);
        break;
    case SB_TOP:
        ScrollVertically(-info.nPos, FALSE);
        break;
    case SB_BOTTOM:
        if (IsLabelWrap()) {
            int used = 0;
            const int top = GetItemCount() - CountRowsFittingAbove(GetItemCount(), used, InnerHeight());
            ScrollVertically(top - m_topRow, FALSE);
        } else {
            ScrollVertically(info.nMax - page - info.nPos + 1, FALSE);
        }
        break;
    default:
        break;
    }
}

// Wheel deltas add up until a whole WHEEL_DELTA notch is reached; for example, two deltas of 60
// make one step. A positive step scrolls up one row, with a check against the bar's range first.
// Without a vertical bar, each step moves the content 15 pixels horizontally. Any remainder is
// dropped once a step is taken.
template <class TBase> BOOL SECListBase<TBase>::OnMouseWheel(UINT, short delta, CPoint) {
    m_wheelAccumulator += delta;
    const int steps = m_wheelAccumulator / WHEEL_DELTA;
    if (steps == 0) return TRUE;
    HideCellTip();
    if (m_scrollBarsShown & WS_VSCROLL) {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        if (HWND bar = GetDlgItem(ListHwnd(), static_cast<int>(kVScrollId)))
            GetScrollInfo(bar, SB_CTL, &info);
        const bool canScroll = (steps > 0 && info.nPos > 0) ||
                               (steps < 0 && info.nPos + static_cast<int>(info.nPage) < info.nMax + 1);
        if (canScroll) ScrollVertically(-steps, FALSE);
    } else if (m_scrollBarsShown & WS_HSCROLL) {
        ScrollHorizontally(steps * 15);
    }
    m_wheelAccumulator = 0;
    return TRUE;
}

#include "listengine/SECListBaseInstantiation.h"
