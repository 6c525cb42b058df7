// The fixture every window test starts from: the headless backend on a virtual screen, the virtual
// clock, a visible, active test parent window, and input helpers that work at client coordinates of
// a window and pump the message loop until it is idle.
#pragma once

#include "platform/input.h"
#include "support/test_parent_window.h"
#include "win/windows.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

namespace karvo::test {

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TestParentWindow& Parent() { return *parent_; }
    HWND ParentHandle() const { return parent_->Handle(); }

    // Dispatches messages (with TranslateMessage) until nothing is queued and nothing needs paint.
    void Pump();
    // Moves virtual time forward by `ms`, firing each timer as it falls due, pumping in between.
    void Advance(UINT ms);

    // Mouse at client coordinates of `hwnd`; each helper pumps afterwards.
    void MoveMouse(HWND hwnd, POINT client);
    void Click(HWND hwnd, POINT client, platform::input::Button button = platform::input::Button::Left);
    void DoubleClick(HWND hwnd, POINT client, platform::input::Button button = platform::input::Button::Left);
    void ButtonDown(HWND hwnd, POINT client, platform::input::Button button = platform::input::Button::Left);
    void ButtonUp(HWND hwnd, POINT client, platform::input::Button button = platform::input::Button::Left);
    // Presses at `from`, moves in `steps` steps to `to` and releases there.
    void Drag(HWND hwnd, POINT from, POINT to, int steps = 4);
    // `steps` wheel notches (positive: away from the user) with the pointer at `client`.
    void Wheel(HWND hwnd, POINT client, int steps, bool horizontal = false);

    // Keys go to the focus window, as from a keyboard.
    void KeyDown(UINT virtualKey);
    void KeyUp(UINT virtualKey);
    void PressKey(UINT virtualKey); // down and up
    // Types text on a US layout: each character as its key press (with Shift where needed), which
    // TranslateMessage turns into WM_CHAR.
    void Type(std::u16string_view text);

    // Saves a picture of the window (or of the screen for null) as <build>/test-output/<test>/<name>.png
    // and returns the path.
    std::string Screenshot(HWND hwnd, const std::string& name);

private:
    std::unique_ptr<TestParentWindow> parent_;
};

} // namespace karvo::test
