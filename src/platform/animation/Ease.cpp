/*
 * Turns linear progress into eased progress with closed formulas that keep no state. Eased pins
 * both ends first and then picks a curve; the out and in-out forms are mostly mirrored from the in
 * forms, as 1 - f(1 - t).
 */
#include "platform/animation/Ease.h"

#include <cmath>

#include "platform/scene/Geometry.h"

namespace hm {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// Multiplies exponent - 1 times, so the exponent must be at least 1.
float Power(float t, int exponent) {
    float result = t;
    while (--exponent > 0) result *= t;
    return result;
}

float OutPower(float t, int exponent) { return 1 - Power(1 - t, exponent); }

float InOutPower(float t, int exponent) {
    // Both halves give 0.5 at the middle, so the curve has no jump there.
    return t < 0.5f ? Power(2 * t, exponent) / 2 : 1 - Power(2 - 2 * t, exponent) / 2;
}

// Dips below 0 before it rises: about -0.088 at t = 0.5. Mirrored, OutBack therefore reaches about
// 1.088.
float InBack(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

// A fall and three hops, each half as long as the one before.
float OutBounce(float t) {
    constexpr float kSpan = 2.75f;
    // A parabola whose lowest value, 1 - height, lies at `apex`. Each height is the square of half
    // the hop's width, so neighbouring hops meet at 1: for the second, 0.5 * 0.5 = 0.25.
    const auto hop = [x = t * kSpan](float apex, float height) { return (x - apex) * (x - apex) + 1 - height; };
    if (t < 1 / kSpan) return hop(0, 1);
    if (t < 2 / kSpan) return hop(1.5f, 1 / 4.f);
    if (t < 2.5f / kSpan) return hop(2.25f, 1 / 16.f);
    return hop(2.625f, 1 / 64.f);
}

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    // Step needs this for its jump, and OutElastic for its exact end, as its formula gives about
    // 1.0005 at 1.
    if (progress >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return progress;
        case Ease::Step: return 0;
        case Ease::InQuad: return Power(progress, 2);
        case Ease::OutQuad: return OutPower(progress, 2);
        case Ease::InOutQuad: return InOutPower(progress, 2);
        case Ease::InCubic: return Power(progress, 3);
        case Ease::OutCubic: return OutPower(progress, 3);
        case Ease::InOutCubic: return InOutPower(progress, 3);
        case Ease::OutQuart: return OutPower(progress, 4);
        case Ease::InOutSine: return (1 - std::cos(kPi * progress)) / 2;
        case Ease::OutCirc: return std::sqrt(OutPower(progress, 2));
        case Ease::InBack: return InBack(progress);
        case Ease::OutBack: return 1 - InBack(1 - progress);
        case Ease::InBounce: return 1 - OutBounce(1 - progress);
        case Ease::OutBounce: return OutBounce(progress);
        case Ease::OutElastic: return 1 - std::exp2(-10 * progress) * std::cos(2 * kPi * progress / kElasticPeriod);
    }
    return progress;
}

}  // namespace hm
