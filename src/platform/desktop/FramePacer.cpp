/*
 * Sleeps the calling thread until the next frame is due and measures the time between due moments.
 */
#include "platform/desktop/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace hm {

double FramePacer::Wait(int framesPerSecond) {
    using Clock = std::chrono::steady_clock;
    const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    const auto now = Clock::now();
    // The first call has no previous frame, so it returns one period without sleeping.
    if (previous_ == Clock::time_point()) previous_ = now - period;

    // At 50 frames per second, a call 5 ms after the last beat sleeps 15 ms; one 30 ms after it
    // does not sleep, and returns 0.03.
    const auto due = std::max(previous_ + period, now);
    std::this_thread::sleep_until(due);
    return std::chrono::duration<double>(due - std::exchange(previous_, due)).count();
}

}  // namespace hm
