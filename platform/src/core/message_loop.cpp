// Sending, posting and retrieving messages; WM_PAINT and WM_TIMER generation; timers.
#include "core/window_manager.h"
#include "platform/clock.h"
#include "win/keys.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace platform::core;

namespace {

// A null filter matches everything. The value -1 matches only thread messages, those with a null
// hwnd. Any other filter matches that window and its descendants.
bool MatchesWindow(HWND filter, HWND hwnd) {
    if (!filter) return true;
    if (filter == reinterpret_cast<HWND>(-1)) return hwnd == nullptr;
    return hwnd == filter || IsChild(filter, hwnd);
}

// A range of 0 to 0 means there is no range filter.
bool MatchesRange(UINT message, UINT min, UINT max) {
    if (min == 0 && max == 0) return true;
    return message >= min && message <= max;
}

MSG Stamp(MSG msg) {
    msg.time = static_cast<DWORD>(platform::NowMs());
    msg.pt = State().cursorPos;
    return msg;
}

bool TakeFrom(std::deque<MSG>& queue, HWND filter, UINT min, UINT max, bool remove, MSG& out) {
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (!MatchesWindow(filter, it->hwnd) || !MatchesRange(it->message, min, max)) continue;
        out = *it;
        if (remove) queue.erase(it);
        return true;
    }
    return false;
}

// Order of priority: posted messages, converted input, WM_QUIT, WM_PAINT, then WM_TIMER. WM_QUIT
// comes only when no range filter is set. WM_PAINT is never removed here; FindWindowToPaint
// decides afresh on each call.
bool Retrieve(MSG& out, HWND filter, UINT min, UINT max, bool remove) {
    WindowManager& state = State();
    if (TakeFrom(state.posted, filter, min, max, remove, out)) return true;
    if (ProcessInput(filter, min, max, remove, out)) return true;
    if (state.quitPosted && (min == 0 && max == 0)) {
        out = Stamp(MSG{nullptr, WM_QUIT, static_cast<WPARAM>(state.quitCode), 0});
        if (remove) state.quitPosted = false;
        return true;
    }
    if (MatchesRange(WM_PAINT, min, max)) {
        // The thread-message filter -1 is passed on as null.
        if (HWND hwnd = FindWindowToPaint(filter == reinterpret_cast<HWND>(-1) ? nullptr : filter)) {
            out = Stamp(MSG{hwnd, WM_PAINT, 0, 0});
            return true;
        }
    }
    if (MatchesRange(WM_TIMER, min, max) && TakeDueTimer(filter, remove, out)) return true;
    return false;
}

bool Peek(MSG& out, HWND filter, UINT min, UINT max, bool remove) {
    DispatchScope scope;
    // Retrieval is tried again after CheckHover, so a due hover message comes back in the same
    // call. FlushPresent runs only when both attempts find nothing.
    if (Retrieve(out, filter, min, max, remove)) {
        // Updated only on removal, and read by GetMessageTime and GetMessagePos.
        if (remove) State().lastMessage = out;
        return true;
    }
    CheckHover();
    if (Retrieve(out, filter, min, max, remove)) {
        if (remove) State().lastMessage = out;
        return true;
    }
    FlushPresent();
    return false;
}

// How long the loop may sleep before a timer or a hover check is due; -1 for no limit.
int WaitLimit() {
    WindowManager& state = State();
    std::optional<std::uint64_t> due = platform::NextTimerDue();
    if (state.hoverTracked && (!due || state.hoverDue < *due)) due = state.hoverDue;
    if (!due) return -1;
    const std::uint64_t now = platform::NowMs();
    // Capped at 2^30 ms so the cast to int cannot overflow. For example, a due time of 1500 with
    // now at 1200 gives 300.
    return *due <= now ? 0 : static_cast<int>(std::min<std::uint64_t>(*due - now, 1u << 30));
}

void WaitForWork() {
    const int limit = WaitLimit();
    // With a virtual clock, the clock jumps ahead by the limit instead of sleeping. With nothing
    // due, no event could ever arrive, so the process aborts.
    if (platform::IsVirtualClock()) {
        // Waiting in virtual time means time passes until the next due event.
        if (limit < 0) {
            std::fprintf(stderr,
                         "message loop waits for input that never comes (virtual clock, nothing queued)\n");
            std::abort();
        }
        platform::AdvanceClock(static_cast<std::uint64_t>(limit));
        return;
    }
    platform::GetBackend().WaitForEvents(limit);
}

} // namespace

namespace platform::core {

// Picks the earliest due timer that matches the filter. Removing it reschedules from now, not from
// the old due time: with a period of 100, due at 1000 and taken at 1250, it is next due at 1350,
// so a late timer never fires repeatedly to catch up.
bool TakeDueTimer(HWND filter, bool remove, MSG& out) {
    WindowManager& state = State();
    const std::uint64_t now = platform::NowMs();
    Timer* best = nullptr;
    for (Timer& t : state.timers)
        if (t.due <= now && MatchesWindow(filter, t.hwnd) && (!best || t.due < best->due)) best = &t;
    if (!best) return false;
    // The proc pointer travels in lParam, and DispatchMessageW checks it against the live timers.
    out = Stamp(MSG{best->hwnd, WM_TIMER, best->id, reinterpret_cast<LPARAM>(best->proc)});
    if (remove) best->due = now + best->period;
    return true;
}

void KillWindowTimers(HWND hwnd) {
    std::erase_if(State().timers, [hwnd](const Timer& t) { return t.hwnd == hwnd; });
}

} // namespace platform::core

std::optional<std::uint64_t> platform::NextTimerDue() {
    std::optional<std::uint64_t> due;
    for (const Timer& t : State().timers)
        if (!due || t.due < *due) due = t.due;
    return due;
}

LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return Send(hwnd, message, wParam, lParam);
}

BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null hwnd is allowed and posts a thread message.
    if (hwnd && !Find(hwnd)) return FALSE;
    State().posted.push_back(Stamp(MSG{hwnd, message, wParam, lParam}));
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    WindowManager& state = State();
    state.quitPosted = true;
    state.quitCode = exitCode;
}

BOOL PeekMessageW(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    if (hwnd && hwnd != reinterpret_cast<HWND>(-1) && !Find(hwnd)) return FALSE;
    MSG found;
    if (!Peek(found, hwnd, filterMin, filterMax, removeFlags & PM_REMOVE)) return FALSE;
    if (msg) *msg = found;
    return TRUE;
}

BOOL GetMessageW(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    // Returns -1 for a null msg or a filter window that no longer exists, and FALSE when the
    // message is WM_QUIT.
    if (!msg) return -1;
    for (;;) {
        if (hwnd && hwnd != reinterpret_cast<HWND>(-1) && !Find(hwnd)) return -1;
        if (Peek(*msg, hwnd, filterMin, filterMax, true)) return msg->message == WM_QUIT ? FALSE : TRUE;
        WaitForWork();
    }
}

BOOL WaitMessage() {
    MSG msg;
    // Returns after one wait, even when it woke without a message.
    if (!Peek(msg, nullptr, 0, 0, false)) WaitForWork();
    return TRUE;
}

LRESULT DispatchMessageW(const MSG* msg) {
    if (!msg) return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        // Only a proc registered with a live timer runs; a forged lParam is ignored.
        for (const Timer& t : State().timers) {
            if (t.hwnd == msg->hwnd && t.id == msg->wParam &&
                reinterpret_cast<LPARAM>(t.proc) == msg->lParam) {
                const TIMERPROC proc = t.proc;
                DispatchScope scope;
                proc(msg->hwnd, WM_TIMER, msg->wParam, static_cast<DWORD>(platform::NowMs()));
                return 0;
            }
        }
        return 0;
    }
    // Thread messages, which have a null hwnd, are not dispatched.
    if (!msg->hwnd) return 0;
    return Send(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LONG GetMessageTime() {
    return static_cast<LONG>(State().lastMessage.time);
}

DWORD GetMessagePos() {
    const POINT pt = State().lastMessage.pt;
    return MAKELONG(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y));
}

BOOL InSendMessage() {
    return FALSE;
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
    WindowManager& state = State();
    if (hwnd && !Find(hwnd)) return 0;
    // The platform never runs timers faster than every 10 ms.
    const UINT period = std::max<UINT>(elapseMs, 10);
    // Thread timers ignore the caller's id and take the next counter value that no thread timer
    // uses.
    if (!hwnd) {
        do {
            id = ++state.nextThreadTimerId;
        } while (std::any_of(state.timers.begin(), state.timers.end(),
                             [id](const Timer& t) { return !t.hwnd && t.id == id; }));
    }
    const std::uint64_t due = platform::NowMs() + period;
    // The same hwnd and id update the existing timer, restarting its due time with the new period
    // and proc.
    for (Timer& t : state.timers) {
        if (t.hwnd == hwnd && t.id == id) {
            t.period = period;
            t.proc = proc;
            t.due = due;
            return hwnd ? (id ? id : 1) : id;
        }
    }
    state.timers.push_back({hwnd, id, period, proc, due});
    return hwnd ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    auto& timers = State().timers;
    const auto it = std::find_if(timers.begin(), timers.end(),
                                 [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    // Returns FALSE when no timer has this hwnd and id.
    if (it == timers.end()) return FALSE;
    timers.erase(it);
    return TRUE;
}
