// Sent versus posted messages, WM_PAINT generation, timers on the virtual clock and nested loops.
#include "afx/wnd.h"
#include "message_recorder.h"
#include "platform/clock.h"
#include "support/platform_test.h"

#include <gmock/gmock.h>

namespace karvo::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MessageLoopTest : public PlatformTest {
protected:
    MessageRecorder recorder;
};

TEST_F(MessageLoopTest, SentMessagesRunAtOncePostedOnesWhenTheLoopReadsThem) {
    const HWND w = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE, {0, 0, 10, 10});
    Pump();
    recorder.Clear();
    // Post, send, post: the sent message is handled inside SendMessageW, while the posted ones
    // wait for the loop and then arrive in posting order.
    PostMessageW(w, WM_USER + 1, 0, 0);
    SendMessageW(w, WM_USER + 2, 0, 0);
    PostMessageW(w, WM_USER + 3, 0, 0);
    EXPECT_THAT(recorder.Messages(w), ElementsAre(WM_USER + 2));
    Pump();
    EXPECT_THAT(recorder.Messages(w), ElementsAre(WM_USER + 2, WM_USER + 1, WM_USER + 3));
}

TEST_F(MessageLoopTest, PeekWithoutRemovingLeavesTheMessageAndFiltersApply) {
    const HWND w = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE, {0, 0, 10, 10});
    Pump();
    PostMessageW(w, WM_USER + 5, 1, 2);
    PostMessageW(ParentHandle(), WM_USER + 6, 0, 0);
    MSG msg;
    // PM_NOREMOVE with a filter on w finds WM_USER+5 and leaves it in the queue.
    ASSERT_TRUE(PeekMessageW(&msg, w, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_USER + 5u);
    // The range filter skips the earlier WM_USER+5 and removes only the parent's message.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_USER + 6, WM_USER + 6, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, ParentHandle());
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 5u);
    EXPECT_EQ(msg.wParam, 1u);
    // The queue is now empty in this range, so the peek fails.
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_USER, WM_USER + 100, PM_REMOVE));
}

TEST_F(MessageLoopTest, PaintComesWhenTheQueueIsEmptyOnceForManyInvalidations) {
    const HWND w = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE, {0, 0, 100, 100});
    Pump();
    recorder.Clear();
    // Two invalidations, the first asking for an erase, merge into a single paint. It runs only
    // after the posted message, once the queue is empty.
    InvalidateRect(w, nullptr, TRUE);
    RECT part{10, 10, 20, 20};
    InvalidateRect(w, &part, FALSE);
    PostMessageW(w, WM_USER, 0, 0);
    Pump();
    EXPECT_THAT(recorder.Messages(w, {WM_USER, WM_PAINT, WM_ERASEBKGND}),
                ElementsAre(WM_USER, WM_PAINT, WM_ERASEBKGND));
    RECT update;
    // Painting emptied the update region, so GetUpdateRect returns FALSE.
    EXPECT_FALSE(GetUpdateRect(w, &update, FALSE));
    // ValidateRect takes back an invalidation before it is painted.
    recorder.Clear();
    InvalidateRect(w, &part, FALSE);
    // Validating the whole window (null rectangle) cancels the pending paint.
    ValidateRect(w, nullptr);
    Pump();
    EXPECT_THAT(recorder.Messages(w, {WM_PAINT}), IsEmpty());
}

TEST_F(MessageLoopTest, ParentsPaintBeforeChildrenAndUpdateWindowPaintsNow) {
    const HWND outer = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE, {0, 0, 100, 100});
    const HWND inner = recorder.Create(outer, WS_CHILD | WS_VISIBLE, {10, 10, 50, 50});
    Pump();
    recorder.Clear();
    InvalidateRect(outer, nullptr, TRUE); // reaches the child too, as the parent does not clip it
    std::vector<HWND> painted;
    for (const auto& m : recorder.All())
        if (m.message == WM_PAINT) painted.push_back(m.hwnd);
    // InvalidateRect alone paints nothing until a loop or an update runs.
    EXPECT_THAT(painted, IsEmpty());
    // UpdateWindow paints at once, without pumping: first the parent, then the child it covers.
    UpdateWindow(outer);
    for (const auto& m : recorder.All())
        if (m.message == WM_PAINT) painted.push_back(m.hwnd);
    EXPECT_THAT(painted, ElementsAre(outer, inner));
    recorder.Clear();
    // RDW_UPDATENOW paints inner immediately, and no other window is painted.
    RedrawWindow(inner, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_THAT(recorder.Messages(nullptr, {WM_PAINT}), ElementsAre(WM_PAINT));
    EXPECT_EQ(recorder.Log(nullptr, WM_PAINT)[0].hwnd, inner);
}

TEST_F(MessageLoopTest, TimerFiresAfterItsPeriodOfVirtualTimeAndNotBefore) {
    const HWND w = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE, {0, 0, 10, 10});
    // For a window timer, SetTimer returns the id it was given.
    EXPECT_EQ(SetTimer(w, 7, 500, nullptr), 7u);
    Advance(499);
    EXPECT_THAT(recorder.Log(w, WM_TIMER), IsEmpty());
    Advance(1);
    ASSERT_EQ(recorder.Log(w, WM_TIMER).size(), 1u);
    EXPECT_EQ(recorder.Log(w, WM_TIMER)[0].wParam, 7u);
    // The timer fires again at 1000 and 1500 ms, giving three in all.
    Advance(1000); // periodic: twice more
    EXPECT_EQ(recorder.Log(w, WM_TIMER).size(), 3u);
    EXPECT_TRUE(KillTimer(w, 7));
    Advance(2000);
    EXPECT_EQ(recorder.Log(w, WM_TIMER).size(), 3u);
    EXPECT_FALSE(KillTimer(w, 7)); // unknown ids fail
    EXPECT_FALSE(KillTimer(w, 12345));
}

TEST_F(MessageLoopTest, SettingATimerAgainRestartsItAndTimerProcsRun) {
    const HWND w = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE, {0, 0, 10, 10});
    SetTimer(w, 1, 300, nullptr);
    Advance(200);
    // Setting the timer again at t = 200 restarts its period, so it is next due at 500 and not at
    // 300.
    SetTimer(w, 1, 300, nullptr);
    Advance(200);
    EXPECT_THAT(recorder.Log(w, WM_TIMER), IsEmpty());
    Advance(100);
    EXPECT_EQ(recorder.Log(w, WM_TIMER).size(), 1u);
    KillTimer(w, 1);

    // The timer procedure must be a captureless lambda to convert to a function pointer, so it
    // counts through a static, which is reset for reruns.
    static int procCalls = 0;
    procCalls = 0;
    // With no window and id 0, SetTimer chooses a nonzero id and calls the procedure instead of
    // posting WM_TIMER.
    const UINT_PTR id = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) { ++procCalls; });
    ASSERT_NE(id, 0u);
    // In 120 ms a 50 ms timer fires at 50 and 100, which makes two calls.
    Advance(120);
    EXPECT_EQ(procCalls, 2);
    EXPECT_TRUE(KillTimer(nullptr, id));
}

TEST_F(MessageLoopTest, DestroyingAWindowStopsItsTimersAndDropsItsMessages) {
    const HWND w = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE, {0, 0, 10, 10});
    SetTimer(w, 1, 100, nullptr);
    PostMessageW(w, WM_USER, 0, 0);
    DestroyWindow(w);
    recorder.Clear();
    Advance(500);
    EXPECT_THAT(recorder.Messages(w), IsEmpty());
    // No timer of any kind remains scheduled.
    EXPECT_FALSE(platform::NextTimerDue().has_value());
}

// Makes m_hWnd readable by the tests.
class ModalWindow : public CWnd {
public:
    using CWnd::m_hWnd;
};

TEST_F(MessageLoopTest, NestedLoopEndsOnAPostedMessage) {
    ModalWindow modal;
    ASSERT_TRUE(modal.CreateEx(0, nullptr, u"modal", WS_POPUP | WS_VISIBLE, 100, 100, 50, 50, ParentHandle(),
                               nullptr));
    const HWND other = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE, {0, 0, 10, 10});
    // The posted message is handled inside the nested loop, which it ends.
    recorder.React(other, [&](HWND, UINT message, WPARAM, LPARAM, LRESULT&) {
        // This runs inside RunModalLoop, and the value passed here becomes its return value.
        if (message == WM_USER) modal.EndModalLoop(17);
        return false;
    });
    PostMessageW(other, WM_USER, 0, 0);
    EXPECT_EQ(modal.RunModalLoop(), 17);
    EXPECT_EQ(recorder.Log(other, WM_USER).size(), 1u);
}

TEST_F(MessageLoopTest, NestedLoopEndsWhenItsWindowIsDestroyed) {
    auto modal = std::make_unique<ModalWindow>();
    ASSERT_TRUE(modal->CreateEx(0, nullptr, u"modal", WS_POPUP | WS_VISIBLE, 100, 100, 50, 50, ParentHandle(),
                                nullptr));
    const HWND hwnd = modal->m_hWnd;
    PostMessageW(hwnd, WM_CLOSE, 0, 0); // default handling destroys the window
    // When the nested loop ends because its window is gone, it returns -1.
    EXPECT_EQ(modal->RunModalLoop(), -1);
    EXPECT_FALSE(IsWindow(hwnd));
    // The wrapper's handle is cleared once the window is destroyed.
    EXPECT_EQ(modal->m_hWnd, nullptr);
}

TEST_F(MessageLoopTest, NestedLoopPassesQuitOn) {
    ModalWindow modal;
    ASSERT_TRUE(modal.CreateEx(0, nullptr, u"modal", WS_POPUP | WS_VISIBLE, 100, 100, 50, 50, ParentHandle(),
                               nullptr));
    // WM_QUIT is queued before the nested loop starts. The loop returns -1 and leaves the quit
    // message, with its exit code of 3, for the outer loop.
    PostQuitMessage(3);
    EXPECT_EQ(modal.RunModalLoop(), -1);
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(MessageLoopTest, TheApplicationLoopFreesTemporaryWrappersWhenIdleOnly) {
    const HWND ticker = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE, {0, 0, 10, 10});
    std::vector<std::size_t> heldAtTick;
    std::vector<std::size_t> heldWithinTheBurst;
    // Each tick wraps a new short-lived window; its posted follow-up still sees the wrapper, as the
    // loop was never idle in between.
    recorder.React(ticker, [&](HWND, UINT message, WPARAM, LPARAM, LRESULT&) {
        if (message == WM_TIMER) {
            // At each tick the map is empty, because the loop went idle during the gap between
            // ticks and freed the wrapper made for the previous short-lived window.
            heldAtTick.push_back(CWnd::GetTempMapSize());
            const HWND shortLived = recorder.Create(ParentHandle(), WS_CHILD, {0, 0, 1, 1});
            // FromHandle makes a temporary wrapper for a handle that has none.
            EXPECT_NE(CWnd::FromHandle(shortLived), nullptr);
            DestroyWindow(shortLived);
            PostMessageW(ticker, WM_USER, 0, 0);
        } else if (message == WM_USER) {
            heldWithinTheBurst.push_back(CWnd::GetTempMapSize());
            // After five ticks the loop is ended with exit code 9.
            if (heldWithinTheBurst.size() == 5) PostQuitMessage(9);
        }
        return false;
    });
    // The map is emptied first so that the counts start from zero.
    CWnd::DeleteTempMap();
    SetTimer(ticker, 1, 100, nullptr);
    EXPECT_EQ(AfxRunMessageLoop(), 9);
    EXPECT_THAT(heldAtTick, ElementsAre(0u, 0u, 0u, 0u, 0u));
    EXPECT_THAT(heldWithinTheBurst, ElementsAre(1u, 1u, 1u, 1u, 1u));
    KillTimer(ticker, 1);
}

TEST_F(MessageLoopTest, RegisteredMessagesAreStablePerName) {
    const UINT a = RegisterWindowMessageW(u"SECTreeCtrlNotifyEndLabelEditRegMsg");
    // Registered message ids start at 0xC000.
    EXPECT_GE(a, 0xC000u);
    // Names are compared without regard to case, so both spellings get the same id.
    EXPECT_EQ(RegisterWindowMessageW(u"sectreectrlnotifyendlabeleditregmsg"), a);
    EXPECT_NE(RegisterWindowMessageW(u"Another"), a);
    // An empty name is refused with 0.
    EXPECT_EQ(RegisterWindowMessageW(u""), 0u);
}

} // namespace
} // namespace karvo::test
