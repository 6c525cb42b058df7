/*
 * Tests drawing into a real child window through the CDC wrappers. The fixture registers a class
 * whose procedure counts WM_SYSCOLORCHANGE per window and paints its client area blue. It creates
 * a 120 by 80 child of the PlatformTest parent, pumps the first paint, then fills the child white.
 * Each test therefore starts from a white client area, read back through At. The tests cover
 * client and paint DCs, drag images, system colour changes and the colour setting parser.
 */
#include "afx/dc.h"
#include "afx/imagelist.h"
#include "support/platform_test.h"
#include "win/windows.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>

namespace {

// The map is a function-local static shared by every test, so each test that checks the counts
// clears it first.
std::map<HWND, int>& ColourChanges() {
    static std::map<HWND, int> changes;
    return changes;
}

LRESULT CanvasProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SYSCOLORCHANGE:
        ++ColourChanges()[hwnd];
        return 0;
    case WM_ERASEBKGND:
        // Reporting the background as erased leaves the update region to the WM_PAINT fill alone.
        return 1;
    case WM_PAINT: {
        // Fills the whole client area; BeginPaint limits it to the update region.
        CPaintDC dc(hwnd);
        RECT client;
        GetClientRect(hwnd, &client);
        dc.FillSolidRect(&client, RGB(0, 0, 255));
        return 0;
    }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class WindowDc : public karvo::test::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The static initializer registers the class once per process; later SetUp calls reuse the
        // stored result.
        static const bool registered = [] {
            WNDCLASSW canvasClass;
            canvasClass.lpfnWndProc = CanvasProc;
            canvasClass.lpszClassName = u"GdiTestCanvas";
            return RegisterClassW(&canvasClass) != 0;
        }();
        ASSERT_TRUE(registered);
        child_ = CreateWindowExW(0, u"GdiTestCanvas", u"", WS_CHILD | WS_VISIBLE, 10, 10, 120, 80,
                                 ParentHandle(), nullptr, nullptr, nullptr);
        ASSERT_NE(child_, nullptr);
        // Pumping first lets the initial blue paint happen, so the white fill after it is not
        // painted over.
        Pump();
        Fill(RGB(255, 255, 255));
    }

    void Fill(COLORREF color) {
        CClientDC dc(child_);
        RECT client;
        GetClientRect(child_, &client);
        dc.FillSolidRect(&client, color);
    }

    COLORREF At(int x, int y) {
        HDC dc = GetDC(child_);
        const COLORREF color = GetPixel(dc, x, y);
        ReleaseDC(child_, dc);
        return color;
    }

    HWND child_ = nullptr;
};

TEST_F(WindowDc, ClientDcDrawsIntoTheWindowAndPaintIsClippedToTheUpdate) {
    {
        CClientDC dc(child_);
        EXPECT_FALSE(dc.IsPrinting());
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
        // Right and bottom edges are exclusive, so (15, 15) stays white.
        const RECT r{5, 5, 15, 15};
        CBrush red(RGB(255, 0, 0));
        dc.FillRect(&r, &red);
        // Drawing stops at the window's edge.
        EXPECT_FALSE(dc.PtVisible(130, 10));
    }
    EXPECT_EQ(At(5, 5), RGB(255, 0, 0));
    EXPECT_EQ(At(15, 15), RGB(255, 255, 255));

    const RECT invalid{50, 0, 120, 80};
    InvalidateRect(child_, &invalid, FALSE);
    // Only the invalidated right part is repainted blue. The left part, including the red square,
    // keeps its pixels.
    Pump();
    EXPECT_EQ(At(60, 40), RGB(0, 0, 255));
    EXPECT_EQ(At(40, 40), RGB(255, 255, 255));
    EXPECT_EQ(At(5, 5), RGB(255, 0, 0));
}

TEST_F(WindowDc, DragImageMovesOverTheWindowWithoutDamagingIt) {
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR24, 1, 1));
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&memory, 16, 16);
    CBitmap* old = memory.SelectObject(&bitmap);
    memory.FillSolidRect(0, 0, 16, 16, RGB(255, 0, 0));
    memory.SelectObject(old);
    ASSERT_EQ(list.Add(&bitmap, static_cast<CBitmap*>(nullptr)), 0);
    // A marker pixel the drag image will cover, used to check that the window's own pixels come
    // back once the image moves off.
    CClientDC(child_).SetPixelV(25, 25, RGB(1, 2, 3));

    ASSERT_TRUE(list.BeginDrag(0, POINT{0, 0}));
    // With the hotspot at the image's top-left, entering at (20, 20) covers (20, 20) to (35, 35),
    // marker included.
    ASSERT_TRUE(CImageList::DragEnter(child_, POINT{20, 20}));
    EXPECT_EQ(At(25, 25), RGB(255, 0, 0));
    ASSERT_TRUE(CImageList::DragMove(POINT{60, 40}));
    EXPECT_EQ(At(25, 25), RGB(1, 2, 3));
    EXPECT_EQ(At(65, 45), RGB(255, 0, 0));
    CImageList::DragShowNolock(FALSE);
    EXPECT_EQ(At(65, 45), RGB(255, 255, 255));
    CImageList::DragShowNolock(TRUE);
    EXPECT_EQ(At(65, 45), RGB(255, 0, 0));
    ASSERT_TRUE(CImageList::DragLeave(child_));
    EXPECT_EQ(At(65, 45), RGB(255, 255, 255));
    CImageList::EndDrag();
    // After EndDrag no drag is in progress, so moving fails.
    EXPECT_FALSE(CImageList::DragMove(POINT{0, 0}));
}

TEST_F(WindowDc, SetSysColorsTellsTopLevelWindowsAndTheirChildren) {
    ColourChanges().clear();
    const INT index = COLOR_WINDOW;
    const COLORREF before = GetSysColor(COLOR_WINDOW);
    const COLORREF changed = RGB(250, 250, 240);
    HBRUSH brush = GetSysColorBrush(COLOR_WINDOW);
    ASSERT_TRUE(SetSysColors(1, &index, &changed));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), changed);
    // The child receives one WM_SYSCOLORCHANGE for each successful change.
    EXPECT_EQ(ColourChanges()[child_], 1);
    LOGBRUSH logBrush;
    GetObjectW(reinterpret_cast<HGDIOBJ>(brush), sizeof(logBrush), &logBrush);
    EXPECT_EQ(logBrush.lbColor, changed); // system colour brushes follow the scheme
    ASSERT_TRUE(SetSysColors(1, &index, &before));
    // An index the call rejects. A failed call sends no notice, so the count stays at 2: one from
    // the change and one from the restore.
    const INT bad = 31;
    EXPECT_FALSE(SetSysColors(1, &bad, &changed));
    EXPECT_EQ(ColourChanges()[child_], 2);
}

// The user's colour setting, as written in KARVO_COLORS or handed to ApplyColorSetting.
TEST_F(WindowDc, ColourSettingsNameColoursByNameOrNumberAndSkipWhatDoesNotParse) {
    struct Case {
        const char* setting;
        int applied;
        int index;
        COLORREF color;
    };
    // Each case gives the setting, the number of entries it should apply, the index to check (-1
    // for none) and the colour expected. Names and numbers reach the same entries. Spacing and
    // letter case are ignored, and ";" or "," separate entries. Entries that do not parse are
    // skipped. A later entry for the same colour wins.
    const Case cases[] = {
        {"window=#1e1e1e", 1, COLOR_WINDOW, RGB(0x1e, 0x1e, 0x1e)},
        {" WindowText = #E0e0E0 ; junk", 1, COLOR_WINDOWTEXT, RGB(0xe0, 0xe0, 0xe0)},
        {"COLOR_HIGHLIGHT=#3a6ea5,13=#3a6ea6", 2, COLOR_HIGHLIGHT, RGB(0x3a, 0x6e, 0xa6)},
        {"22=#010203", 1, COLOR_3DLIGHT, RGB(1, 2, 3)},
        {"25=#010203; 31=#010203; window=#12345; window=red; nosuch=#000000; =#000000", 0, -1, 0},
        {"", 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        ColourChanges().clear();
        const COLORREF before = c.index >= 0 ? GetSysColor(c.index) : 0;
        EXPECT_EQ(platform::ApplyColorSetting(c.setting), c.applied);
        // Windows get a single notice per call, however many entries it applies, and none when it
        // applies nothing.
        EXPECT_EQ(ColourChanges()[child_], c.applied > 0 ? 1 : 0); // open windows are told once
        if (c.index < 0) continue;
        EXPECT_EQ(GetSysColor(c.index), c.color);
        // Each case restores the colour, so later cases and tests see the original scheme.
        ASSERT_TRUE(SetSysColors(1, &c.index, &before));
    }
}

// Run by ctest a second time with KARVO_COLORS set, so the setting is read when the scheme is
// first used.
TEST(ColourSettingAtStart, IsReadFromTheEnvironment) {
    if (!std::getenv("KARVO_COLORS")) GTEST_SKIP() << "KARVO_COLORS is not set";
    // These colours must match the KARVO_COLORS value that the second run sets.
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(0x20, 0x20, 0x20));
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0xf0, 0xf0, 0xf0));
}

TEST_F(WindowDc, ClientDcOfAHiddenWindowStillMeasures) {
    ShowWindow(child_, SW_HIDE);
    CClientDC dc(child_);
    // Hiding the window does not stop a client DC being made, and that DC can still select a font
    // and measure text.
    ASSERT_NE(dc.GetSafeHdc(), nullptr);
    dc.SelectObject(CFont::FromHandle(reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
    EXPECT_GT(dc.GetTextExtent(u"measure").cx, 20);
}

} // namespace
