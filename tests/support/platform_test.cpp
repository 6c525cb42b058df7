/*
 * Implements the window test fixture. SetUp installs a headless backend on a 1280x1024 virtual
 * screen, switches to the virtual clock and creates the test parent. TearDown destroys the parent
 * and every remaining top-level window, releases held keys and mouse capture, and drains the
 * queue. Each input helper converts client coordinates with ClientToScreen, feeds events through
 * platform::input and then calls Pump, so a test sees the effects once the helper returns. Advance
 * moves the virtual clock one timer at a time, pumping between steps so each handler runs at its
 * due time.
 */
#include "support/platform_test.h"

#include "afx/wnd.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/screen.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace karvo::test {
namespace {

using platform::input::Button;

POINT ToScreen(HWND hwnd, POINT client) {
    ClientToScreen(hwnd, &client);
    return client;
}

// EnumWindows callback: lParam carries the vector, and returning TRUE keeps the enumeration going.
// TearDown collects handles first and destroys them afterwards, so no window is destroyed during
// the enumeration.
BOOL CollectWindow(HWND hwnd, LPARAM lParam) {
    reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hwnd);
    return TRUE;
}

// These keys are sent with the extended-key flag, as a real keyboard reports them: right Ctrl and
// Alt, the navigation cluster and keypad divide.
bool IsExtendedKey(UINT vk) {
    switch (vk) {
    case VK_RCONTROL:
    case VK_RMENU:
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_DIVIDE:
        return true;
    default:
        return false;
    }
}

} // namespace

void PlatformTest::SetUp() {
    platform::SetBackend(platform::CreateHeadlessBackend({1280, 1024}));
    platform::UseVirtualClock();
    parent_ = std::make_unique<TestParentWindow>(RECT{20, 20, 820, 620});
    ASSERT_TRUE(IsWindow(ParentHandle()));
    // Pumping here handles creation and activation messages before the test body runs.
    Pump();
}

void PlatformTest::TearDown() {
    parent_.reset();
    // Every test starts from an empty screen: whatever a test left open goes.
    std::vector<HWND> tops;
    EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&tops));
    for (HWND hwnd : tops) DestroyWindow(hwnd);
    // A negative GetKeyState value means the key is down, so each held key gets a key-up and its
    // state cannot leak into the next test.
    for (int vk = 1; vk < 256; ++vk)
        if (GetKeyState(vk) < 0) platform::input::Key(static_cast<UINT>(vk), 0, false, false);
    ReleaseCapture();
    MSG msg;
    // Leftover messages are removed without being dispatched.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {}
    CWnd::DeleteTempMap();
}

void PlatformTest::Pump() {
    MSG msg;
    // The guard bounds handlers that keep posting messages. After 100000 messages the test is
    // marked failed but keeps running.
    for (int guard = 0; guard < 100000; ++guard) {
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return;
        if (msg.message == WM_QUIT) {
            // PeekMessage removed the quit request, so it is posted again to stay visible to later
            // message retrieval.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        // Messages that AfxPreTranslateMessage consumes are neither translated nor dispatched.
        if (!AfxPreTranslateMessage(&msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    ADD_FAILURE() << "the message loop never became idle";
}

void PlatformTest::Advance(UINT ms) {
    // Example: now 1000 and ms 250 give a target of 1250. A timer due at 1100 moves the clock by
    // 100 and fires. After the loop, the remaining 150 ms are added to reach 1250.
    const std::uint64_t target = platform::NowMs() + ms;
    for (;;) {
        Pump();
        const auto due = platform::NextTimerDue();
        if (!due || *due > target) break;
        const std::uint64_t now = platform::NowMs();
        if (*due > now) platform::AdvanceClock(*due - now);
        Pump();
        // A timer that keeps firing without time passing would loop forever.
        const auto next = platform::NextTimerDue();
        // A timer that is still due after the pump gets one extra millisecond, so the loop always
        // makes progress.
        if (next && *next <= platform::NowMs()) platform::AdvanceClock(1);
    }
    const std::uint64_t now = platform::NowMs();
    if (target > now) platform::AdvanceClock(target - now);
    Pump();
}

void PlatformTest::MoveMouse(HWND hwnd, POINT client) {
    platform::input::MouseMove(ToScreen(hwnd, client));
    Pump();
}

void PlatformTest::ButtonDown(HWND hwnd, POINT client, Button button) {
    const POINT screen = ToScreen(hwnd, client);
    platform::input::MouseMove(screen);
    platform::input::MouseButton(button, true, screen);
    Pump();
}

void PlatformTest::ButtonUp(HWND hwnd, POINT client, Button button) {
    const POINT screen = ToScreen(hwnd, client);
    platform::input::MouseMove(screen);
    platform::input::MouseButton(button, false, screen);
    Pump();
}

void PlatformTest::Click(HWND hwnd, POINT client, Button button) {
    const POINT screen = ToScreen(hwnd, client);
    platform::input::MouseMove(screen);
    platform::input::MouseButton(button, true, screen);
    platform::input::MouseButton(button, false, screen);
    Pump();
}

void PlatformTest::DoubleClick(HWND hwnd, POINT client, Button button) {
    // No virtual time passes between the two clicks.
    Click(hwnd, client, button);
    Click(hwnd, client, button);
}

void PlatformTest::Drag(HWND hwnd, POINT from, POINT to, int steps) {
    // Drag always uses the left button.
    ButtonDown(hwnd, from);
    // Zero or negative steps become one move, straight to `to`.
    const int count = std::max(steps, 1);
    for (int i = 1; i <= count; ++i) {
        // Integer division means the last step lands exactly on `to`. From x 0 to 10 in 4 steps
        // gives 2, 5, 7, 10.
        const POINT p{from.x + (to.x - from.x) * i / count, from.y + (to.y - from.y) * i / count};
        MoveMouse(hwnd, p);
    }
    ButtonUp(hwnd, to);
}

void PlatformTest::Wheel(HWND hwnd, POINT client, int steps, bool horizontal) {
    const POINT screen = ToScreen(hwnd, client);
    platform::input::MouseMove(screen);
    const int direction = steps < 0 ? -1 : 1;
    // Zero steps sends no notch. An input of -3 sends three notches of -WHEEL_DELTA.
    for (int i = 0; i != steps; i += direction)
        platform::input::MouseWheel(direction * WHEEL_DELTA, horizontal, screen);
    Pump();
}

void PlatformTest::KeyDown(UINT vk) {
    platform::input::Key(vk, platform::input::ScanCodeOf(vk), IsExtendedKey(vk), true);
    Pump();
}

void PlatformTest::KeyUp(UINT vk) {
    platform::input::Key(vk, platform::input::ScanCodeOf(vk), IsExtendedKey(vk), false);
    Pump();
}

void PlatformTest::PressKey(UINT vk) {
    KeyDown(vk);
    KeyUp(vk);
}

void PlatformTest::Type(std::u16string_view text) {
    for (const char16_t c : text) {
        UINT vk = 0;
        bool shift = false;
        // A character with no key is reported as a failure and skipped, and the rest of the text
        // is still typed.
        if (!platform::input::KeyForCharacter(c, vk, shift)) {
            ADD_FAILURE() << "no key types character " << static_cast<unsigned>(c);
            continue;
        }
        if (shift) KeyDown(VK_SHIFT);
        PressKey(vk);
        if (shift) KeyUp(VK_SHIFT);
    }
}

std::string PlatformTest::Screenshot(HWND hwnd, const std::string& name) {
    Pump();
    const char* binary = std::getenv("KARVO_BINARY_DIR");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Without the environment variable, output goes under the current directory.
    std::filesystem::path folder = std::filesystem::path(binary ? binary : ".") / "test-output";
    if (info) folder /= std::string(info->test_suite_name()) + "." + info->name();
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (name + ".png")).string();
    // A null hwnd captures the whole virtual screen. A failed save is non-fatal, and the path is
    // returned either way.
    const bool saved = hwnd ? platform::SaveWindowPng(hwnd, path) : platform::SaveScreenPng(path);
    EXPECT_TRUE(saved) << path;
    return path;
}

} // namespace karvo::test
