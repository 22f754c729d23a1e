#pragma once

#include <cstdint>

namespace hm {

/// The frame clock. Scaled time follows `SetScale`; unscaled time does not.
class Time {
public:
    static float Delta() { return clock_.delta; }
    static float UnscaledDelta() { return clock_.unscaledDelta; }

    /// Seconds of frames since the launch.
    static double Now() { return clock_.now; }
    static double UnscaledNow() { return clock_.unscaledNow; }

    /// Real seconds since the launch, stalls and pauses included.
    static double RealtimeSinceStartup() { return clock_.realtime; }
    static std::int64_t FrameCount() { return clock_.frame; }

    static float Scale() { return clock_.scale; }
    static void SetScale(float scale) { clock_.scale = scale; }

    static int TargetFrameRate() { return clock_.targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { clock_.targetFrameRate = framesPerSecond; }

private:
    friend class Application;

    struct Clock {
        float delta, unscaledDelta, scale;
        double now, unscaledNow, realtime;
        std::int64_t frame;
        int targetFrameRate;
    };
    static constexpr Clock kAtLaunch{.scale = 1, .targetFrameRate = 50};
    static inline Clock clock_ = kAtLaunch;
};

}  // namespace hm
