// Focus, activation and capture rules.
#include "message_recorder.h"
#include "support/platform_test.h"

#include <gmock/gmock.h>

namespace karvo::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Windows created through the recorder have their messages logged for inspection.
class FocusCaptureTest : public PlatformTest {
protected:
    MessageRecorder recorder;
};

TEST_F(FocusCaptureTest, FocusMessagesNameTheOtherWindow) {
    const HWND a = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE, {0, 0, 10, 10});
    const HWND b = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE, {20, 0, 30, 10});
    SetFocus(a);
    // The log is cleared after the first focus change so that only the move from a to b is
    // inspected.
    recorder.Clear();
    EXPECT_EQ(SetFocus(b), a);
    EXPECT_EQ(GetFocus(), b);
    const auto kill = recorder.Log(a, WM_KILLFOCUS);
    const auto set = recorder.Log(b, WM_SETFOCUS);
    ASSERT_EQ(kill.size(), 1u);
    ASSERT_EQ(set.size(), 1u);
    // WM_KILLFOCUS carries the window that gains the focus, and WM_SETFOCUS carries the window
    // that loses it.
    EXPECT_EQ(reinterpret_cast<HWND>(kill[0].wParam), b);
    EXPECT_EQ(reinterpret_cast<HWND>(set[0].wParam), a);
    // A null window filter looks across all windows, which proves the kill is sent before the set.
    EXPECT_THAT(recorder.Messages(nullptr, {WM_KILLFOCUS, WM_SETFOCUS}),
                ElementsAre(WM_KILLFOCUS, WM_SETFOCUS));
}

TEST_F(FocusCaptureTest, DisabledOrHiddenWindowsGiveUpTheFocus) {
    const HWND a = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE, {0, 0, 10, 10});
    SetFocus(a);
    recorder.Clear();
    EnableWindow(a, FALSE);
    EXPECT_EQ(GetFocus(), nullptr);
    // Disabling the focused window cancels modes, takes away the focus and only then reports
    // WM_ENABLE, in that order.
    EXPECT_THAT(recorder.Messages(a, {WM_CANCELMODE, WM_KILLFOCUS, WM_ENABLE}),
                ElementsAre(WM_CANCELMODE, WM_KILLFOCUS, WM_ENABLE));
    EXPECT_EQ(SetFocus(a), nullptr); // a disabled window refuses the focus
    EXPECT_EQ(GetFocus(), nullptr);
    EnableWindow(a, TRUE);
    SetFocus(a);
    ShowWindow(a, SW_HIDE);
    EXPECT_EQ(GetFocus(), ParentHandle()); // hiding hands the focus to the parent
}

TEST_F(FocusCaptureTest, ActivationMovesBetweenTopLevelWindows) {
    // The fixture's parent window is the active window when the test starts.
    ASSERT_EQ(GetActiveWindow(), ParentHandle());
    // Creating a visible popup both activates it and gives it the focus.
    const HWND popup = recorder.Create(nullptr, WS_POPUP | WS_VISIBLE, {900, 100, 1000, 200});
    EXPECT_EQ(GetActiveWindow(), popup);
    EXPECT_EQ(GetFocus(), popup);
    const auto activate = recorder.Log(popup, WM_ACTIVATE);
    ASSERT_EQ(activate.size(), 1u);
    EXPECT_EQ(LOWORD(activate[0].wParam), WA_ACTIVE);
    // The lParam of WM_ACTIVATE names the window that was active before.
    EXPECT_EQ(reinterpret_cast<HWND>(activate[0].lParam), ParentHandle());
    // Setting the focus into another top-level window activates it.
    const HWND child = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE, {0, 0, 10, 10});
    SetFocus(child);
    EXPECT_EQ(GetActiveWindow(), ParentHandle());
    const auto deactivate = recorder.Log(popup, WM_ACTIVATE);
    // The log was not cleared, so the popup holds two entries: its activation and then its
    // deactivation.
    ASSERT_EQ(deactivate.size(), 2u);
    EXPECT_EQ(LOWORD(deactivate[1].wParam), WA_INACTIVE);
    // Destroying the active window activates another one.
    SetActiveWindow(popup);
    DestroyWindow(popup);
    EXPECT_EQ(GetActiveWindow(), ParentHandle());
}

TEST_F(FocusCaptureTest, ClickingAnInactiveWindowActivatesIt) {
    const HWND popup = recorder.Create(nullptr, WS_POPUP | WS_VISIBLE, {900, 100, 1000, 200});
    // The parent is made active so the popup starts out inactive before the click.
    SetActiveWindow(ParentHandle());
    recorder.Clear();
    Click(popup, {10, 10});
    EXPECT_EQ(GetActiveWindow(), popup);
    // The window is activated before it sees the button press.
    EXPECT_THAT(recorder.Messages(popup, {WM_MOUSEACTIVATE, WM_ACTIVATE, WM_LBUTTONDOWN}),
                ElementsAre(WM_MOUSEACTIVATE, WM_ACTIVATE, WM_LBUTTONDOWN));
    // WA_CLICKACTIVE, rather than WA_ACTIVE, marks an activation caused by a mouse click.
    EXPECT_EQ(LOWORD(recorder.Log(popup, WM_ACTIVATE)[0].wParam), WA_CLICKACTIVE);
}

TEST_F(FocusCaptureTest, CaptureRoutesTheMouseAndReportsItsLoss) {
    const HWND a = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE, {0, 0, 50, 50});
    const HWND b = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE, {100, 0, 150, 50});
    // Creation messages are drained first so they do not mix with the capture messages.
    Pump();
    // SetCapture returns the previous holder, which is null at this point.
    EXPECT_EQ(SetCapture(a), nullptr);
    EXPECT_EQ(GetCapture(), a);
    recorder.Clear();
    MoveMouse(b, {10, 10}); // over b, but a holds the capture
    ASSERT_EQ(recorder.Log(a, WM_MOUSEMOVE).size(), 1u);
    EXPECT_THAT(recorder.Messages(b), IsEmpty());
    // The point 10 in b lies at 100 + 10 = 110 in a's client space, because a starts at 0 and b at
    // 100 under the same parent.
    EXPECT_EQ(GET_X_LPARAM(recorder.Log(a, WM_MOUSEMOVE)[0].lParam), 110); // a's client coordinates
    EXPECT_EQ(SetCapture(b), a);
    const auto changed = recorder.Log(a, WM_CAPTURECHANGED);
    ASSERT_EQ(changed.size(), 1u);
    // The lParam of WM_CAPTURECHANGED names the new holder, b, and it is sent to the window losing
    // the capture.
    EXPECT_EQ(reinterpret_cast<HWND>(changed[0].lParam), b);
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(GetCapture(), nullptr);
    // Releasing the capture also sends WM_CAPTURECHANGED to b, the holder that loses it.
    EXPECT_EQ(recorder.Log(b, WM_CAPTURECHANGED).size(), 1u);
    // Without capture, releasing succeeds and tells nobody.
    recorder.Clear();
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_THAT(recorder.Messages(nullptr, {WM_CAPTURECHANGED}), IsEmpty());
}

TEST_F(FocusCaptureTest, CancelModeReleasesCaptureAndDestructionDropsIt) {
    const HWND a = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE, {0, 0, 50, 50});
    SetCapture(a);
    // WM_CANCELMODE, handled by default, releases the capture held by the window.
    SendMessageW(a, WM_CANCELMODE, 0, 0);
    EXPECT_EQ(GetCapture(), nullptr);
    SetCapture(a);
    SetFocus(a);
    DestroyWindow(a);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetFocus(), ParentHandle()); // hidden first, the window hands the focus to its parent
}

} // namespace
} // namespace karvo::test
