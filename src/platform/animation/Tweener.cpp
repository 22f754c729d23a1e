/*
 * Plays a value change over unscaled time. Update turns the time since the delay into a number of
 * passes, folds it by style into a factor, and Sample bends that by the curve before OnUpdate
 * writes it to the transform through Write.
 */
#include "platform/animation/Tweener.h"

#include <array>

#include "platform/scene/Time.h"

namespace hm {
namespace {

// By Tweener::Method. The kit names a bounce after the way a thing arrives or leaves.
constexpr std::array kCurves = {Ease::Linear,    Ease::InQuad,    Ease::OutQuad,
                                Ease::InOutSine, Ease::OutBounce, Ease::InBounce};

}  // namespace

// Leaves `method` and `delay` as an earlier use set them.
void Tweener::Restart(float seconds) {
    duration = seconds;
    style = Style::Once;
    onFinished = nullptr;
    elapsed_ = 0;
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    elapsed_ = 0;
    Sample(0, false);
}

void Tweener::Sample(float factor, bool isFinished) {
    OnUpdate(Eased(kCurves[std::size_t(method)], factor), isFinished);
}

void Tweener::Update() {
    elapsed_ += Time::UnscaledDelta();
    if (elapsed_ < delay) return;
    // A duration of zero counts as one full pass, so a Once tween ends on its first update after
    // the delay.
    const float passes = duration > 0 ? (elapsed_ - delay) / duration : 1;
    if (style == Style::Loop) return Sample(std::fmod(passes, 1.0f), false);
    // The factor climbs and falls: 0.5 passes give 0.5, 1 gives 1, and 1.5 give 0.5 again.
    if (style == Style::PingPong) return Sample(1 - std::abs(std::fmod(passes, 2.0f) - 1), false);

    Sample(passes, passes >= 1);
    if (passes < 1) return;
    // Disabling comes before the callback, so a callback that restarts this tweener leaves it
    // enabled.
    SetEnabled(false);
    onFinished();
}

Vec3 TweenPosition::Read() { return worldSpace ? transform().Position() : transform().LocalPosition(); }

void TweenPosition::Write(Vec3 value) {
    if (worldSpace) return transform().SetPosition(value);
    transform().SetLocalPosition(value);
}

Vec3 TweenScale::Read() { return transform().LocalScale(); }

void TweenScale::Write(Vec3 value) { transform().SetLocalScale(value); }

}  // namespace hm
