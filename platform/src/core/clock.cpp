// The platform clock: monotonic real time, or a virtual time that only tests move.
#include "platform/clock.h"

#include "win/user.h"

#include <chrono>

namespace platform {
namespace {

struct ClockState {
    bool virtualTime = false;
    std::uint64_t virtualNow = 0;
    // Real time is reported relative to the first call so values stay small.
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

ClockState& Clock() {
    static ClockState state;
    return state;
}

// Virtual time starts well above zero so that "time of the last event" fields starting at 0 never
// look recent.
constexpr std::uint64_t kVirtualStart = 1'000'000;

} // namespace

std::uint64_t NowMs() {
    ClockState& clock = Clock();
    if (clock.virtualTime) return clock.virtualNow;
    const auto elapsed = std::chrono::steady_clock::now() - clock.start;
    return static_cast<std::uint64_t>(
               std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()) +
           kVirtualStart;
}

void UseVirtualClock() {
    ClockState& clock = Clock();
    if (clock.virtualTime) return;
    clock.virtualNow = NowMs();
    clock.virtualTime = true;
}

void UseRealClock() {
    ClockState& clock = Clock();
    if (!clock.virtualTime) return;
    // Real time continues from the virtual time reached, so due times stay ordered.
    const std::uint64_t reached = clock.virtualNow;
    clock.virtualTime = false;
    clock.start = std::chrono::steady_clock::now() - std::chrono::milliseconds(reached - kVirtualStart);
}

bool IsVirtualClock() {
    return Clock().virtualTime;
}

void AdvanceClock(std::uint64_t ms) {
    ClockState& clock = Clock();
    if (clock.virtualTime) clock.virtualNow += ms;
}

} // namespace platform

DWORD GetTickCount() {
    return static_cast<DWORD>(platform::NowMs());
}
std::uint64_t GetTickCount64() {
    return platform::NowMs();
}
