// Geometry, scrolling and hit testing of a list control.
#include "ListFixture.h"
#include "win/keys.h"

namespace listtest {
namespace {

class ListGeometry : public ListFixture {
protected:
    // Header-less report list whose inner height is exactly 100 pixels, with rows of 20.
    FixedHeightList& MakeRows(int rows, int columns = 1, RECT rect = {0, 0, 200, 99}) {
        FixedHeightList& list =
            Make<FixedHeightList>(LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_NOLABELWRAP, 0, rect);
        for (int c = 0; c < columns; ++c) list.AppendColumn(u"C", LVCFMT_LEFT, 60);
        for (int r = 0; r < rows; ++r) list.InsertItem(r, u"row");
        list.RecalcLayout();
        return list;
    }

    SCROLLINFO VerticalBar() {
        SCROLLINFO info{};
        info.fMask = SIF_ALL;
        GetScrollInfo(GetDlgItem(ListWindow(), 0xEA10), SB_CTL, &info);
        return info;
    }
};

TEST_F(ListGeometry, AnEmptyListHidesBothBars) {
    SECListCtrl& list = Make(LVS_REPORT);
    list.AppendColumn(u"A", 0, 100);
    list.RecalcLayout();
    EXPECT_FALSE(list.IsScrollBarShown(SB_HORZ));
    EXPECT_FALSE(list.IsScrollBarShown(SB_VERT));
    EXPECT_EQ(list.GetHorizontalOffset(), 0);
}

TEST_F(ListGeometry, TenRowsOfTwentyInAHundredPixels) {
    FixedHeightList& list = MakeRows(10);
    EXPECT_EQ(list.GetPageRowCount(), 5);
    ASSERT_TRUE(list.IsScrollBarShown(SB_VERT));
    SCROLLINFO bar = VerticalBar();
    EXPECT_EQ(bar.nMin, 0);
    EXPECT_EQ(bar.nMax, 9);
    EXPECT_EQ(bar.nPage, 5u);
    EXPECT_EQ(list.GetLastVisibleRow(), 4);
    EXPECT_EQ(list.GetRowAfterVisible(), 5);

    list.ScrollVertically(7, FALSE);
    EXPECT_EQ(list.GetTopIndex(), 7);
    ASSERT_TRUE(list.DeleteItems(0, 4));
    // Six rows left: the list scrolls back so that the last page is full.
    EXPECT_EQ(list.GetTopIndex(), 1);
    EXPECT_EQ(list.GetLastVisibleRow(), 5);
    bar = VerticalBar();
    EXPECT_EQ(bar.nMax, 5);
    EXPECT_EQ(bar.nPos, 1);

    ASSERT_TRUE(list.DeleteItems(0, 2));
    EXPECT_EQ(list.GetTopIndex(), 0);
    EXPECT_FALSE(list.IsScrollBarShown(SB_VERT));
}

TEST_F(ListGeometry, PositionsAndRowsAtHeights) {
    FixedHeightList& list = MakeRows(10);
    EXPECT_EQ(list.GetRowAtY(POINT{0, 0}), 0);
    EXPECT_EQ(list.GetRowAtY(POINT{0, 5}), 1);
    EXPECT_EQ(list.GetRowAtY(POINT{0, 41}), 3);
    EXPECT_EQ(list.GetRowAtY(POINT{0, 5000}), 10);
    EXPECT_EQ(list.GetRowsHeight(2, 5, FALSE), 60);
    EXPECT_EQ(list.GetRowsHeight(5, 2, TRUE), -80);
    EXPECT_EQ(list.CountRowsForHeight(45, 0, TRUE), 3);
    EXPECT_EQ(list.CountRowsForHeight(45, 1, FALSE), 2);
}

TEST_F(ListGeometry, EnsureVisibleKeepsANeighbourInView) {
    FixedHeightList& list = MakeRows(20);
    list.EnsureVisible(4);
    EXPECT_EQ(list.GetTopIndex(), 1);
    EXPECT_EQ(list.GetLastVisibleRow(), 5);
    list.EnsureVisible(1);
    EXPECT_EQ(list.GetTopIndex(), 0);
    list.EnsureVisible(19);
    EXPECT_EQ(list.GetLastVisibleRow(), 19);
    EXPECT_TRUE(list.EnsureRangeVisible(2, 4));
    EXPECT_EQ(list.GetTopIndex(), 0);
}

TEST_F(ListGeometry, ScrollMessagesMoveByRowsAndPages) {
    FixedHeightList& list = MakeRows(20);
    const HWND hwnd = ListWindow();
    const HWND bar = GetDlgItem(hwnd, 0xEA10);
    SendMessageW(hwnd, WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(list.GetTopIndex(), 1);
    SendMessageW(hwnd, WM_VSCROLL, SB_PAGEDOWN, reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(list.GetTopIndex(), 6);
    // Painting tells the bar the rows it walked (six: the last one is cut) and the position.
    Paint();
    EXPECT_EQ(VerticalBar().nPage, 6u);
    EXPECT_EQ(VerticalBar().nPos, 6);
    SendMessageW(hwnd, WM_VSCROLL, SB_BOTTOM, reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(list.GetTopIndex(), 14);
    Paint();
    SendMessageW(hwnd, WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(list.GetTopIndex(), 14);
    SendMessageW(hwnd, WM_VSCROLL, SB_PAGEUP, reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(list.GetTopIndex(), 9);
    SendMessageW(hwnd, WM_VSCROLL, SB_TOP, reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(list.GetTopIndex(), 0);
}

TEST_F(ListGeometry, WheelNotchesAccumulate) {
    FixedHeightList& list = MakeRows(20);
    list.ScrollVertically(5, FALSE);
    list.RecalcLayout();
    const HWND hwnd = ListWindow();
    SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, 40), 0);
    EXPECT_EQ(list.GetTopIndex(), 5);
    SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, 40), 0);
    SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, 40), 0);
    EXPECT_EQ(list.GetTopIndex(), 4);
    SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-240)), 0);
    EXPECT_EQ(list.GetTopIndex(), 6);
}

TEST_F(ListGeometry, HitTestFindsHeaderDividersLabelsAndOutside) {
    FixedHeightList& list = Make<FixedHeightList>(LVS_REPORT | LVS_NOLABELWRAP, 0, {0, 0, 300, 200});
    list.AppendColumn(u"A", 0, 100);
    list.AppendColumn(u"B", 0, 80);
    list.InsertItem(0, u"label");
    list.InsertItem(1, u"label");
    list.RecalcLayout();
    Paint();
    UINT flags = 0;
    int column = -1;
    // Exactly 4 pixels right of column 0's right edge, in the header band.
    EXPECT_EQ(list.HitTest(104, 10, flags, column), 0);
    EXPECT_EQ(flags, ListHit::kOnDivider);
    EXPECT_EQ(list.HitTest(150, 10, flags, column), 1);
    EXPECT_EQ(flags, ListHit::kOnHeaderItem);
    // Row 0 starts below the 20-pixel header.
    EXPECT_EQ(list.HitTest(90, 25, flags, column), 0);
    EXPECT_EQ(flags, ListHit::kOnRow | ListHit::kRightOfLabel);
    EXPECT_EQ(column, 0);
    RECT label{};
    ASSERT_TRUE(list.GetItemRect(1, label, 2));
    EXPECT_EQ(list.HitTest(label.left + 1, label.top + 1, flags, column), 1);
    EXPECT_EQ(flags, ListHit::kOnRow | LVHT_ONITEMLABEL);
    EXPECT_EQ(list.HitTest(150, 45, flags, column), 1);
    EXPECT_EQ(flags, ListHit::kOnRow);
    EXPECT_EQ(list.HitTest(150, 150, flags, column), -1);
    EXPECT_EQ(flags, LVHT_NOWHERE);
    EXPECT_EQ(list.HitTest(-3, 400, flags, column), -1);
    EXPECT_EQ(flags, LVHT_TOLEFT | LVHT_BELOW);
}

TEST_F(ListGeometry, DividerDragStopsTenPixelsRightOfTheLeftEdgeAndEscapeRestores) {
    SECListCtrl& list = Make(LVS_REPORT, 0, {0, 0, 300, 200});
    list.AppendColumn(u"A", 0, 100);
    list.AppendColumn(u"B", 0, 80);
    const HWND hwnd = ListWindow();
    PostMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(60, 10));
    PostMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(-30)), 10));
    const int delta = list.TrackColumnResize(100, 10, 0);
    EXPECT_EQ(delta, -90);
    list.ApplyColumnResize(0, delta);
    EXPECT_EQ(list.GetColumnWidth(0), 10);
    EXPECT_EQ(GetCapture(), nullptr);

    PostMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(200, 10));
    PostMessageW(hwnd, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(list.TrackColumnResize(10, 10, 0), 0);

    // With another window holding the mouse nothing starts.
    SetCapture(ParentHandle());
    EXPECT_EQ(list.TrackColumnResize(10, 10, 0), 0);
    ReleaseCapture();
}

TEST_F(ListGeometry, FittedColumnsShareTheWidth) {
    SECListCtrl& list = Make(LVS_REPORT, ListStyleEx::kFitColumns, {0, 0, 300, 200});
    list.SetAutoUpdate(TRUE);
    list.AppendColumn(u"Main", 0, 50);
    list.AppendColumn(u"B", 0, 100);
    list.AppendColumn(u"C", 0, 100);
    EXPECT_EQ(list.GetColumnWidth(0), 100);
    EXPECT_EQ(list.GetContentWidth(), 300);
    list.SetColumnWidth(1, 250);
    list.SetColumnWidth(2, 250);
    list.FitColumns();
    EXPECT_EQ(list.GetColumnWidth(0), 20);
    EXPECT_EQ(list.GetColumnWidth(1), 140);
    EXPECT_EQ(list.GetColumnWidth(2), 140);
}

} // namespace
} // namespace listtest
