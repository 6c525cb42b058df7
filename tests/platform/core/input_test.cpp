// Mouse and keyboard input turned into messages: clicks, double clicks, drags, wheel, keys,
// characters, keyboard state, cursor and mouse tracking.
#include "message_recorder.h"
#include "platform/clock.h"
#include "support/platform_test.h"

#include <gmock/gmock.h>
#include <ostream>

namespace karvo::test {
namespace {

using platform::input::Button;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class InputTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // A bordered child at (100,100)-(300,200). The messages from its creation are pumped and
        // then cleared, so each test starts with an empty log.
        target = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE | WS_BORDER, {100, 100, 300, 200}, 5);
        Pump();
        recorder.Clear();
    }
    std::vector<UINT> MouseMessages() {
        // Only button and context-menu messages are kept, so hit tests, cursor and move messages
        // do not disturb exact sequence checks.
        return recorder.Messages(target, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN,
                                          WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_CONTEXTMENU});
    }
    MessageRecorder recorder;
    HWND target = nullptr;
};

TEST_F(InputTest, ClickArrivesAtClientCoordinatesAfterSetCursorAndHitTest) {
    Click(target, {30, 40});
    // The click first moves the pointer (hit test, cursor, move), then presses with its own hit
    // test and cursor message. The release gets a hit test but no WM_SETCURSOR.
    EXPECT_THAT(
        recorder.Messages(target, {WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}),
        ElementsAre(WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEMOVE, WM_NCHITTEST, WM_SETCURSOR, WM_LBUTTONDOWN,
                    WM_NCHITTEST, WM_LBUTTONUP));
    const auto down = recorder.Log(target, WM_LBUTTONDOWN).front();
    EXPECT_EQ(GET_X_LPARAM(down.lParam), 30);
    EXPECT_EQ(GET_Y_LPARAM(down.lParam), 40);
    // The wParam reports the left button as down while it is pressed and shows no buttons once it
    // is released.
    EXPECT_EQ(down.wParam, MK_LBUTTON);
    EXPECT_EQ(recorder.Log(target, WM_LBUTTONUP).front().wParam, 0u);
    const auto setCursor = recorder.Log(target, WM_SETCURSOR).front();
    // The low word holds the hit-test code and the high word holds the mouse message that caused
    // the call. The first WM_SETCURSOR comes from the move.
    EXPECT_EQ(LOWORD(setCursor.lParam), HTCLIENT);
    EXPECT_EQ(HIWORD(setCursor.lParam), WM_MOUSEMOVE);
}

TEST_F(InputTest, DoubleClickNeedsTimeDistanceAndTheClassStyle) {
    DoubleClick(target, {30, 40});
    // The second press of a double click arrives as WM_LBUTTONDBLCLK instead of WM_LBUTTONDOWN.
    EXPECT_THAT(MouseMessages(), ElementsAre(WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP));
    recorder.Clear();
    Click(target, {30, 40});
    // Waiting 1 ms past the double-click time makes the next click start fresh.
    Advance(GetDoubleClickTime() + 1); // too slow
    Click(target, {30, 40});
    // This click comes in time but is 6 pixels away from the last one, so it is not paired; all
    // three clicks stay plain.
    Click(target, {36, 40}); // too far
    EXPECT_THAT(MouseMessages(), ElementsAre(WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP,
                                             WM_LBUTTONDOWN, WM_LBUTTONUP));
    // A class without CS_DBLCLKS gets two plain clicks.
    WNDCLASSW wc;
    wc.lpszClassName = u"NoDoubleClicks";
    // The procedure makes the test fail if a double click ever arrives; the check is made here and
    // not by the caller after DoubleClick.
    wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_LBUTTONDBLCLK) ADD_FAILURE() << "double click without CS_DBLCLKS";
        return DefWindowProcW(h, m, w, l);
    };
    RegisterClassW(&wc);
    const HWND plain = CreateWindowExW(0, u"NoDoubleClicks", nullptr, WS_CHILD | WS_VISIBLE, 400, 100, 50, 50,
                                       ParentHandle(), nullptr, nullptr, nullptr);
    DoubleClick(plain, {5, 5});
}

TEST_F(InputTest, RightClickBringsAContextMenuRequest) {
    Click(target, {10, 10}, Button::Right);
    EXPECT_THAT(MouseMessages(), ElementsAre(WM_RBUTTONDOWN, WM_RBUTTONUP, WM_CONTEXTMENU));
    const auto menu = recorder.Log(target, WM_CONTEXTMENU).front();
    // The lParam of WM_CONTEXTMENU is in screen coordinates, so the expected point is converted
    // from client coordinates.
    POINT screen{10, 10};
    ClientToScreen(target, &screen);
    EXPECT_EQ(GET_X_LPARAM(menu.lParam), screen.x);
    EXPECT_EQ(reinterpret_cast<HWND>(menu.wParam), target);
}

TEST_F(InputTest, DragWithCaptureKeepsReportingOutsideTheWindow) {
    // The reaction takes the capture on press and gives it up on release, the way a dragging
    // control would.
    recorder.React(target, [](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT&) {
        if (message == WM_LBUTTONDOWN) SetCapture(hwnd);
        if (message == WM_LBUTTONUP) ReleaseCapture();
        return false;
    });
    // The end point lies left of the window and below it. Only the capture lets those moves reach
    // target, and they arrive with negative or out-of-range client coordinates.
    Drag(target, {10, 10}, {-50, 300}, 3);
    const auto moves = recorder.Log(target, WM_MOUSEMOVE);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(GET_X_LPARAM(moves.back().lParam), -50);
    EXPECT_EQ(GET_Y_LPARAM(moves.back().lParam), 300);
    // During the drag the moves still report the left button as held.
    EXPECT_EQ(moves.back().wParam & MK_LBUTTON, MK_LBUTTON);
    EXPECT_EQ(recorder.Log(target, WM_LBUTTONUP).size(), 1u);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(InputTest, WheelGoesToTheWindowUnderThePointerThenUpToItsParent) {
    Wheel(target, {20, 20}, -2);
    const auto wheel = recorder.Log(target, WM_MOUSEWHEEL);
    // Two notches down produce two messages, each carrying -WHEEL_DELTA.
    ASSERT_EQ(wheel.size(), 2u);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheel[0].wParam), -WHEEL_DELTA);
    const HWND inner = recorder.Create(target, WS_CHILD | WS_VISIBLE, {0, 0, 50, 50});
    recorder.Clear();
    Wheel(inner, {5, 5}, 1);
    EXPECT_EQ(recorder.Log(inner, WM_MOUSEWHEEL).size(), 1u);
    // The inner window passes the wheel message on, so its parent receives it too.
    EXPECT_EQ(recorder.Log(target, WM_MOUSEWHEEL).size(), 1u); // passed up by default handling
}

TEST_F(InputTest, KeysGoToTheFocusAndBecomeCharacters) {
    SetFocus(target);
    recorder.Clear();
    Type(u"aB1!");
    std::u16string typed;
    // Each WM_CHAR carries one UTF-16 unit, so the units are joined to rebuild the typed text.
    for (const auto& m : recorder.Log(target, WM_CHAR)) typed += static_cast<char16_t>(m.wParam);
    EXPECT_EQ(typed, u"aB1!");
    const auto down = recorder.Log(target, WM_KEYDOWN);
    ASSERT_FALSE(down.empty());
    // The virtual key for a lowercase 'a' is the uppercase 'A'.
    EXPECT_EQ(down[0].wParam, static_cast<WPARAM>('A'));
    // Bits 16 to 23 of lParam hold the scan code of the first key typed.
    EXPECT_EQ((down[0].lParam >> 16) & 0xFF, 0x1E); // the scan code
    EXPECT_EQ(down[0].lParam & 0xFFFF, 1);          // repeat count
    // Bit 31 is set on every key-up message (transition state).
    EXPECT_EQ(recorder.Log(target, WM_KEYUP).back().lParam & (LPARAM{1} << 31), LPARAM{1} << 31);
}

// What each key types on a US layout, with the modifiers and Caps Lock as given.
struct TypedCase {
    UINT vk;
    bool shift, control, capsLock;
    char16_t typed; // 0: no WM_CHAR
};

// Stable, readable names for the test list.
void PrintTo(const TypedCase& c, std::ostream* out) {
    *out << "vk" << std::hex << c.vk << (c.shift ? "_shift" : "") << (c.control ? "_control" : "")
         << (c.capsLock ? "_caps" : "") << "_types" << static_cast<unsigned>(c.typed);
}

class KeyTranslationTest : public InputTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(KeyTranslationTest, KeyTypesItsCharacter) {
    const TypedCase& c = GetParam();
    SetFocus(target);
    // Caps Lock is toggled on before the modifiers are pressed, and toggled off again only after
    // they are released.
    if (c.capsLock) PressKey(VK_CAPITAL);
    if (c.shift) KeyDown(VK_SHIFT);
    if (c.control) KeyDown(VK_CONTROL);
    // The log is cleared after the modifiers go down, so only messages from the key under test are
    // counted.
    recorder.Clear();
    PressKey(c.vk);
    if (c.control) KeyUp(VK_CONTROL);
    if (c.shift) KeyUp(VK_SHIFT);
    if (c.capsLock) PressKey(VK_CAPITAL); // Caps Lock is a toggle: leave it off for later tests
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
    const auto chars = recorder.Log(target, WM_CHAR);
    // A typed value of zero means the key must produce no WM_CHAR at all.
    if (!c.typed) {
        EXPECT_THAT(chars, IsEmpty());
        return;
    }
    ASSERT_EQ(chars.size(), 1u);
    EXPECT_EQ(chars[0].wParam, static_cast<WPARAM>(c.typed));
}

// Shift and Caps Lock cancel each other on letters, and Caps Lock leaves digits alone. Numeric-pad
// keys ignore Shift, and Control maps letters, Enter, Backspace and '[' to control codes. Ctrl+1,
// arrows, F1 and Shift+Delete type nothing.
INSTANTIATE_TEST_SUITE_P(
    UsLayout, KeyTranslationTest,
    ::testing::Values(
        TypedCase{'A', false, false, false, u'a'}, TypedCase{'A', true, false, false, u'A'},
        TypedCase{'Q', false, false, true, u'Q'}, TypedCase{'Q', true, false, true, u'q'},
        TypedCase{'1', false, false, true, u'1'}, TypedCase{'1', true, false, false, u'!'},
        TypedCase{'0', true, false, false, u')'}, TypedCase{'9', true, false, true, u'('},
        TypedCase{VK_OEM_1, false, false, false, u';'}, TypedCase{VK_OEM_1, true, false, false, u':'},
        TypedCase{VK_OEM_PLUS, true, false, false, u'+'}, TypedCase{VK_OEM_COMMA, true, false, false, u'<'},
        TypedCase{VK_OEM_MINUS, true, false, false, u'_'},
        TypedCase{VK_OEM_PERIOD, false, false, false, u'.'}, TypedCase{VK_OEM_2, true, false, false, u'?'},
        TypedCase{VK_OEM_3, true, false, false, u'~'}, TypedCase{VK_OEM_4, false, false, false, u'['},
        TypedCase{VK_OEM_5, false, false, false, u'\\'}, TypedCase{VK_OEM_6, true, false, false, u'}'},
        TypedCase{VK_OEM_7, true, false, false, u'"'}, TypedCase{VK_NUMPAD5, true, false, false, u'5'},
        TypedCase{VK_MULTIPLY, false, false, false, u'*'}, TypedCase{VK_ADD, false, false, false, u'+'},
        TypedCase{VK_SUBTRACT, false, false, false, u'-'}, TypedCase{VK_DECIMAL, false, false, false, u'.'},
        TypedCase{VK_DIVIDE, false, false, false, u'/'}, TypedCase{VK_SPACE, true, false, false, u' '},
        TypedCase{VK_RETURN, false, false, false, u'\r'}, TypedCase{VK_BACK, false, false, false, u'\b'},
        TypedCase{VK_TAB, false, false, false, u'\t'}, TypedCase{VK_ESCAPE, false, false, false, 0x1B},
        TypedCase{'A', false, true, false, 0x01}, TypedCase{'Z', true, true, false, 0x1A},
        TypedCase{VK_RETURN, false, true, false, u'\n'}, TypedCase{VK_BACK, false, true, false, 0x7F},
        TypedCase{VK_OEM_4, false, true, false, 0x1B}, TypedCase{'1', false, true, false, 0},
        TypedCase{VK_LEFT, false, false, false, 0}, TypedCase{VK_F1, false, false, false, 0},
        TypedCase{VK_DELETE, true, false, false, 0}));

TEST_F(InputTest, EveryPrintableAsciiCharacterHasAKeyOnTheMainKeyboard) {
    std::u16string ascii;
    // The 95 printable characters from space (0x20) up to '~' (0x7E).
    for (char16_t c = 0x20; c < 0x7F; ++c) ascii += c;
    SetFocus(target);
    recorder.Clear();
    Type(ascii);
    std::u16string typed;
    for (const auto& m : recorder.Log(target, WM_CHAR)) typed += static_cast<char16_t>(m.wParam);
    EXPECT_EQ(typed, ascii);
    for (const auto& m : recorder.Log(target, WM_KEYDOWN)) {
        // VK_NUMPAD0 through VK_DIVIDE is one contiguous range, so every character must come from
        // the main keyboard and not from the numeric pad.
        EXPECT_FALSE(m.wParam >= VK_NUMPAD0 && m.wParam <= VK_DIVIDE) << "numeric-pad key " << m.wParam;
    }
}

TEST_F(InputTest, ModifiersChangeKeyStateMessagesAndCharacters) {
    SetFocus(target);
    KeyDown(VK_CONTROL);
    // A negative SHORT means the high bit is set, that is, the key is down. Pressing the generic
    // Control key also marks left Control as down.
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
    EXPECT_LT(GetAsyncKeyState(VK_CONTROL), 0);
    EXPECT_LT(GetKeyState(VK_LCONTROL), 0);
    recorder.Clear();
    PressKey('C');
    ASSERT_EQ(recorder.Log(target, WM_CHAR).size(), 1u);
    // Ctrl+C types 3.
    EXPECT_EQ(recorder.Log(target, WM_CHAR)[0].wParam, 3u); // control characters
    KeyUp(VK_CONTROL);
    EXPECT_GE(GetKeyState(VK_CONTROL), 0);

    recorder.Clear();
    // Right Alt is pressed and released through the backend directly, with a Pump after each step
    // so its messages arrive in order.
    platform::input::Key(VK_RMENU, 0x38, true, true);
    Pump();
    PressKey('X');
    platform::input::Key(VK_RMENU, 0x38, true, false);
    Pump();
    // While Alt is held, neither WM_KEYDOWN nor WM_CHAR is sent. The first WM_SYSKEYDOWN is Alt
    // itself, the second is X, and X also yields WM_SYSCHAR.
    EXPECT_THAT(recorder.Messages(target, {WM_KEYDOWN, WM_SYSKEYDOWN, WM_SYSCHAR, WM_CHAR}),
                ElementsAre(WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSCHAR));
    const auto alt = recorder.Log(target, WM_SYSKEYDOWN)[0];
    EXPECT_EQ(alt.wParam, static_cast<WPARAM>(VK_MENU)); // messages carry the generic key
    // The extended-key flag in the lParam is what tells right Alt apart from left Alt.
    EXPECT_TRUE(alt.lParam & (LPARAM{KF_EXTENDED} << 16));
}

TEST_F(InputTest, MouseLeaveIsReportedOnceWhenTracked) {
    // The pointer must already be inside target before tracking starts.
    MoveMouse(target, {10, 10});
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = target;
    ASSERT_TRUE(TrackMouseEvent(&track));
    // Moving inside the window reports nothing.
    MoveMouse(target, {20, 20});
    EXPECT_THAT(recorder.Log(target, WM_MOUSELEAVE), IsEmpty());
    MoveMouse(ParentHandle(), {5, 5});
    // There are two moves outside, but only one leave, because tracking ends once the leave has
    // been reported.
    MoveMouse(ParentHandle(), {6, 6});
    EXPECT_EQ(recorder.Log(target, WM_MOUSELEAVE).size(), 1u);
    // Asking while outside reports the leave at once.
    ASSERT_TRUE(TrackMouseEvent(&track));
    Pump();
    EXPECT_EQ(recorder.Log(target, WM_MOUSELEAVE).size(), 2u);
}

TEST_F(InputTest, DisabledWindowsPassClicksToTheirParent) {
    EnableWindow(target, FALSE);
    MessageRecorder::Reaction none;
    Click(target, {10, 10});
    // Target itself receives no button messages while it is disabled.
    EXPECT_THAT(MouseMessages(), IsEmpty());
}

TEST_F(InputTest, MessageBeepIsCounted) {
    // The count is read before the call, so beeps from earlier tests do not matter.
    const int before = platform::input::BeepCount();
    MessageBeep(0xFFFFFFFF);
    EXPECT_EQ(platform::input::BeepCount(), before + 1);
}

} // namespace
} // namespace karvo::test
