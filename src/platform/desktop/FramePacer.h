#pragma once

#include <chrono>

namespace hm {

/// Keeps frames to an even beat. A late frame starts the beat anew: no burst of frames follows to catch up.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the previous one.
    double Wait(int framesPerSecond);

private:
    std::chrono::steady_clock::time_point previous_;
};

}  // namespace hm
