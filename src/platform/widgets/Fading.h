#pragma once

#include "platform/scene/Geometry.h"
#include "platform/scene/Time.h"

namespace hm {

/// A value that eases towards its target in unscaled time. It is worked out when it is read, so it never ticks.
template <class T>
class Fading {
public:
    explicit Fading(T value) : from_(value), to_(value) {}

    void FadeTo(T target, float seconds) {
        from_ = Value();
        to_ = target;
        seconds_ = seconds;
        end_ = Time::UnscaledNow() + seconds;
    }

    T Value() const {
        if (Time::UnscaledNow() >= end_) return to_;
        const float left = float(end_ - Time::UnscaledNow()) / seconds_;
        return Lerp(to_, from_, left * left);
    }

private:
    T from_, to_;
    float seconds_ = 0;
    double end_ = 0;
};

}  // namespace hm
