/*
 * Implements the recording window class. The constructor makes the new recorder the one that the
 * shared window procedure reports to, and registers the class only if it is not registered yet.
 * The procedure appends each message to that recorder's log, then offers it to the reactions
 * registered for the receiving window, and falls back to DefWindowProcW. Messages and Log only
 * filter the log afterwards. Because the procedure reaches a recorder only through the file-level
 * pointer, only the most recently constructed recorder logs, and once any recorder is destroyed,
 * windows of the class get default handling.
 */
#include "message_recorder.h"

#include <algorithm>

namespace karvo::test {
namespace {
// Set by the constructor and cleared by the destructor; Procedure does nothing but default
// handling while it is null.
MessageRecorder* active = nullptr;
}

MessageRecorder::MessageRecorder() {
    active = this;
    WNDCLASSW wc;
    // Class registration is process-wide, so later recorders reuse the existing class and its
    // procedure instead of registering it again.
    if (!GetClassInfoW(nullptr, kClassName, &wc)) {
        wc = WNDCLASSW{};
        // Without CS_DBLCLKS, a second click would arrive as another button-down, never as a
        // double-click message.
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = &MessageRecorder::Procedure;
        wc.lpszClassName = kClassName;
        RegisterClassW(&wc);
    }
}

MessageRecorder::~MessageRecorder() {
    active = nullptr;
}

HWND MessageRecorder::Create(HWND parent, DWORD style, RECT r, UINT id, DWORD exStyle) {
    return CreateWindowExW(exStyle, kClassName, u"recorder", style, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                           nullptr, nullptr);
}

std::vector<UINT> MessageRecorder::Messages(HWND hwnd, const std::vector<UINT>& interesting) const {
    std::vector<UINT> out;
    for (const LoggedMessage& m : log_) {
        // A null hwnd matches every window; an empty interesting list matches every message.
        if (hwnd && m.hwnd != hwnd) continue;
        if (!interesting.empty() &&
            std::find(interesting.begin(), interesting.end(), m.message) == interesting.end())
            continue;
        out.push_back(m.message);
    }
    return out;
}

// Unlike Messages, this keeps the full record of each match, parameters included, so tests can
// check wParam and lParam.
std::vector<LoggedMessage> MessageRecorder::Log(HWND hwnd, UINT message) const {
    std::vector<LoggedMessage> out;
    for (const LoggedMessage& m : log_)
        if ((!hwnd || m.hwnd == hwnd) && m.message == message) out.push_back(m);
    return out;
}

// Reactions are kept in order of registration, and several may target one window; Procedure tries
// them in that order.
void MessageRecorder::React(HWND hwnd, Reaction reaction) {
    reactions_.emplace_back(hwnd, std::move(reaction));
}

LRESULT MessageRecorder::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (active) {
        active->log_.push_back({hwnd, message, wParam, lParam});
        // Reactions may add reactions or end the recorder's windows: work on a copy.
        for (std::size_t i = 0; active && i < active->reactions_.size(); ++i) {
            // Reactions registered for other windows are skipped; the index loop also re-reads
            // size and active on every pass.
            if (active->reactions_[i].first != hwnd) continue;
            // Copied before the call, so the callable stays valid even if the reaction appends to
            // reactions_ and the vector reallocates.
            const Reaction reaction = active->reactions_[i].second;
            LRESULT result = 0;
            // The first reaction that returns true ends handling with its result; a reaction that
            // returns false lets later reactions and DefWindowProcW run.
            if (reaction && reaction(hwnd, message, wParam, lParam, result)) return result;
        }
    }
    // Also reached when no recorder is active, so windows of the class keep default behaviour.
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace karvo::test
