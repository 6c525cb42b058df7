// Creation, sizing and destruction: message order, the tree, handle validation and destruction
// from inside a window's own handler.
#include "message_recorder.h"
#include "support/platform_test.h"
#include "win/gdi.h"

#include <gmock/gmock.h>

namespace karvo::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class WindowLifecycleTest : public PlatformTest {
protected:
    MessageRecorder recorder;
};

TEST_F(WindowLifecycleTest, CreationSendsTheUsualMessagesInOrder) {
    // The rectangle is left, top, right, bottom in the parent's client coordinates, and 7 is the
    // control id that GetDlgCtrlID and GetDlgItem return below.
    const HWND child =
        recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE | WS_BORDER, {10, 20, 110, 70}, 7);
    ASSERT_TRUE(child);
    EXPECT_THAT(
        recorder.Messages(child, {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW}),
        ElementsAre(WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW));
    // WS_BORDER takes one pixel on each side.
    const auto size = recorder.Log(child, WM_SIZE).front();
    // WM_SIZE carries the client size: 110 - 10 - 2 = 98 wide and 70 - 20 - 2 = 48 high.
    EXPECT_EQ(LOWORD(size.lParam), 98);
    EXPECT_EQ(HIWORD(size.lParam), 48);
    const auto move = recorder.Log(child, WM_MOVE).front();
    // WM_MOVE carries the client area's origin, one border pixel inside the window: (10 + 1, 20 +
    // 1).
    EXPECT_EQ(GET_X_LPARAM(move.lParam), 11);
    EXPECT_EQ(GET_Y_LPARAM(move.lParam), 21);
    EXPECT_EQ(GetDlgCtrlID(child), 7);
    EXPECT_EQ(GetDlgItem(ParentHandle(), 7), child);
    EXPECT_EQ(GetParent(child), ParentHandle());
    EXPECT_TRUE(IsChild(ParentHandle(), child));
    EXPECT_TRUE(IsWindowVisible(child));
}

TEST_F(WindowLifecycleTest, CreationFailsCleanly) {
    // An unregistered class name makes creation return null.
    EXPECT_EQ(CreateWindowExW(0, u"NoSuchClass", nullptr, WS_CHILD, 0, 0, 1, 1, ParentHandle(), nullptr,
                              nullptr, nullptr),
              nullptr);
    // A child needs a live parent.
    EXPECT_EQ(recorder.Create(reinterpret_cast<HWND>(0x12345), WS_CHILD, {0, 0, 5, 5}), nullptr);
    // A procedure refusing WM_CREATE gets its window destroyed at once.
    static int destroyed = 0;
    // destroyed is static because the window procedure below must be a captureless lambda to
    // convert to a function pointer, so it cannot capture locals.
    WNDCLASSW wc;
    wc.lpszClassName = u"RefusesCreation";
    wc.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_CREATE) return -1;
        if (message == WM_NCDESTROY) ++destroyed;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    };
    RegisterClassW(&wc);
    EXPECT_EQ(CreateWindowExW(0, u"RefusesCreation", nullptr, WS_CHILD, 0, 0, 1, 1, ParentHandle(), nullptr,
                              nullptr, nullptr),
              nullptr);
    // Returning -1 from WM_CREATE still runs teardown, so WM_NCDESTROY arrives exactly once, and
    // GW_CHILD being null shows that no failed attempt left a child under the parent.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(GetWindow(ParentHandle(), GW_CHILD), nullptr);
}

TEST_F(WindowLifecycleTest, SizingSendsWindowPosThenSizeAndMove) {
    const HWND child = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE, {0, 0, 50, 50});
    // Clear drops the creation messages so only those caused by SetWindowPos are compared.
    recorder.Clear();
    ASSERT_TRUE(SetWindowPos(child, nullptr, 5, 6, 70, 80, SWP_NOZORDER | SWP_NOACTIVATE));
    // Unlike creation, WM_MOVE comes before WM_SIZE here.
    EXPECT_THAT(recorder.Messages(
                    child, {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}),
                ElementsAre(WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE));
    RECT r;
    // The window rect is in screen coordinates: (5 + 20, 6 + 20) to (25 + 70, 26 + 80).
    GetWindowRect(child, &r);
    EXPECT_EQ(r, (RECT{25, 26, 95, 106})); // the parent's client area starts at (20, 20) on the screen
    recorder.Clear();
    // Nothing changes: no WM_SIZE or WM_MOVE.
    SetWindowPos(child, nullptr, 5, 6, 70, 80, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_THAT(recorder.Messages(child, {WM_SIZE, WM_MOVE}), IsEmpty());
}

TEST_F(WindowLifecycleTest, DeferredBatchMovesEveryWindow) {
    const HWND a = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE, {0, 0, 10, 10});
    const HWND b = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE, {0, 0, 10, 10});
    // Each DeferWindowPos result is stored back into batch, and only that latest handle is checked
    // and ended.
    HDWP batch = BeginDeferWindowPos(2);
    batch = DeferWindowPos(batch, a, nullptr, 100, 0, 20, 20, SWP_NOZORDER);
    batch = DeferWindowPos(batch, b, nullptr, 0, 100, 30, 30, SWP_NOZORDER);
    ASSERT_TRUE(batch);
    EXPECT_TRUE(EndDeferWindowPos(batch));
    EXPECT_FALSE(EndDeferWindowPos(batch)); // a batch ends once
    RECT r;
    GetClientRect(b, &r);
    // b has no border style, so its client rect is its full 30 by 30 deferred size.
    EXPECT_EQ(r, (RECT{0, 0, 30, 30}));
    // A bad window spoils the batch.
    EXPECT_EQ(DeferWindowPos(BeginDeferWindowPos(1), reinterpret_cast<HWND>(0x51), nullptr, 0, 0, 1, 1, 0),
              nullptr);
}

TEST_F(WindowLifecycleTest, DestructionTellsParentsFirstAndFreesChildrenFirst) {
    const HWND outer = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE, {0, 0, 100, 100});
    const HWND inner = recorder.Create(outer, WS_CHILD | WS_VISIBLE, {0, 0, 50, 50});
    bool innerAliveDuringOuterDestroy = false;
    // React hooks outer's messages, and returning false supplies no result of its own; it records
    // whether inner still exists while outer handles WM_DESTROY.
    recorder.React(outer, [&](HWND, UINT message, WPARAM, LPARAM, LRESULT&) {
        if (message == WM_DESTROY) innerAliveDuringOuterDestroy = IsWindow(inner);
        return false;
    });
    recorder.Clear();
    ASSERT_TRUE(DestroyWindow(outer));
    std::vector<std::pair<HWND, UINT>> order;
    for (const LoggedMessage& m : recorder.All())
        if (m.message == WM_DESTROY || m.message == WM_NCDESTROY) order.emplace_back(m.hwnd, m.message);
    // WM_DESTROY goes parent before child and WM_NCDESTROY child before parent, so a parent can
    // still reach its children during WM_DESTROY.
    EXPECT_THAT(order, ElementsAre(std::pair{outer, WM_DESTROY}, std::pair{inner, WM_DESTROY},
                                   std::pair{inner, WM_NCDESTROY}, std::pair{outer, WM_NCDESTROY}));
    EXPECT_TRUE(innerAliveDuringOuterDestroy);
    EXPECT_FALSE(IsWindow(outer));
    EXPECT_FALSE(IsWindow(inner));
}

TEST_F(WindowLifecycleTest, StaleNullAndForeignHandlesFail) {
    const HWND child = recorder.Create(ParentHandle(), WS_CHILD, {0, 0, 10, 10});
    DestroyWindow(child);
    const HWND replacement = recorder.Create(ParentHandle(), WS_CHILD, {0, 0, 10, 10}); // may reuse the slot
    // Even if the new window reuses the freed slot, its handle must differ so the old one keeps
    // failing below.
    EXPECT_NE(replacement, child);
    const HWND foreign = reinterpret_cast<HWND>(GetStockObject(WHITE_BRUSH)); // a handle of another kind
    // The bad values are a destroyed window, null, a brush handle and an all-ones value.
    for (HWND bad :
         {child, static_cast<HWND>(nullptr), foreign, reinterpret_cast<HWND>(~std::uintptr_t{0})}) {
        // SCOPED_TRACE adds the handle's numeric value to any failure reported in this iteration.
        SCOPED_TRACE(reinterpret_cast<std::uintptr_t>(bad));
        RECT r{1, 2, 3, 4};
        EXPECT_FALSE(IsWindow(bad));
        EXPECT_EQ(SendMessageW(bad, WM_USER, 1, 2), 0);
        // Posting to null is a valid thread message, so && bad exempts null from this check.
        EXPECT_FALSE(PostMessageW(bad, WM_USER, 1, 2) && bad);
        EXPECT_FALSE(GetWindowRect(bad, &r));
        EXPECT_FALSE(SetWindowPos(bad, nullptr, 0, 0, 1, 1, 0));
        EXPECT_FALSE(ShowWindow(bad, SW_SHOW));
        EXPECT_FALSE(DestroyWindow(bad));
        if (bad) {
            EXPECT_EQ(SetTimer(bad, 1, 100, nullptr), 0u); // null would make a thread timer
        }
        EXPECT_EQ(GetWindowLongPtrW(bad, GWL_STYLE), 0);
        // As with PostMessageW, && bad makes this check apply only to non-null handles.
        EXPECT_FALSE(InvalidateRect(bad, nullptr, TRUE) && bad);
    }
    // Posting to no window at all is a thread message, which is allowed.
    EXPECT_TRUE(PostMessageW(nullptr, WM_USER, 0, 0));
}

TEST_F(WindowLifecycleTest, DestroyingAWindowInsideItsOwnHandlerIsSafe) {
    const HWND child = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE, {0, 0, 40, 40});
    bool stillValidAfterDestroy = true;
    // Returning true makes result the value SendMessageW returns, here 42, even though the window
    // is destroyed partway through the handler.
    recorder.React(child, [&](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT& result) {
        if (message != WM_USER) return false;
        DestroyWindow(hwnd);
        stillValidAfterDestroy = IsWindow(hwnd);
        // The handler keeps running with its (now stale) handle.
        SetWindowTextW(hwnd, u"late");
        result = 42;
        return true;
    });
    EXPECT_EQ(SendMessageW(child, WM_USER, 0, 0), 42);
    EXPECT_FALSE(stillValidAfterDestroy);
    EXPECT_FALSE(IsWindow(child));
    // Once destroyed, sending to the old handle returns 0 without reaching the handler.
    EXPECT_EQ(SendMessageW(child, WM_USER, 0, 0), 0);
}

TEST_F(WindowLifecycleTest, TextGoesThroughTheWindowProcedure) {
    const HWND child = recorder.Create(ParentHandle(), WS_CHILD, {0, 0, 10, 10});
    EXPECT_TRUE(SetWindowTextW(child, u"Hello, world"));
    // "Hello, world" is 12 characters, and no terminator is counted.
    EXPECT_EQ(GetWindowTextLengthW(child), 12);
    WCHAR small[6];
    // A 6-character buffer holds 5 characters plus the terminator, so the copy is cut to "Hello"
    // and the returned count of 5 excludes the terminator.
    EXPECT_EQ(GetWindowTextW(child, small, 6), 5);
    EXPECT_EQ(std::u16string(small), u"Hello");
    EXPECT_THAT(recorder.Messages(child, {WM_SETTEXT, WM_GETTEXTLENGTH, WM_GETTEXT}),
                ElementsAre(WM_SETTEXT, WM_GETTEXTLENGTH, WM_GETTEXT));
}

TEST_F(WindowLifecycleTest, EnumerationAndTreeQueries) {
    const HWND a = recorder.Create(ParentHandle(), WS_CHILD, {0, 0, 10, 10}, 1);
    const HWND b = recorder.Create(ParentHandle(), WS_CHILD, {0, 0, 10, 10}, 2);
    const HWND c = recorder.Create(a, WS_CHILD, {0, 0, 10, 10}, 3);
    std::vector<HWND> seen;
    // The callback is a captureless lambda, so the result vector's address travels through lParam.
    EnumChildWindows(
        ParentHandle(),
        [](HWND hwnd, LPARAM lParam) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&seen));
    EXPECT_THAT(seen, ElementsAre(a, c, b)); // creation order, depth first
    // GW_HWNDNEXT from a gives b, its next sibling; c is not a sibling because it lives under a.
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    EXPECT_EQ(GetAncestor(c, GA_ROOT), ParentHandle());
    // GetParent gives the top-level parent no parent, yet GA_PARENT reports the desktop window.
    EXPECT_EQ(GetParent(ParentHandle()), nullptr);
    EXPECT_EQ(GetAncestor(ParentHandle(), GA_PARENT), GetDesktopWindow());
    EXPECT_TRUE(IsChild(ParentHandle(), c));
    // IsChild follows the parent chain, and c's chain runs through a, not b.
    EXPECT_FALSE(IsChild(b, c));
}

} // namespace
} // namespace karvo::test
