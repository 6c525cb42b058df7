// A window class whose windows log every message they get, so tests can compare message orders,
// and run an optional per-window reaction (to destroy itself mid-message, for example).
#pragma once

#include "win/windows.h"

#include <functional>
#include <vector>

namespace karvo::test {

struct LoggedMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();

    HWND Create(HWND parent, DWORD style, RECT rect, UINT id = 0, DWORD exStyle = 0);

    // Messages of `hwnd` (all windows for null) among `interesting` (all for empty), in order.
    std::vector<UINT> Messages(HWND hwnd, const std::vector<UINT>& interesting = {}) const;
    std::vector<LoggedMessage> Log(HWND hwnd, UINT message) const;
    const std::vector<LoggedMessage>& All() const { return log_; }
    void Clear() { log_.clear(); }

    // Runs for every message of `hwnd`; returning true ends processing with `result`.
    using Reaction = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT& result)>;
    void React(HWND hwnd, Reaction reaction);

    static constexpr const WCHAR* kClassName = u"KarvoMessageRecorder";

private:
    static LRESULT Procedure(HWND, UINT, WPARAM, LPARAM);
    std::vector<LoggedMessage> log_;
    std::vector<std::pair<HWND, Reaction>> reactions_;
};

} // namespace karvo::test
