// Geometry, scrolling and hit testing of a list control.
#include "ListFixture.h"
#include "win/keys.h"

#include <climits>

namespace listtest {
namespace {

class ListGeometry : public ListFixture {
protected:
    // Header-less report list whose inner height is exactly 100 pixels, with rows of 20.
    FixedHeightList& MakeRows(int rows, int columns = 1, RECT rect = {0, 0, 200, 99}) {
        // With no header band, row 0 starts at y 0, so row r spans y 20r to 20r+20.
        FixedHeightList& list =
            Make<FixedHeightList>(LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_NOLABELWRAP, 0, rect);
        for (int c = 0; c < columns; ++c) list.AppendColumn(u"C", LVCFMT_LEFT, 60);
        for (int r = 0; r < rows; ++r) list.InsertItem(r, u"row");
        // The page size, bars and top index read by the tests come from the layout after this
        // call.
        list.RecalcLayout();
        return list;
    }

    // Reads the child with id 0xEA10, the bar the scroll messages below also pass; SIF_ALL fills
    // range, page and position together.
    SCROLLINFO VerticalBar() {
        SCROLLINFO info{};
        info.fMask = SIF_ALL;
        GetScrollInfo(GetDlgItem(ListWindow(), 0xEA10), SB_CTL, &info);
        return info;
    }
};

// Nothing overflows a 100-pixel column in a 300-pixel window, so neither bar is shown.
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
    // 100 inner pixels / 20 per row = 5 whole rows.
    EXPECT_EQ(list.GetPageRowCount(), 5);
    ASSERT_TRUE(list.IsScrollBarShown(SB_VERT));
    SCROLLINFO bar = VerticalBar();
    EXPECT_EQ(bar.nMin, 0);
    // One bar unit per row: range 0..9 for ten rows, page 5.
    EXPECT_EQ(bar.nMax, 9);
    EXPECT_EQ(bar.nPage, 5u);
    // Top 0 plus 5 rows gives last visible 4; the row after them is 5.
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

    // Four rows, 80 pixels, fit in the page, so the top returns to 0 and the bar hides.
    ASSERT_TRUE(list.DeleteItems(0, 2));
    EXPECT_EQ(list.GetTopIndex(), 0);
    EXPECT_FALSE(list.IsScrollBarShown(SB_VERT));
}

// GetRowAtY counts the rows whose top lies above y: y 5 passes row 0's top, giving 1; y 41 passes
// tops 0, 20 and 40, giving 3; y 5000 stops at the row count.
TEST_F(ListGeometry, PositionsAndRowsAtHeights) {
    FixedHeightList& list = MakeRows(10);
    EXPECT_EQ(list.GetRowAtY(POINT{0, 0}), 0);
    EXPECT_EQ(list.GetRowAtY(POINT{0, 5}), 1);
    EXPECT_EQ(list.GetRowAtY(POINT{0, 41}), 3);
    EXPECT_EQ(list.GetRowAtY(POINT{0, 5000}), 10);
    // FALSE stops before the end row: rows 2..4 are 60 pixels. TRUE includes it: rows 2..5 are 80,
    // negative because the arguments run backwards.
    EXPECT_EQ(list.GetRowsHeight(2, 5, FALSE), 60);
    EXPECT_EQ(list.GetRowsHeight(5, 2, TRUE), -80);
    // 45 pixels hold two whole rows and part of a third; TRUE counts the cut row (3), FALSE does
    // not (2).
    EXPECT_EQ(list.CountRowsForHeight(45, 0, TRUE), 3);
    EXPECT_EQ(list.CountRowsForHeight(45, 1, FALSE), 2);
}

TEST_F(ListGeometry, EnsureVisibleKeepsANeighbourInView) {
    FixedHeightList& list = MakeRows(20);
    // Row 4 is already in the page 0..4, yet the top moves to 1 so row 5 below it shows too.
    list.EnsureVisible(4);
    EXPECT_EQ(list.GetTopIndex(), 1);
    EXPECT_EQ(list.GetLastVisibleRow(), 5);
    list.EnsureVisible(1);
    EXPECT_EQ(list.GetTopIndex(), 0);
    // Row 19 has no row below it, so it ends the page.
    list.EnsureVisible(19);
    EXPECT_EQ(list.GetLastVisibleRow(), 19);
    // Range 2..4 becomes the bottom of a page, giving top 0.
    EXPECT_TRUE(list.EnsureRangeVisible(2, 4));
    EXPECT_EQ(list.GetTopIndex(), 0);
}

TEST_F(ListGeometry, AFarJumpMeasuresOnlyTheRowsThatComeIntoView) {
    FixedHeightList& list = MakeRows(1000);
    list.EnsureVisible(600);
    // The target with one more row below it, as for a near row.
    EXPECT_EQ(list.GetTopIndex(), 597);
    EXPECT_EQ(list.GetLastVisibleRow(), 601);
    // Row 300 was passed over and stays unmeasured.
    EXPECT_TRUE(list.IsRowDirty(300));
    list.EnsureVisible(999);
    EXPECT_EQ(list.GetTopIndex(), 995);
    EXPECT_EQ(list.GetLastVisibleRow(), 999);
    // With TRUE the top stays at the last full page, 995; compare the FALSE calls near the end of
    // this file.
    list.ScrollVertically(INT_MAX, TRUE);
    EXPECT_EQ(list.GetTopIndex(), 995);
}

TEST_F(ListGeometry, ScrollMessagesMoveByRowsAndPages) {
    FixedHeightList& list = MakeRows(20);
    const HWND hwnd = ListWindow();
    const HWND bar = GetDlgItem(hwnd, 0xEA10);
    SendMessageW(hwnd, WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(list.GetTopIndex(), 1);
    // A page moves by the 5 whole rows.
    SendMessageW(hwnd, WM_VSCROLL, SB_PAGEDOWN, reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(list.GetTopIndex(), 6);
    // Painting tells the bar the rows it walked (six: the last one is cut) and the position.
    Paint();
    EXPECT_EQ(VerticalBar().nPage, 6u);
    EXPECT_EQ(VerticalBar().nPos, 6);
    SendMessageW(hwnd, WM_VSCROLL, SB_BOTTOM, reinterpret_cast<LPARAM>(bar));
    // nMax + 1 - nPage = 20 - 6 = 14, using the page of 6 that the paint set.
    EXPECT_EQ(list.GetTopIndex(), 14);
    Paint();
    SendMessageW(hwnd, WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(bar));
    // Already at the last position, a line down does nothing.
    EXPECT_EQ(list.GetTopIndex(), 14);
    SendMessageW(hwnd, WM_VSCROLL, SB_PAGEUP, reinterpret_cast<LPARAM>(bar));
    // Page up still moves by 5 rows, not by the bar's page of 6: 14 - 5 = 9.
    EXPECT_EQ(list.GetTopIndex(), 9);
    SendMessageW(hwnd, WM_VSCROLL, SB_TOP, reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(list.GetTopIndex(), 0);
}

TEST_F(ListGeometry, WheelNotchesAccumulate) {
    FixedHeightList& list = MakeRows(20);
    list.ScrollVertically(5, FALSE);
    list.RecalcLayout();
    const HWND hwnd = ListWindow();
    // 40 is a third of a 120-unit notch, too little to move a row.
    SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, 40), 0);
    EXPECT_EQ(list.GetTopIndex(), 5);
    SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, 40), 0);
    SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, 40), 0);
    // Three thirds make one full notch; a positive delta scrolls up one row.
    EXPECT_EQ(list.GetTopIndex(), 4);
    SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-240)), 0);
    // -240 is two notches down, two rows: 4 + 2 = 6.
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
    // x 150 lies in column 1, which spans 100..180.
    EXPECT_EQ(list.HitTest(150, 10, flags, column), 1);
    EXPECT_EQ(flags, ListHit::kOnHeaderItem);
    // Row 0 starts below the 20-pixel header.
    EXPECT_EQ(list.HitTest(90, 25, flags, column), 0);
    EXPECT_EQ(flags, ListHit::kOnRow | ListHit::kRightOfLabel);
    EXPECT_EQ(column, 0);
    RECT label{};
    ASSERT_TRUE(list.GetItemRect(1, label, 2));
    // Part 2 is the label part, as in GetSubItemRect below.
    EXPECT_EQ(list.HitTest(label.left + 1, label.top + 1, flags, column), 1);
    EXPECT_EQ(flags, ListHit::kOnRow | LVHT_ONITEMLABEL);
    // Above the label, within its columns: on the row, neither left nor right of the label.
    EXPECT_EQ(list.HitTest(label.left + 1, label.top - 1, flags, column), 1);
    EXPECT_EQ(flags, ListHit::kOnRow);
    EXPECT_EQ(list.HitTest(150, 45, flags, column), 1);
    EXPECT_EQ(flags, ListHit::kOnRow);
    // Rows end at y 60; below that but inside the window, nothing is hit.
    EXPECT_EQ(list.HitTest(150, 150, flags, column), -1);
    EXPECT_EQ(flags, LVHT_NOWHERE);
    // Outside the window each side that is passed sets its own flag.
    EXPECT_EQ(list.HitTest(-3, 400, flags, column), -1);
    EXPECT_EQ(flags, LVHT_TOLEFT | LVHT_BELOW);
}

// One GetSubItemRect query; in the cases part 0 is the whole cell, 1 the image and 2 the label.
struct PartCase {
    const char* name;
    int row;
    int column;
    int part;
    bool found;
    RECT expected; // relative to the cell's top-left corner, or absolute for whole cells
    bool absolute;
};

// Row 1 sits at y 40..60 below the header and row 0; columns span 0..100, 100..180 and 180..240.
TEST_F(ListGeometry, SubItemRectanglesPlaceEachPart) {
    FixedHeightList& list = Make<FixedHeightList>(LVS_REPORT | LVS_NOLABELWRAP, 0, {0, 0, 300, 200});
    list.AppendColumn(u"A", 0, 100);
    list.AppendColumn(u"B", LVCFMT_CENTER, 80);
    list.AppendColumn(u"C", LVCFMT_LEFT, 60);
    for (int r = 0; r < 2; ++r) {
        list.InsertItem(r, u"label");
        list.SetItem(r, 1, LVIF_TEXT | LVIF_DI_SETITEM, u"mid", 0, 0, 0, 0);
        list.SetItem(r, 2, LVIF_TEXT | LVIF_DI_SETITEM, u"end", 0, 0, 0, 0);
    }
    list.RecalcLayout();
    Paint();
    const RECT label = list.GetRowRecord(1)->labelRect;
    const RECT mid = list.GetRowRecord(1)->cells[0].labelRect;
    const RECT end = list.GetRowRecord(1)->cells[1].labelRect;
    const int midWidth = mid.right - mid.left;
    const std::vector<PartCase> cases = {
        {"whole main cell", 1, 0, 0, true, {0, 40, 100, 60}, true},
        {"whole other cell", 1, 2, 0, true, {180, 40, 240, 60}, true},
        {"main label", 1, 0, 2, true, {label.left, label.top, label.right, label.bottom}, false},
        {"main image (none)", 1, 0, 1, true, {0, 0, 0, 0}, false},
        {"centred label",
         1,
         1,
         2,
         true,
         {40 - midWidth / 2, mid.top, 40 - midWidth / 2 + midWidth, mid.bottom},
         false},
        {"left label", 1, 2, 2, true, {end.left, end.top, end.right, end.bottom}, false},
        {"image of another column", 1, 1, 1, false, {}, false},
        {"missing column", 1, 5, 0, false, {}, false},
        {"missing row", 2, 0, 0, false, {}, false},
    };
    for (const PartCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Filled with -1 so that a call that writes nothing fails the comparison.
        RECT rect{-1, -1, -1, -1};
        // The BOOL is reduced to true or false before comparing with found.
        ASSERT_EQ(list.GetSubItemRect(test.row, test.column, rect, test.part) != FALSE, test.found);
        if (!test.found) continue;
        // Relative cases are shifted by the column's left edge and by row 1's top at y 40.
        const int dx = test.absolute ? 0 : list.GetColumnLeft(test.column);
        const int dy = test.absolute ? 0 : 40;
        EXPECT_EQ(rect, (RECT{test.expected.left + dx, test.expected.top + dy, test.expected.right + dx,
                              test.expected.bottom + dy}));
    }
    // Rows above the top row have no rectangle.
    FixedHeightList& rows = MakeRows(20);
    rows.ScrollVertically(3, FALSE);
    RECT rect{};
    // Row 2 lies above the top row 3.
    EXPECT_FALSE(rows.GetSubItemRect(2, 0, rect, 0));
    ASSERT_TRUE(rows.GetSubItemRect(3, 0, rect, 0));
    // With one column the whole cell reaches the inner right edge.
    RECT inner{};
    rows.GetInnerRect(inner);
    EXPECT_EQ(rect, (RECT{0, 0, inner.right, 20}));
}

TEST_F(ListGeometry, RepaintsCoverTheRowsTheyName) {
    FixedHeightList& list = Make<FixedHeightList>(LVS_REPORT | LVS_NOLABELWRAP, 0, {0, 0, 300, 200});
    list.AppendColumn(u"A", 0, 100);
    list.AppendColumn(u"B", 0, 80);
    for (int r = 0; r < 4; ++r) list.InsertItem(r, u"label");
    list.RecalcLayout();
    Paint();
    const RECT label = list.GetRowRecord(1)->labelRect;
    // ValidateRect clears any pending area, so the update region afterwards holds only what redraw
    // invalidated.
    auto updated = [&](auto&& redraw) {
        ValidateRect(ListWindow(), nullptr);
        redraw();
        RECT update{};
        GetUpdateRect(ListWindow(), &update, FALSE);
        return update;
    };
    // The band runs over the wider of the inner and the content width.
    EXPECT_EQ(updated([&] { list.RedrawItem(1, FALSE, TRUE, FALSE, FALSE); }), (RECT{0, 40, 300, 60}));
    // The first flag limits the area to the label, widened by 3 pixels on each side.
    EXPECT_EQ(updated([&] { list.RedrawItem(1, TRUE, TRUE, FALSE, FALSE); }),
              (RECT{label.left - 3, 40, label.right + 3, 60}));
    // The fourth flag extends the area to the window's bottom edge, y 200.
    EXPECT_EQ(updated([&] { list.RedrawItem(1, FALSE, TRUE, TRUE, FALSE); }), (RECT{0, 40, 300, 200}));
    // A backward range still covers rows 0..2, y 20..80.
    EXPECT_EQ(updated([&] { list.RedrawItems(2, 0); }), (RECT{0, 20, 300, 80}));
    // Only row 3 exists from 3..9, so the area is y 80..100.
    EXPECT_EQ(updated([&] { list.RedrawItems(3, 9); }), (RECT{0, 80, 300, 100}));
    // Rows above the top row are not repainted.
    list.ScrollVertically(2, FALSE);
    EXPECT_EQ(updated([&] { list.RedrawItem(1, FALSE, TRUE, FALSE, FALSE); }), (RECT{}));

    // Deleting rows above the view repaints the rows in it, which have all moved up.
    FixedHeightList& rows = MakeRows(20);
    rows.ScrollVertically(5, FALSE);
    Paint();
    const RECT update = updated([&] { rows.DeleteItems(0, 1); });
    // The top index stays 5 after the deletion.
    EXPECT_EQ(rows.GetTopIndex(), 5);
    EXPECT_EQ(update.top, 0);
    EXPECT_EQ(update.bottom, 99);
}

struct HScrollCase {
    const char* name;
    int startOffset;
    UINT code;
    int position;
    int expected;
};

// Two 300-pixel columns in a 300-pixel window give 600 pixels of content and offsets 0..300.
TEST_F(ListGeometry, HorizontalScrollCodesMoveTheOffset) {
    FixedHeightList& list = Make<FixedHeightList>(LVS_REPORT | LVS_NOLABELWRAP, 0, {0, 0, 300, 200});
    list.AppendColumn(u"A", 0, 300);
    list.AppendColumn(u"B", 0, 300);
    list.InsertItem(0, u"row");
    list.RecalcLayout();
    ASSERT_TRUE(list.IsScrollBarShown(SB_HORZ));
    const HWND hwnd = ListWindow();
    const HWND bar = GetDlgItem(hwnd, 0xEA00);
    const std::vector<HScrollCase> cases = {
        {"line right", 0, SB_LINERIGHT, 0, 15},
        {"line left", 15, SB_LINELEFT, 0, 0},
        {"line left at 0", 0, SB_LINELEFT, 0, 0},
        {"page right", 0, SB_PAGERIGHT, 0, 300},
        {"page left", 300, SB_PAGELEFT, 0, 0},
        {"thumb track", 0, SB_THUMBTRACK, 120, 120},
        {"thumb position", 120, SB_THUMBPOSITION, 50, 50},
        {"right end", 50, SB_RIGHT, 0, 300},
        {"left end", 300, SB_LEFT, 0, 0},
        {"end of scroll ignored", 40, SB_ENDSCROLL, 0, 40},
    };
    for (const HScrollCase& test : cases) {
        SCOPED_TRACE(test.name);
        // The offset becomes the current offset minus the argument, so this lands exactly on
        // startOffset.
        list.ScrollHorizontally(list.GetHorizontalOffset() - test.startOffset);
        ASSERT_EQ(list.GetHorizontalOffset(), test.startOffset);
        SendMessageW(hwnd, WM_HSCROLL, MAKEWPARAM(test.code, test.position), reinterpret_cast<LPARAM>(bar));
        EXPECT_EQ(list.GetHorizontalOffset(), test.expected);
        SCROLLINFO info{};
        info.fMask = SIF_POS;
        GetScrollInfo(bar, SB_CTL, &info);
        // The bar's position is kept in pixels, equal to the offset.
        EXPECT_EQ(info.nPos, test.expected);
    }
    // INT_MIN asks for the largest offset and INT_MAX for the smallest; both clamp to 300 and 0.
    list.ScrollHorizontally(INT_MIN);
    EXPECT_EQ(list.GetHorizontalOffset(), 300);
    list.ScrollHorizontally(INT_MAX);
    EXPECT_EQ(list.GetHorizontalOffset(), 0);
    // With only the horizontal bar shown, the wheel scrolls sideways.
    list.ScrollHorizontally(list.GetHorizontalOffset());
    // One row fits the 200-pixel height, so no vertical bar; one notch down moves a line, 15
    // pixels.
    SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
    EXPECT_EQ(list.GetHorizontalOffset(), 15);
    // Narrower content pulls the offset back to its new end, or to 0 once everything fits.
    list.ScrollHorizontally(-300);
    list.SetColumnWidth(1, 100);
    list.RecalcLayout();
    // Content of 400 pixels in 300 allows at most 100.
    EXPECT_EQ(list.GetHorizontalOffset(), 100);
    list.SetColumnWidth(0, 100);
    list.RecalcLayout();
    // 200 pixels of content fit, so the bar hides and the offset returns to 0.
    EXPECT_FALSE(list.IsScrollBarShown(SB_HORZ));
    EXPECT_EQ(list.GetHorizontalOffset(), 0);
}

TEST_F(ListGeometry, EnsureRangeVisibleFillsThePageAboveTheRange) {
    FixedHeightList& list = MakeRows(20);
    // Rows 10..12 end the page, so the top is 12 - 4 = 8.
    EXPECT_TRUE(list.EnsureRangeVisible(10, 12));
    EXPECT_EQ(list.GetTopIndex(), 8);
    EXPECT_TRUE(list.EnsureRangeVisible(0, 20));
    EXPECT_EQ(list.GetTopIndex(), 0);
    // An end of 20, the row count, is accepted; 21 or a reversed range is refused and the top
    // stays 0.
    EXPECT_FALSE(list.EnsureRangeVisible(0, 21));
    EXPECT_FALSE(list.EnsureRangeVisible(5, 4));
    EXPECT_EQ(list.GetTopIndex(), 0);
    // Huge scroll requests clamp to the rows that exist.
    list.ScrollVertically(INT_MAX, FALSE);
    // With FALSE the top can reach the last row, 19, while SetTopIndex keeps a full page: 20 - 5 =
    // 15.
    EXPECT_EQ(list.GetTopIndex(), 19);
    list.ScrollVertically(INT_MIN, FALSE);
    EXPECT_EQ(list.GetTopIndex(), 0);
    list.SetTopIndex(INT_MAX);
    EXPECT_EQ(list.GetTopIndex(), 15);
    list.SetTopIndex(INT_MIN);
    EXPECT_EQ(list.GetTopIndex(), 0);
}

TEST_F(ListGeometry, DividerDragStopsTenPixelsRightOfTheLeftEdgeAndEscapeRestores) {
    SECListCtrl& list = Make(LVS_REPORT, 0, {0, 0, 300, 200});
    list.AppendColumn(u"A", 0, 100);
    list.AppendColumn(u"B", 0, 80);
    const HWND hwnd = ListWindow();
    // Posted before TrackColumnResize, which reads them from the queue while it tracks.
    PostMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(60, 10));
    PostMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(-30)), 10));
    const int delta = list.TrackColumnResize(100, 10, 0);
    // The release at x -30 would give -130, but column 0 cannot go below 10 pixels from its left
    // edge at 0: 10 - 100 = -90.
    EXPECT_EQ(delta, -90);
    list.ApplyColumnResize(0, delta);
    EXPECT_EQ(list.GetColumnWidth(0), 10);
    // The drag gives back the mouse capture when it ends.
    EXPECT_EQ(GetCapture(), nullptr);

    PostMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(200, 10));
    PostMessageW(hwnd, WM_KEYDOWN, VK_ESCAPE, 0);
    // Escape ends the drag with no change.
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
    // Column 0 takes what the others leave of 300: 300 - 100 - 100 = 100.
    EXPECT_EQ(list.GetColumnWidth(0), 100);
    EXPECT_EQ(list.GetContentWidth(), 300);
    list.SetColumnWidth(1, 250);
    list.SetColumnWidth(2, 250);
    list.FitColumns();
    // After fitting, the widths again add up to 300.
    EXPECT_EQ(list.GetColumnWidth(0), 20);
    EXPECT_EQ(list.GetColumnWidth(1), 140);
    EXPECT_EQ(list.GetColumnWidth(2), 140);

    // A divider drag between fitted columns moves width from the next column; a column pushed
    // below 6 pixels is raised to 5 and column 0 gives up the excess.
    list.SetColumnWidth(0, 100);
    list.SetColumnWidth(1, 100);
    list.SetColumnWidth(2, 100);
    list.ApplyColumnResize(1, 30);
    EXPECT_EQ(list.GetColumnWidth(1), 130);
    EXPECT_EQ(list.GetColumnWidth(2), 70);
    list.ApplyColumnResize(1, 90);
    // 70 - 90 = -20 is under 6, so column 2 gets 5; column 1 grows by the full 90 to 220, and
    // column 0 gives up the rest: 300 - 220 - 5 = 75.
    EXPECT_EQ(list.GetColumnWidth(2), 5);
    EXPECT_EQ(list.GetColumnWidth(1), 220);
    EXPECT_EQ(list.GetColumnWidth(0), 75);
}

} // namespace
} // namespace listtest
