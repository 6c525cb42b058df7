// The demo's optional message log (--log FILE): one line per message a screen chooses to report,
// written at once so that a test driving the demo from outside can read it after the demo ends.
#pragma once

#include "win/types.h"

#include <fstream>
#include <string>
#include <string_view>

namespace demo {

class DemoLog {
public:
    DemoLog() = default;
    // False when the file cannot be created.
    bool Open(const std::string& path);

    void Line(std::string_view text);
    // "WM_LBUTTONDOWN 10 20", "WM_CHAR a", "WM_KEYDOWN 0x41"...: the message's name and its
    // arguments in the form that reads best for that message.
    void Message(UINT message, WPARAM wParam, LPARAM lParam);

private:
    std::ofstream file_;
};

// The message's name ("WM_PAINT"), or its number in hexadecimal.
std::string MessageName(UINT message);
// The message with its arguments, as DemoLog::Message writes it.
std::string DescribeMessage(UINT message, WPARAM wParam, LPARAM lParam);

} // namespace demo
