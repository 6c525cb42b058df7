// The "SCROLLBAR" control driven as a user drives it: real mouse input on the headless screen,
// timers on the virtual clock, requests recorded at the parent.
#include "controls/scrollbar_control.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "win/colors.h"
#include "win/gdi.h"
#include "win/keys.h"
#include "win/scrollbar.h"
#include "win/user.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// One WM_HSCROLL or WM_VSCROLL as the parent received it. pos is the track position for the two
// thumb codes and 0 for every other code. The defaulted == lets whole request sequences be
// compared.
struct ScrollRequest {
    UINT message;
    UINT code;
    int pos;
    HWND bar;
    friend bool operator==(const ScrollRequest&, const ScrollRequest&) = default;
};

// Points at the running fixture's requests_ from SetUp until TearDown clears it, so messages sent
// while the parent is destroyed are not stored.
std::vector<ScrollRequest>* recorded = nullptr;
// When set, the parent applies each request to the bar as a typical owner does.
bool parentScrolls = false;
// The parent's answer to WM_CTLCOLORSCROLLBAR: the brush of the track.
constexpr COLORREF kTrackColor = RGB(0, 128, 255);
// Created in SetUp and deleted in TearDown after the parent is gone. While it is null, the parent
// passes WM_CTLCOLORSCROLLBAR to DefWindowProcW.
HBRUSH trackBrush = nullptr;

// Computes the new position from the bar's current state: lines move by 1, pages by nPage, and the
// thumb codes take trackPos. Example: position 50 with page 10 and SB_PAGEDOWN becomes 60. Any
// other code, such as SB_ENDSCROLL, leaves the bar untouched.
void ApplyRequest(HWND bar, UINT code, int trackPos) {
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    GetScrollInfo(bar, SB_CTL, &info);
    int pos = info.nPos;
    switch (code) {
    case SB_LINEUP:
        pos -= 1;
        break;
    case SB_LINEDOWN:
        pos += 1;
        break;
    case SB_PAGEUP:
        pos -= static_cast<int>(info.nPage);
        break;
    case SB_PAGEDOWN:
        pos += static_cast<int>(info.nPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        pos = trackPos;
        break;
    default:
        return;
    }
    SetScrollPos(bar, SB_CTL, pos, TRUE);
}

// Reads the track position back from the bar itself and records each request. It also moves the
// bar when parentScrolls is set.
LRESULT ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_HSCROLL || message == WM_VSCROLL) {
        HWND bar = reinterpret_cast<HWND>(lParam);
        const UINT code = LOWORD(wParam);
        SCROLLINFO info;
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(bar, SB_CTL, &info);
        const int pos = code == SB_THUMBTRACK || code == SB_THUMBPOSITION ? info.nTrackPos : 0;
        // The high word of wParam carries only 16 bits, so it is checked against the low word of
        // the track position for thumb codes, and against 0 for all others.
        EXPECT_EQ(HIWORD(wParam), code == SB_THUMBTRACK || code == SB_THUMBPOSITION ? LOWORD(pos) : 0);
        if (recorded) recorded->push_back({message, code, pos, bar});
        if (parentScrolls) ApplyRequest(bar, code, pos);
        return 0;
    }
    // The returned brush paints the track; the drawing test expects kTrackColor there.
    if (message == WM_CTLCOLORSCROLLBAR && trackBrush) return reinterpret_cast<LRESULT>(trackBrush);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class ScrollBarTest : public testing::Test {
protected:
    // The arrow buttons are kThickness long, so a vertical bar's track spans 200 - 2 * 17 = 166
    // pixels.
    static constexpr int kBarLength = 200;
    static constexpr int kThickness = 17;

    void SetUp() override {
        platform::SetBackend(platform::CreateHeadlessBackend());
        // With the virtual clock, timers fire only when Advance moves the clock forward.
        platform::UseVirtualClock();
        // The static initializer registers the parent class once per process, however many tests
        // run.
        static const bool registered = [] {
            WNDCLASSW parentClass;
            parentClass.lpfnWndProc = ParentProc;
            parentClass.lpszClassName = u"ScrollBarTestParent";
            return RegisterClassW(&parentClass) != 0;
        }();
        ASSERT_TRUE(registered);
        parent_ = CreateWindowExW(0, u"ScrollBarTestParent", u"Parent", WS_POPUP | WS_VISIBLE, 100, 100, 300,
                                  300, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(parent_, nullptr);
        // parentScrolls is reset so that a test which set it does not carry over into the next
        // one.
        recorded = &requests_;
        parentScrolls = false;
        trackBrush = CreateSolidBrush(kTrackColor);
    }

    void TearDown() override {
        // Recording stops before the windows are destroyed, so nothing is pushed while the fixture
        // is being torn down.
        recorded = nullptr;
        DestroyWindow(parent_);
        // Pumping delivers the messages queued by the destruction before the brush is deleted and
        // the real clock is restored.
        Pump();
        DeleteObject(trackBrush);
        trackBrush = nullptr;
        platform::UseRealClock();
    }

    // By default this makes a vertical bar at (10,10), 17 pixels wide and 200 tall, as a child of
    // the parent.
    HWND CreateBar(DWORD style, int x = 10, int y = 10, int width = kThickness, int height = kBarLength) {
        HWND bar = CreateWindowExW(0, u"SCROLLBAR", nullptr, WS_CHILD | WS_VISIBLE | style, x, y, width,
                                   height, parent_, nullptr, nullptr, nullptr);
        EXPECT_NE(bar, nullptr);
        return bar;
    }

    HWND CreateVerticalBar(int min, int max, UINT page, int pos) {
        HWND bar = CreateBar(SBS_VERT);
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = min;
        info.nMax = max;
        info.nPage = page;
        info.nPos = pos;
        // A single call sets range, page and position, and the position is clamped the way the
        // first test shows.
        SetScrollInfo(bar, SB_CTL, &info, TRUE);
        return bar;
    }

    static void Pump() {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    // Input is injected in screen coordinates, so points within a bar are converted first.
    static POINT Screen(HWND hwnd, int x, int y) {
        POINT point{x, y};
        ClientToScreen(hwnd, &point);
        return point;
    }
    static void Press(HWND hwnd, int x, int y) {
        // The pointer is moved before the button goes down, so the press lands where the pointer
        // already is.
        platform::input::MouseMove(Screen(hwnd, x, y));
        platform::input::MouseButton(platform::input::Button::Left, true, Screen(hwnd, x, y));
        Pump();
    }
    static void MoveTo(HWND hwnd, int x, int y) {
        platform::input::MouseMove(Screen(hwnd, x, y));
        Pump();
    }
    static void Release(HWND hwnd, int x, int y) {
        platform::input::MouseButton(platform::input::Button::Left, false, Screen(hwnd, x, y));
        Pump();
    }
    static void Click(HWND hwnd, int x, int y) {
        Press(hwnd, x, y);
        Release(hwnd, x, y);
    }
    // After the clock moves forward, pumping dispatches any timer messages that have become due.
    static void Advance(std::uint64_t ms) {
        platform::AdvanceClock(ms);
        Pump();
    }

    static SCROLLINFO Info(HWND bar) {
        SCROLLINFO info;
        info.fMask = SIF_ALL;
        EXPECT_TRUE(GetScrollInfo(bar, SB_CTL, &info));
        return info;
    }

    // Returns the codes of the recorded requests in the order they arrived.
    std::vector<UINT> Codes() const {
        std::vector<UINT> codes;
        for (const ScrollRequest& request : requests_) codes.push_back(request.code);
        return codes;
    }

    HWND parent_ = nullptr;
    std::vector<ScrollRequest> requests_;
};

TEST_F(ScrollBarTest, SetScrollInfoClampsPageAndPosition) {
    struct Case {
        int min, max;
        UINT page;
        int pos;
        UINT expectedPage;
        int expectedPos;
    };
    const Case cases[] = {
        {0, 100, 10, 95, 10, 91},    // the last page ends at the end of the range
        {0, 100, 0, 150, 0, 100},    // without a page the position reaches the maximum
        {0, 100, 500, 50, 101, 0},   // the page is at most the whole range
        {10, 20, 0, 5, 0, 10},       // below the minimum
        {-50, 50, 10, -70, 10, -50}, // negative ranges
        {0, 0, 0, 3, 0, 0},          // an empty range
    };
    HWND bar = CreateBar(SBS_VERT);
    for (const Case& c : cases) {
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = c.min;
        info.nMax = c.max;
        info.nPage = c.page;
        info.nPos = c.pos;
        // SetScrollInfo returns the position after clamping, and the track position follows it.
        EXPECT_EQ(SetScrollInfo(bar, SB_CTL, &info, FALSE), c.expectedPos);
        const SCROLLINFO got = Info(bar);
        EXPECT_EQ(got.nMin, c.min);
        EXPECT_EQ(got.nMax, c.max);
        EXPECT_EQ(got.nPage, c.expectedPage);
        EXPECT_EQ(got.nPos, c.expectedPos);
        EXPECT_EQ(got.nTrackPos, c.expectedPos);
    }
}

TEST_F(ScrollBarTest, PartialUpdatesKeepTheRestAndReclamp) {
    HWND bar = CreateVerticalBar(0, 100, 10, 80);
    SCROLLINFO range;
    range.fMask = SIF_RANGE;
    range.nMin = 0;
    range.nMax = 50;
    // With range 0..50 and the kept page of 10, the highest position is 50 - 10 + 1 = 41, so 80
    // becomes 41.
    EXPECT_EQ(SetScrollInfo(bar, SB_CTL, &range, FALSE), 41); // the position follows the shrunk range
    EXPECT_EQ(Info(bar).nPage, 10u);

    SCROLLINFO inverted;
    inverted.fMask = SIF_RANGE;
    inverted.nMin = 30;
    inverted.nMax = 10;
    // An inverted range is ignored, and SetScrollRange refuses one outright.
    SetScrollInfo(bar, SB_CTL, &inverted, FALSE);
    EXPECT_EQ(Info(bar).nMin, 0);
    EXPECT_EQ(Info(bar).nMax, 50);
    EXPECT_FALSE(SetScrollRange(bar, SB_CTL, 30, 10, FALSE));

    // SetScrollPos returns the previous position, 41.
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 7, FALSE), 41);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 7);
    EXPECT_TRUE(SetScrollRange(bar, SB_CTL, 20, 40, TRUE));
    int min = 0, max = 0;
    EXPECT_TRUE(GetScrollRange(bar, SB_CTL, &min, &max));
    EXPECT_EQ(min, 20);
    EXPECT_EQ(max, 40);
    // Narrowing the range to 20..40 pulls position 7 up to 20.
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 20);
}

TEST_F(ScrollBarTest, CallsOnOtherBarsAndBadHandlesFail) {
    HWND bar = CreateVerticalBar(0, 100, 10, 0);
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    // The parent is a WS_POPUP window with no standard scroll bars, so calls on its SB_VERT or
    // SB_HORZ fail.
    EXPECT_FALSE(GetScrollInfo(parent_, SB_VERT, &info));
    EXPECT_EQ(SetScrollInfo(parent_, SB_HORZ, &info, TRUE), 0);
    EXPECT_FALSE(GetScrollInfo(bar, SB_CTL, nullptr));
    info.fMask = 0;
    // A zero fMask asks for nothing, and the call fails.
    EXPECT_FALSE(GetScrollInfo(bar, SB_CTL, &info));
    DestroyWindow(bar);
    info.fMask = SIF_ALL;
    EXPECT_FALSE(GetScrollInfo(bar, SB_CTL, &info));
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 3, TRUE), 0);
    EXPECT_FALSE(EnableScrollBar(bar, SB_CTL, ESB_DISABLE_BOTH));
}

TEST_F(ScrollBarTest, ClicksOnArrowsAndPagesSendTheirRequests) {
    HWND bar = CreateVerticalBar(0, 100, 10, 50);
    const ScrollRequest lineUp{WM_VSCROLL, SB_LINEUP, 0, bar};
    const ScrollRequest end{WM_VSCROLL, SB_ENDSCROLL, 0, bar};

    // y=5 lies inside the 17-pixel up arrow. The request is sent on the press itself, and
    // SB_ENDSCROLL follows on release.
    Press(bar, 8, 5);
    EXPECT_EQ(requests_, std::vector<ScrollRequest>{lineUp});
    Release(bar, 8, 5);
    EXPECT_EQ(requests_, (std::vector<ScrollRequest>{lineUp, end}));

    requests_.clear();
    Click(bar, 8, kBarLength - 5);
    // At position 50 the thumb starts at 17 + 50 * 150 / 91 = 99 and is 16 pixels long. So y=20 is
    // above it and y=180 is below it.
    Click(bar, 8, 20);              // just below the up arrow: above the thumb
    Click(bar, 8, kBarLength - 20); // just above the down arrow: below the thumb
    EXPECT_EQ(Codes(), (std::vector<UINT>{SB_LINEDOWN, SB_ENDSCROLL, SB_PAGEUP, SB_ENDSCROLL, SB_PAGEDOWN,
                                          SB_ENDSCROLL}));
    // parentScrolls is false here, so nothing applies the requests.
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 50); // the owner moves the bar, not the control

    requests_.clear();
    HWND horizontal = CreateBar(SBS_HORZ, 40, 250, kBarLength, kThickness);
    SetScrollRange(horizontal, SB_CTL, 0, 10, FALSE);
    Click(horizontal, 5, 8);
    Click(horizontal, kBarLength - 5, 8);
    EXPECT_EQ(requests_, (std::vector<ScrollRequest>{{WM_HSCROLL, SB_LINELEFT, 0, horizontal},
                                                     {WM_HSCROLL, SB_ENDSCROLL, 0, horizontal},
                                                     {WM_HSCROLL, SB_LINERIGHT, 0, horizontal},
                                                     {WM_HSCROLL, SB_ENDSCROLL, 0, horizontal}}));
}

TEST_F(ScrollBarTest, DraggingTheThumbTracksAndEndsAtThePosition) {
    // Track: 200 - 2 * 17 = 166 pixels; thumb 166 * 10 / 101 = 16 pixels; 150 pixels for 0..91.
    HWND bar = CreateVerticalBar(0, 100, 10, 0);
    // At position 0 the thumb covers y=17..33, so this press grabs it. Grabbing alone sends no
    // request.
    Press(bar, 8, 17 + 8);
    EXPECT_TRUE(requests_.empty());
    MoveTo(bar, 8, 17 + 8 + 75); // half the room
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_EQ(requests_[0].code, SB_THUMBTRACK);
    // 75 of the 150 pixels of travel gives position 46 of 0..91. Only the track position moves;
    // nPos stays 0 until the owner applies it.
    EXPECT_EQ(requests_[0].pos, 46);
    EXPECT_EQ(Info(bar).nTrackPos, 46);
    EXPECT_EQ(Info(bar).nPos, 0);

    MoveTo(bar, 8, kBarLength + 300); // far past the end: clamped to the last position
    EXPECT_EQ(requests_.back().pos, 91);
    Release(bar, 8, kBarLength + 300);
    const std::vector<ScrollRequest> tail(requests_.end() - 2, requests_.end());
    EXPECT_EQ(tail, (std::vector<ScrollRequest>{{WM_VSCROLL, SB_THUMBPOSITION, 91, bar},
                                                {WM_VSCROLL, SB_ENDSCROLL, 0, bar}}));
    // Releasing the button also releases the mouse capture.
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ScrollBarTest, HeldArrowRepeatsOnTheClock) {
    using platform::controls::kScrollFirstDelayMs;
    using platform::controls::kScrollRepeatMs;
    HWND bar = CreateVerticalBar(0, 100, 10, 0);
    Press(bar, 8, kBarLength - 5);
    // The press sends the first SB_LINEDOWN at once. The first repeat comes exactly at
    // kScrollFirstDelayMs, and after that one comes every kScrollRepeatMs: 2 + 10 = 12 requests.
    EXPECT_EQ(requests_.size(), 1u);
    Advance(kScrollFirstDelayMs - 1);
    EXPECT_EQ(requests_.size(), 1u);
    Advance(1);
    EXPECT_EQ(requests_.size(), 2u);
    for (int i = 0; i < 10; ++i) Advance(kScrollRepeatMs);
    EXPECT_EQ(requests_.size(), 12u);

    // Off the arrow the repeats pause; back on it they resume.
    MoveTo(bar, 8, 100);
    for (int i = 0; i < 10; ++i) Advance(kScrollRepeatMs);
    EXPECT_EQ(requests_.size(), 12u);
    MoveTo(bar, 8, kBarLength - 5);
    Advance(kScrollRepeatMs);
    EXPECT_EQ(requests_.size(), 13u);

    Release(bar, 8, kBarLength - 5);
    for (int i = 0; i < 10; ++i) Advance(kScrollRepeatMs);
    // Release adds one SB_ENDSCROLL, making 14, and stops the timer; the extra time adds nothing.
    EXPECT_EQ(Codes().back(), SB_ENDSCROLL);
    EXPECT_EQ(requests_.size(), 14u);
    for (std::size_t i = 0; i + 1 < requests_.size(); ++i) EXPECT_EQ(requests_[i].code, SB_LINEDOWN);
}

TEST_F(ScrollBarTest, HeldPageAreaStopsWhenTheThumbReachesThePointer) {
    // The parent applies each page-down here, so the thumb actually moves toward the pointer.
    parentScrolls = true;
    HWND bar = CreateVerticalBar(0, 100, 10, 0);
    Press(bar, 8, 120);
    Advance(platform::controls::kScrollFirstDelayMs);
    for (int i = 0; i < 20; ++i) Advance(platform::controls::kScrollRepeatMs);
    Release(bar, 8, 120);
    // The thumb covers y = 120 from position 58 on (thumb start = 17 + pos * 150 / 91).
    const int pos = GetScrollPos(bar, SB_CTL);
    EXPECT_GE(pos, 50);
    EXPECT_LE(pos, 70);
    const std::vector<UINT> codes = Codes();
    EXPECT_EQ(codes.back(), SB_ENDSCROLL);
    // Each request before SB_ENDSCROLL moved the bar down one page of 10, starting with the
    // request sent on the press. So position 60 would mean 6 requests.
    EXPECT_EQ(static_cast<int>(codes.size()) - 1, pos / 10);
}

TEST_F(ScrollBarTest, DisabledBarsIgnoreClicks) {
    HWND bar = CreateVerticalBar(0, 100, 10, 50);
    // With only the up arrow disabled, the first click sends nothing while the down arrow still
    // works.
    EXPECT_TRUE(EnableScrollBar(bar, SB_CTL, ESB_DISABLE_UP));
    Click(bar, 8, 5);
    Click(bar, 8, kBarLength - 5);
    EXPECT_EQ(Codes(), (std::vector<UINT>{SB_LINEDOWN, SB_ENDSCROLL}));

    requests_.clear();
    EnableScrollBar(bar, SB_CTL, ESB_ENABLE_BOTH);
    EnableWindow(bar, FALSE);
    Click(bar, 8, 5);
    // A disabled window ignores the click completely, even though both arrows are enabled.
    EXPECT_TRUE(requests_.empty());
    EnableWindow(bar, TRUE);

    // SIF_DISABLENOSCROLL disables a bar with nothing to scroll and enables it again later.
    SCROLLINFO info;
    info.fMask = SIF_PAGE | SIF_DISABLENOSCROLL;
    // A page of 200 is cut to the whole range of 101, leaving nothing to scroll, so the bar
    // disables itself.
    info.nPage = 200;
    SetScrollInfo(bar, SB_CTL, &info, TRUE);
    Click(bar, 8, kBarLength - 5);
    EXPECT_TRUE(requests_.empty());
    info.nPage = 10;
    SetScrollInfo(bar, SB_CTL, &info, TRUE);
    Click(bar, 8, kBarLength - 5);
    EXPECT_EQ(Codes(), (std::vector<UINT>{SB_LINEDOWN, SB_ENDSCROLL}));
}

TEST_F(ScrollBarTest, KeysSendRequestsWhenFocused) {
    HWND bar = CreateVerticalBar(0, 100, 10, 50);
    SetFocus(bar);
    // Each key is pressed and released. VK_DOWN, VK_NEXT and VK_HOME map to SB_LINEDOWN,
    // SB_PAGEDOWN and SB_TOP, and each release sends SB_ENDSCROLL.
    for (UINT key : {VK_DOWN, VK_NEXT, VK_HOME}) {
        platform::input::Key(key, platform::input::ScanCodeOf(key), true, true);
        platform::input::Key(key, platform::input::ScanCodeOf(key), true, false);
    }
    Pump();
    EXPECT_EQ(Codes(), (std::vector<UINT>{SB_LINEDOWN, SB_ENDSCROLL, SB_PAGEDOWN, SB_ENDSCROLL, SB_TOP,
                                          SB_ENDSCROLL}));
}

TEST_F(ScrollBarTest, DrawsArrowsTrackAndThumbWhereTheyBelong) {
    // At position 91 the thumb starts at 17 + 150 = 167 and covers y=167..183. So y=37 is track,
    // and y=175 is thumb face.
    HWND bar = CreateVerticalBar(0, 100, 10, 91);
    UpdateWindow(parent_);
    Pump();
    platform::SurfacePtr picture = platform::CaptureWindow(bar);
    ASSERT_TRUE(picture);
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    const COLORREF track = kTrackColor;
    // Thumb at the end: the track above it, the thumb's face just above the down arrow.
    EXPECT_EQ(platform::SurfacePixel(picture.get(), 8, 17 + 20), track);
    EXPECT_EQ(platform::SurfacePixel(picture.get(), 8, kBarLength - 17 - 8), face);
    EXPECT_EQ(platform::SurfacePixel(picture.get(), 3, 3), face); // the up arrow's face

    SetScrollPos(bar, SB_CTL, 0, TRUE);
    Pump();
    picture = platform::CaptureWindow(bar);
    // At position 0 the thumb covers y=17..33, so y=25 shows its face and y=175 shows the track.
    EXPECT_EQ(platform::SurfacePixel(picture.get(), 8, 17 + 8), face);
    EXPECT_EQ(platform::SurfacePixel(picture.get(), 8, kBarLength - 17 - 8), track);
}

TEST_F(ScrollBarTest, SizeBoxResizesItsTopLevelWindow) {
    // Bottom-right aligned in the 300x300 rectangle, the box shrinks to the size of one scroll-bar
    // square.
    HWND sizeBox = CreateBar(SBS_SIZEBOX | SBS_SIZEBOXBOTTOMRIGHTALIGN, 0, 0, 300, 300);
    RECT box;
    GetWindowRect(sizeBox, &box);
    EXPECT_EQ(box.right - box.left, GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(box.bottom - box.top, GetSystemMetrics(SM_CYHSCROLL));
    Press(sizeBox, 5, 5);
    MoveTo(sizeBox, 35, 25);
    Release(sizeBox, 35, 25);
    RECT frame;
    GetWindowRect(parent_, &frame);
    // Dragging by (30,20) grows the 300x300 parent to 330x320, and no scroll requests are sent.
    EXPECT_EQ(frame.right - frame.left, 330);
    EXPECT_EQ(frame.bottom - frame.top, 320);
    EXPECT_TRUE(requests_.empty());
}

} // namespace
