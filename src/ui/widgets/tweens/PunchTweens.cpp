/*
 * Computes a dying sine for each axis and adds it to the start value.
 */
#include "ui/widgets/tweens/PunchTweens.h"

#include <cmath>
#include <numbers>

namespace hm {

float PunchCurve::punch(float amplitude, float factor) const {
    constexpr float kHalvings = 10;
    // The sine need not be 0 at the end, so both ends are fixed.
    if (factor == 0 || factor == 1) return 0;
    // With the defaults, factor 0.075 is a quarter period: about 0.59 of the amplitude.
    const float phase = (factor - m_fSpace) * 2 * std::numbers::pi_v<float> / m_fPeriod;
    return std::exp2(-kHalvings * factor) * amplitude * std::sin(phase);
}

Vec3 PunchCurve::Swing(Vec3 from, Vec3 to, float factor) {
    vecGap = to - from;
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        if (to[axis] > 0) vecAmplitude[axis] = punch(vecGap[axis], factor);
        if (to[axis] < 0) vecAmplitude[axis] = -punch(std::abs(vecGap[axis]), factor);
    }
    return from + vecAmplitude;
}

}  // namespace hm
