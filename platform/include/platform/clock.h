// Every delay of the platform (timers, double-click time, tooltips and the library's own delays)
// runs on this clock: the real monotonic clock in applications, a virtual one that tests advance
// explicitly, so a test of a 500 ms delay takes no real time and is exact.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// Milliseconds since an arbitrary start.
std::uint64_t NowMs();

// Switches to virtual time, starting at a fixed value; timers keep their due times.
void UseVirtualClock();
void UseRealClock();
bool IsVirtualClock();
// Moves virtual time forward (no effect on the real clock). Due timers fire from the message loop.
void AdvanceClock(std::uint64_t ms);

// Clock time at which the next window timer is due, if any timer runs.
std::optional<std::uint64_t> NextTimerDue();

} // namespace platform
