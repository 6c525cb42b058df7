/*
 * Turns window messages into readable text and writes them to a log file, one line per message.
 * DemoLog::Message builds its text through DescribeMessage, which starts from MessageName and
 * appends the arguments decoded for that kind of message. Line writes and flushes each line, so
 * the file is complete up to the last message written. Every write is skipped while the file is
 * not open, and an unopened log does no formatting work.
 */
#include "demo_log.h"

#include "win/strings.h"
#include "win/windows.h"

#include <array>
#include <cstdio>
#include <utility>

namespace demo {
namespace {

// Searched linearly by MessageName; numbers not listed fall back to hexadecimal.
constexpr std::array<std::pair<UINT, const char*>, 40> kNames = {{
    {WM_CREATE, "WM_CREATE"},
    {WM_DESTROY, "WM_DESTROY"},
    {WM_MOVE, "WM_MOVE"},
    {WM_SIZE, "WM_SIZE"},
    {WM_ACTIVATE, "WM_ACTIVATE"},
    {WM_SETFOCUS, "WM_SETFOCUS"},
    {WM_KILLFOCUS, "WM_KILLFOCUS"},
    {WM_ENABLE, "WM_ENABLE"},
    {WM_PAINT, "WM_PAINT"},
    {WM_CLOSE, "WM_CLOSE"},
    {WM_ERASEBKGND, "WM_ERASEBKGND"},
    {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
    {WM_SETCURSOR, "WM_SETCURSOR"},
    {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"},
    {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
    {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
    {WM_NCCREATE, "WM_NCCREATE"},
    {WM_NCDESTROY, "WM_NCDESTROY"},
    {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
    {WM_NCHITTEST, "WM_NCHITTEST"},
    {WM_NCPAINT, "WM_NCPAINT"},
    {WM_KEYDOWN, "WM_KEYDOWN"},
    {WM_KEYUP, "WM_KEYUP"},
    {WM_CHAR, "WM_CHAR"},
    {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
    {WM_SYSKEYUP, "WM_SYSKEYUP"},
    {WM_SYSCHAR, "WM_SYSCHAR"},
    {WM_TIMER, "WM_TIMER"},
    {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
    {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
    {WM_LBUTTONUP, "WM_LBUTTONUP"},
    {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
    {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
    {WM_RBUTTONUP, "WM_RBUTTONUP"},
    {WM_RBUTTONDBLCLK, "WM_RBUTTONDBLCLK"},
    {WM_MBUTTONDOWN, "WM_MBUTTONDOWN"},
    {WM_MBUTTONUP, "WM_MBUTTONUP"},
    {WM_MOUSEWHEEL, "WM_MOUSEWHEEL"},
    {WM_MOUSEHWHEEL, "WM_MOUSEHWHEEL"},
    {WM_MOUSELEAVE, "WM_MOUSELEAVE"},
}};

// 24 bytes hold "0x", up to 16 hex digits of a 64-bit value and the terminator.
std::string Hex(std::uintptr_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
    return text;
}

// Covers mouse move through the button messages in the platform's numbering, all of which carry
// client x and y in lParam.
bool IsClientMouseMessage(UINT message) {
    return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK;
}

} // namespace

bool DemoLog::Open(const std::string& path) {
    // Truncates an existing file, so each run starts with an empty log.
    file_.open(path, std::ios::out | std::ios::trunc);
    return file_.is_open();
}

void DemoLog::Line(std::string_view text) {
    if (!file_.is_open()) return;
    file_ << text << '\n';
    // Flushing after every line lets another process read the log while the demo runs or right
    // after it ends.
    file_.flush();
}

void DemoLog::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    // Checking here avoids building the description when nothing will be written.
    if (file_.is_open()) Line(DescribeMessage(message, wParam, lParam));
}

std::string MessageName(UINT message) {
    for (const auto& [value, name] : kNames)
        if (value == message) return name;
    return Hex(message);
}

std::string DescribeMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    std::string text = MessageName(message);
    // Each argument gets a leading space, e.g. WM_LBUTTONDOWN at (10, 20) becomes "WM_LBUTTONDOWN
    // 10 20".
    const auto number = [](int value) { return " " + std::to_string(value); };
    if (IsClientMouseMessage(message)) {
        // The coordinates are signed, so positions left of or above the window print as negative
        // numbers.
        text += number(GET_X_LPARAM(lParam)) + number(GET_Y_LPARAM(lParam));
    } else if (message == WM_MOUSEWHEEL || message == WM_MOUSEHWHEEL) {
        // Wheel messages print the signed delta first, then the pointer position held in lParam.
        text += number(GET_WHEEL_DELTA_WPARAM(wParam)) + number(GET_X_LPARAM(lParam)) +
                number(GET_Y_LPARAM(lParam));
    } else if (message == WM_CHAR || message == WM_SYSCHAR) {
        const char16_t unit = static_cast<char16_t>(wParam);
        // Units above space are written as UTF-8 text; space and control characters, such as the
        // one Enter produces, print as hexadecimal.
        text += unit > u' ' ? " " + platform::ToUtf8(std::u16string_view(&unit, 1)) : " " + Hex(wParam);
    } else if (message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN ||
               message == WM_SYSKEYUP) {
        // The high word of lParam holds the key flags: its low byte is the scan code and
        // KF_EXTENDED marks an extended key.
        const WORD flags = HIWORD(static_cast<std::uintptr_t>(lParam));
        text += " " + Hex(wParam) + " scan " + Hex(LOBYTE(flags));
        if (flags & KF_EXTENDED) text += " extended";
    } else if (message == WM_SIZE) {
        // WM_SIZE packs the new client width in the low word of lParam and the height in the high
        // word.
        text += number(LOWORD(static_cast<std::uintptr_t>(lParam))) +
                number(HIWORD(static_cast<std::uintptr_t>(lParam)));
    }
    return text;
}

} // namespace demo
