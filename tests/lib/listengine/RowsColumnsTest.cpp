// Rows, cells and columns of a list control, driven through its operations as a host would.
#include "ListFixture.h"

#include <algorithm>
#include <climits>
#include <string>

namespace listtest {
namespace {

// Cells start owner-supplied: a host stores their text by marking it to be kept.
void SetCell(SECListCtrl& list, int row, int subItem, LPCWSTR text) {
    // The text is stored only because LVIF_DI_SETITEM is in the mask next to LVIF_TEXT; the
    // trailing zeros fill the image, state and data slots, which the mask does not name.
    list.SetItem(row, subItem, LVIF_TEXT | LVIF_DI_SETITEM, text, 0, 0, 0, 0);
}

// Fixture that builds report-view lists already filled with rows and columns; Make, Received,
// ClearReceived and the other helpers come from ListFixture.
class ListRows : public ListFixture {
protected:
    // Every column is titled "Column" and is 80 pixels wide. The returned reference comes from
    // Make, so the fixture owns the control and it lasts for the whole test.
    SECListCtrl& MakeReport(int rows, int columns = 2) {
        SECListCtrl& list = Make(LVS_REPORT);
        for (int c = 0; c < columns; ++c) list.AppendColumn(u"Column", LVCFMT_LEFT, 80);
        for (int r = 0; r < rows; ++r) {
            // The label digit wraps every ten rows: row 3 reads "row 3" and row 12 reads "row 2".
            const std::u16string text = u"row " + std::u16string(1, static_cast<char16_t>(u'0' + r % 10));
            list.InsertItem(r, text.c_str());
        }
        return list;
    }
};

// Only the first row inserted into an empty list takes focus and selection, and it does so without
// sending any notification; later inserts leave the single selection alone.
TEST_F(ListRows, FirstRowBecomesFocusedAndSelectedSilently) {
    SECListCtrl& list = MakeReport(0, 1);
    EXPECT_EQ(list.InsertItem(0, u"first"), 0);
    EXPECT_EQ(list.GetFocusItem(), 0);
    EXPECT_EQ(list.GetItemState(0, LVIS_FOCUSED | LVIS_SELECTED), LVIS_FOCUSED | LVIS_SELECTED);
    EXPECT_TRUE(Received().empty());
    EXPECT_EQ(list.InsertItem(1, u"second"), 1);
    EXPECT_TRUE(Received().empty());
    EXPECT_EQ(list.GetSelectedCount(), 1);
}

// Starting state: row 0 is selected by the first insert, and SetFocusItem and SelectItem add rows
// 5 and 7, so rows {0,5,7} are selected, focus is on 5 and the drop highlight is on 6.
TEST_F(ListRows, InsertingAndDeletingShiftFocusHighlightAndSelection) {
    SECListCtrl& list = MakeReport(10);
    list.SetFocusItem(5, TRUE);
    list.SelectItem(7, TRUE);
    list.SetDropHilite(6);
    // An insert at 2 moves every tracked row at or after 2 down by one: focus 5→6, highlight 6→7,
    // selection {0,5,7}→{0,6,8}.
    list.InsertItem(2, u"new");
    EXPECT_EQ(list.GetFocusItem(), 6);
    EXPECT_EQ(list.GetDropHilite(), 7);
    EXPECT_EQ(list.GetSelectedRows().Rows(), (std::vector<int>{0, 6, 8}));

    ClearReceived();
    // Deleting rows 1 and 2 moves the later rows up by two: focus 6→4, highlight 7→5, selection
    // {0,6,8}→{0,4,6}.
    ASSERT_TRUE(list.DeleteItems(1, 2));
    EXPECT_EQ(list.GetFocusItem(), 4);
    EXPECT_EQ(list.GetDropHilite(), 5);
    EXPECT_EQ(list.GetSelectedRows().Rows(), (std::vector<int>{0, 4, 6}));
    // One notification for the block; measuring the rows now in view asks for their cells.
    const std::vector<Notification> deletions = Of(LVN_DELETEITEM);
    ASSERT_EQ(deletions.size(), 1u);
    // The notification names the first row of the block, which is 1 here.
    EXPECT_EQ(deletions[0].row, 1);
    EXPECT_EQ(deletions[0].from, ListWindow());
    EXPECT_EQ(deletions[0].idFrom, kListId);

    // Deleting the block holding the focus row moves focus before the block, wherever in the block
    // the focus row was; the drop highlight follows the same rule.
    list.DeselectAllExcept(-1);
    // Focus 4 lies in the deleted block 3..4, so it lands on 2, the row before the block. The
    // highlight at 5 lies past the block and only moves up to 3.
    ASSERT_TRUE(list.DeleteItems(3, 2));
    EXPECT_EQ(list.GetFocusItem(), 2);
    list.SetDropHilite(3);
    list.MoveFocus(3);
    // Focus and highlight both sit on row 3, the only row of the block, so both land on 2.
    ASSERT_TRUE(list.DeleteItems(3, 1));
    EXPECT_EQ(list.GetFocusItem(), 2);
    EXPECT_EQ(list.GetDropHilite(), 2);
    // Nothing was left selected, so the focus row is.
    EXPECT_EQ(list.GetSelectedRows().Rows(), (std::vector<int>{2}));
    // Focus 2 lies inside the block 0..2. The row before the block is -1, so no row keeps focus.
    ASSERT_TRUE(list.DeleteItems(0, 3));
    EXPECT_EQ(list.GetFocusItem(), -1);
}

// MakeReport stores only the row text, so sub-items 1 and 2 are left owner-supplied and must be
// asked for through LVN_GETDISPINFOW.
TEST_F(ListRows, OwnerSuppliedCellsAreAskedForAndKeptOnlyWhenMarked) {
    SECListCtrl& list = MakeReport(1, 3);
    AnswerDisplayInfo(list, [](LVITEMW& item) {
        // The string is static so that the pointer handed back is still valid after the lambda
        // returns. Each call overwrites it, so only the latest answer can be read.
        static std::u16string answer;
        answer = u"owner " + std::u16string(1, static_cast<char16_t>(u'0' + item.iSubItem));
        item.pszText = answer.data();
    });
    ClearReceived();
    WCHAR buffer[32]{};
    // 7 is the number of characters in "owner 2", not counting the terminator.
    EXPECT_EQ(list.GetItemText(0, 2, buffer, 32), 7);
    EXPECT_EQ(std::u16string(buffer), u"owner 2");
    ASSERT_EQ(Received().size(), 1u);
    EXPECT_EQ(Received()[0].code, LVN_GETDISPINFOW);
    EXPECT_EQ(Received()[0].item.iSubItem, 2);
    EXPECT_EQ(Received()[0].item.mask, LVIF_TEXT);
    // A row text that was set is never asked for.
    ClearReceived();
    // 5 is the length of "row 0", the text MakeReport stored.
    EXPECT_EQ(list.GetItemText(0, 0, buffer, 32), 5);
    EXPECT_TRUE(Received().empty());

    // Setting an owner-supplied cell without LVIF_DI_SETITEM stores nothing.
    list.SetItemText(0, 2, u"host");
    LVITEMW probe;
    probe.mask = LVIF_TEXT;
    probe.iSubItem = 2;
    ASSERT_TRUE(list.GetItemRecord(probe, FALSE, FALSE));
    EXPECT_EQ(probe.pszText, LPSTR_TEXTCALLBACKW);
    LVITEMW keep;
    keep.mask = LVIF_TEXT | LVIF_DI_SETITEM;
    keep.iSubItem = 2;
    keep.pszText = const_cast<LPWSTR>(u"kept");
    ASSERT_TRUE(list.SetItemRecord(keep, TRUE));
    ASSERT_TRUE(list.GetItemRecord(probe, FALSE, FALSE));
    EXPECT_EQ(std::u16string(probe.pszText), u"kept");
}

TEST_F(ListRows, NewTextIsMeasuredAndRepaintedWhileAnImageAloneIsNot) {
    SECListCtrl& list = MakeReport(3);
    // Painting first measures the rows and leaves them clean, so any dirty flag or update region
    // seen afterwards comes from the calls below.
    Paint();
    EXPECT_FALSE(list.IsRowDirty(1));
    list.SetItem(1, 0, LVIF_IMAGE, nullptr, 4, 0, 0, 0);
    RECT update{};
    // FALSE here means no region is waiting to be repainted, which shows that the image change
    // invalidated nothing.
    EXPECT_FALSE(GetUpdateRect(ListWindow(), &update, FALSE));
    EXPECT_FALSE(list.IsRowDirty(1));
    // The new text is measured again (the repaint below measures it at once) and shows: its row and
    // the rows below it, whose places a new height may move, are repainted.
    const LONG oldLabelWidth = list.GetRowRecord(1)->labelRect.right - list.GetRowRecord(1)->labelRect.left;
    list.SetItemText(1, 0, u"a much longer text");
    EXPECT_GT(list.GetRowRecord(1)->labelRect.right - list.GetRowRecord(1)->labelRect.left, oldLabelWidth);
    ASSERT_TRUE(GetUpdateRect(ListWindow(), &update, FALSE));
    RECT row{};
    ASSERT_TRUE(list.GetItemRect(1, row, 0));
    RECT inner{};
    list.GetInnerRect(inner);
    // The region starts no lower than the changed row and reaches the last pixel of the inner
    // rectangle, which covers the rows below whose places may move.
    EXPECT_LE(update.top, row.top);
    EXPECT_GE(update.bottom, inner.bottom - 1);
}

TEST_F(ListRows, NavigationRangesAndSingleSelection) {
    SECListCtrl& list = MakeReport(10);
    // The first insert selected row 0. Deselecting it leaves only the range in the selection.
    list.SelectItem(0, FALSE);
    // The ends are given in reverse order, and the rows 3..7 are still selected.
    EXPECT_TRUE(list.SelectRange(7, 3, TRUE));
    EXPECT_EQ(list.GetSelectedRows().Rows(), (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 3);
    // Searching upward from 5 finds the nearest selected row above it, which is 4.
    EXPECT_EQ(list.GetNextItem(5, LVNI_SELECTED | LVNI_ABOVE), 4);
    // 9 is the last row, so there is nothing below it.
    EXPECT_EQ(list.GetNextItem(9, LVNI_BELOW), -1);
    EXPECT_EQ(list.GetNextItem(4, LVNI_ALL), 5);
    // Focus stays on row 0 from the first insert; SelectRange did not move it.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 0);

    // Switching to single selection with several rows selected deselects all of them.
    list.SetMultiSelect(FALSE);
    EXPECT_EQ(list.GetSelectedCount(), 0);
    list.SelectItem(2, TRUE);
    list.SelectItem(8, TRUE);
    // In single selection each select replaces the previous one, so only the later row 8 is left.
    EXPECT_EQ(list.GetSelectedRows().Rows(), (std::vector<int>{8}));
}

TEST_F(ListRows, BoundedCopiesAlwaysTerminate) {
    SECListCtrl& list = MakeReport(1);
    const std::u16string longText(3000, u'x');
    ASSERT_TRUE(list.SetItemText(0, 0, longText.c_str()));
    WCHAR small[8];
    // Filling with '#' makes a missing terminator visible at small[7].
    std::fill(std::begin(small), std::end(small), u'#');
    // 8 slots hold 7 characters plus the terminator.
    EXPECT_EQ(list.GetItemText(0, 0, small, 8), 7);
    EXPECT_EQ(small[7], 0);
    // The stored text is capped at 2047 characters, far below the 3000 that were set.
    EXPECT_EQ(list.GetCellText(0, 0).size(), 2047u);

    list.SetColumnTitle(1, u"A long column title");
    WCHAR title[6];
    LVCOLUMNW column;
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = title;
    column.cchTextMax = 6;
    ASSERT_TRUE(list.GetColumn(1, column));
    // 6 slots hold the 5 characters "A lon" plus the terminator.
    EXPECT_EQ(std::u16string(title), u"A lon");
    EXPECT_EQ(column.cx, 80);
    EXPECT_EQ(column.iSubItem, 1);
}

TEST_F(ListRows, ColumnsKeepTheirCellsAndTheirRules) {
    SECListCtrl& list = MakeReport(2, 3);
    SetCell(list, 0, 1, u"b");
    SetCell(list, 0, 2, u"c");
    // A column inserted in the middle gets fresh cells; the later columns keep their content.
    ASSERT_TRUE(list.InsertColumn(1, u"New", LVCFMT_RIGHT, -1, 0, -1));
    // A width of -1 comes out as 10, the same as in the width cases below.
    EXPECT_EQ(list.GetColumnWidth(1), 10);
    EXPECT_EQ(list.GetDataColumnCount(), 3);
    // Cells are looked up by column index, so "b" moves from column 1 to column 2 and "c" from 2
    // to 3.
    EXPECT_EQ(list.GetCellText(0, 2), u"b");
    EXPECT_EQ(list.GetCellText(0, 3), u"c");
    // At index 0 a column is always left-aligned and shows sub-item 0.
    ASSERT_TRUE(list.InsertColumn(0, u"Zero", LVCFMT_CENTER, 30, 5, -1));
    EXPECT_EQ(list.GetColumnFormat(0), LVCFMT_LEFT);
    EXPECT_EQ(list.GetColumnSubItem(0), 0);
    EXPECT_EQ(list.GetMainColumn(), 0);

    int index = -1;
    int subItem = -1;
    EXPECT_TRUE(list.FindColumn(u"New", &index, &subItem));
    // The columns are now Zero, Column, New, Column, Column, so "New" is at index 2. The search is
    // case-sensitive, so "new" is not found.
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(list.FindColumn(u"new", &index, &subItem));
    EXPECT_FALSE(list.MoveColumn(0, 2));
    // A target past the end is accepted; the moved column ends up last.
    EXPECT_TRUE(list.MoveColumn(1, 99));
    EXPECT_EQ(list.GetColumnTitle(list.GetColumnCount() - 1), u"Column");
    // After the move, every column from 1 on shows the sub-item equal to its index.
    for (int c = 1; c < list.GetColumnCount(); ++c) EXPECT_EQ(list.GetColumnSubItem(c), c);

    EXPECT_FALSE(list.DeleteColumn(0));
    while (list.GetColumnCount() > 1) EXPECT_TRUE(list.DeleteColumn(list.GetColumnCount() - 1));
    // Deleting columns 1 and up keeps the rows; only deleting the last remaining column clears
    // them.
    EXPECT_EQ(list.GetItemCount(), 2);
    // Deleting the only column deletes every row.
    EXPECT_TRUE(list.DeleteColumn(0));
    EXPECT_EQ(list.GetItemCount(), 0);
}

// One InsertColumn call. An index past the column count appends, and expected is the width read
// back.
struct WidthCase {
    const char* name;
    int index;
    int width;
    int expected;
};

TEST_F(ListRows, InsertedColumnWidthsFollowTheirRules) {
    SECListCtrl& list = MakeReport(2);
    const std::vector<WidthCase> cases = {
        {"-1 appended", 99, -1, 10},           {"-1 at index 0", 0, -1, 10}, {"negative", 1, -40, 0},
        {"huge", 2, INT_MAX, kMaxColumnWidth}, {"ordinary", 1, 77, 77},
    };
    for (const WidthCase& test : cases) {
        SCOPED_TRACE(test.name);
        // The column lands at the smaller of the index and the count, so the first case, 99 with 2
        // columns, is read back at index 2.
        const int at = std::min(test.index, list.GetColumnCount());
        ASSERT_TRUE(list.InsertColumn(test.index, u"W", 0, test.width, 0, -1));
        EXPECT_EQ(list.GetColumnWidth(at), test.expected);
    }
    // Widths set later are cut to the same range.
    EXPECT_TRUE(list.SetColumnWidth(1, INT_MAX));
    EXPECT_EQ(list.GetColumnWidth(1), kMaxColumnWidth);
    // Paints once with columns at both ends of the width range.
    Paint();
}

TEST_F(ListRows, ListsOutsideReportViewGetOneHeaderlessColumn) {
    for (DWORD view : {LVS_ICON, LVS_SMALLICON, LVS_LIST}) {
        SECListCtrl& list = Make(view);
        EXPECT_EQ(list.GetColumnCount(), 1);
        // Made 20 pixels wide on creation, the single column is then fitted to the client.
        EXPECT_EQ(list.GetColumnWidth(0), 300);
        EXPECT_FALSE(list.IsHeaderShown());
    }
    // The extended style goes in shifted by 20 bits, in this position of the Make argument.
    SECListCtrl& report = Make(LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, LVS_EX_FULLROWSELECT << 20);
    EXPECT_EQ(report.GetColumnCount(), 0);
    EXPECT_TRUE(report.IsHeaderShown());
    EXPECT_EQ(report.GetListStyle(), LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS);
    // The list-style bits are kept by the control; the low 16 bits of the window style stay 0.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(ListWindow(), GWL_STYLE)) & 0xFFFF, 0u);
}

TEST_F(ListRows, TheControlNamesItsClassAndWindowBase) {
    SECListCtrl& list = MakeReport(0);
    const CRuntimeClass* record = list.GetRuntimeClass();
    EXPECT_STREQ(record->m_lpszClassName, "SECListCtrl");
    // There is no creation function, so the class cannot be created dynamically by name. It still
    // derives from CWnd.
    EXPECT_EQ(record->GetBaseClass(), RUNTIME_CLASS(CWnd));
    EXPECT_EQ(record->m_pfnCreateObject, nullptr);
    EXPECT_TRUE(list.IsKindOf(RUNTIME_CLASS(CWnd)));
    // The client interface hands back the control itself as its list window.
    EXPECT_EQ(static_cast<SECListClient&>(list).GetListWindow(), &list);
}

// A named call that should leave the list unchanged. Most entries are refusals; a few check values
// that get clamped or read back.
struct BadCall {
    const char* name;
    std::function<bool(SECListCtrl&)> call; // true when the call answered its failure result
};

// After every entry, MakeReport(3)'s three rows, two columns and focus on row 0 must be unchanged.
TEST_F(ListRows, BadInputFailsAndChangesNothing) {
    SECListCtrl& list = MakeReport(3);
    const std::vector<BadCall> calls = {
        {"insert past the end", [](SECListCtrl& l) { return l.InsertItem(9, u"x") == -1; }},
        {"insert before 0", [](SECListCtrl& l) { return l.InsertItem(-1, u"x") == -1; }},
        {"set missing row", [](SECListCtrl& l) { return !l.SetItemText(3, 0, u"x"); }},
        {"get missing row",
         [](SECListCtrl& l) {
             // b[0] starts as 'z', so the check proves that a failed read still writes the
             // terminator.
             WCHAR b[4] = {u'z'};
             return l.GetItemText(-5, 0, b, 4) == 0 && b[0] == 0;
         }},
        {"missing cell", [](SECListCtrl& l) { return l.GetCellText(0, 7).empty(); }},
        {"data of missing row",
         [](SECListCtrl& l) { return l.GetItemData(100) == 0 && !l.SetItemData(100, 1); }},
        {"state of missing row", [](SECListCtrl& l) { return l.GetItemState(100, 0xFFFF) == 0; }},
        {"delete missing rows", [](SECListCtrl& l) { return !l.DeleteItems(3, 1) && !l.DeleteItems(-1, 2); }},
        {"delete unknown record",
         [](SECListCtrl& l) {
             SECListItem stranger;
             // A record that was never inserted into the list is refused, and so is null.
             return !l.DeleteItemRecord(&stranger) && !l.DeleteItemRecord(nullptr);
         }},
        {"missing column",
         [](SECListCtrl& l) {
             LVCOLUMNW c;
             c.mask = LVCF_WIDTH;
             // Missing columns, whether negative or past the end, give failures, a width of 0, an
             // empty title or a null record, for both reads and writes.
             return !l.GetColumn(5, c) && !l.SetColumn(-1, c) && l.GetColumnWidth(9) == 0 &&
                    l.GetColumnTitle(9).empty() && !l.SetColumnWidth(9, 5) &&
                    l.GetColumnRecord(-1) == nullptr;
         }},
        {"delete column 0 while others exist", [](SECListCtrl& l) { return !l.DeleteColumn(0); }},
        {"move column 0 or to 0",
         [](SECListCtrl& l) { return !l.MoveColumn(0, 1) && !l.MoveColumn(1, 0) && !l.MoveColumn(7, 1); }},
        {"image list type outside 0..3",
         [](SECListCtrl& l) {
             return l.SetImageList(nullptr, 4) == nullptr && l.SetImageList(nullptr, -1) == nullptr &&
                    l.GetImageList(9) == nullptr;
         }},
        {"navigation from far outside",
         [](SECListCtrl& l) {
             return l.GetNextItem(INT_MAX, LVNI_SELECTED) == -1 && l.GetNextItem(INT_MAX, LVNI_ALL) == -1 &&
                    l.GetNextItem(INT_MIN, LVNI_SELECTED | LVNI_ABOVE) == -1;
         }},
        {"row heights out of range",
         [](SECListCtrl& l) {
             l.SetRowHeight(0, INT_MAX);
             // A height that is too large is cut to 0x7FFF. A negative height reads back as -1.
             const bool cut = l.GetRowHeight(0) == 0x7FFF;
             l.SetRowHeight(0, -50);
             return cut && l.GetRowHeight(0) == -1;
         }},
        {"range outside the rows",
         [](SECListCtrl& l) { return !l.SelectRange(50, 60, TRUE) && !l.EnsureRangeVisible(-1, 2); }},
        {"null and callback titles",
         [](SECListCtrl& l) {
             // Both null and LPSTR_TEXTCALLBACKW read back as an empty title; the last call puts
             // the title "Column" back.
             return l.SetColumnTitle(1, nullptr) && l.GetColumnTitle(1).empty() &&
                    l.SetColumnTitle(1, LPSTR_TEXTCALLBACKW) && l.GetColumnTitle(1).empty() &&
                    l.SetColumnTitle(1, u"Column");
         }},
    };
    for (const BadCall& bad : calls) {
        EXPECT_TRUE(bad.call(list)) << bad.name;
        EXPECT_EQ(list.GetItemCount(), 3) << bad.name;
        EXPECT_EQ(list.GetColumnCount(), 2) << bad.name;
        EXPECT_EQ(list.GetFocusItem(), 0) << bad.name;
    }
    // Null text stores an empty row text; negative widths are cut to 0.
    EXPECT_TRUE(list.SetItemText(1, 0, nullptr));
    WCHAR buffer[4] = {u'z'};
    // The stored text is empty, so the copied length is 0.
    EXPECT_EQ(list.GetItemText(1, 0, buffer, 4), 0);
    EXPECT_TRUE(list.SetColumnWidth(1, -40));
    EXPECT_EQ(list.GetColumnWidth(1), 0);
    // A width far above any real one is accepted, and the paint pass below then runs with it.
    EXPECT_TRUE(list.SetColumnWidth(1, 1 << 30));
    Paint();
}

TEST_F(ListRows, ADestroyedNotifyWindowIsNotCalled) {
    SECListCtrl& list = MakeReport(3);
    // AnswerDisplayInfo returns the window that answers for the list, and it becomes the list's
    // notify window.
    HWND owner = AnswerDisplayInfo(list, nullptr);
    DestroyWindow(owner);
    // Once that window is destroyed, the control no longer has a notify window.
    EXPECT_EQ(list.GetNotifyWnd(), nullptr);
    ClearReceived();
    // The deletion still happens; it just sends no LVN_DELETEITEM.
    EXPECT_TRUE(list.DeleteItems(0, 1));
    EXPECT_TRUE(Of(LVN_DELETEITEM).empty());
    EXPECT_EQ(list.GetItemCount(), 2);
}

} // namespace
} // namespace listtest
