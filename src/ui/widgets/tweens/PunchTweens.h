#pragma once

#include "platform/animation/Tweener.h"

namespace hm {

/// The shape that both punches share: a sine that dies away.
struct PunchCurve {
    float m_fPeriod = 0.3f;  ///< As a share of the tween.
    float m_fSpace = 0;      ///< The phase shift.
    Vec3 vecGap{0};
    Vec3 vecAmplitude{0};  ///< The present offset from the start value.

    float punch(float amplitude, float factor) const;
    /// An axis on which the target is 0 keeps the offset that it had.
    Vec3 Swing(Vec3 from, Vec3 to, float factor);
};

/// Swings the value of `Base` about `from`, first towards `to`, and ends on `from`.
template <class Base>
class TweenPunch final : public Base, public PunchCurve {
public:
    static TweenPunch& Begin(GameObject& go, float duration, Vec3 target) {
        TweenPunch& tween = Tweener::Begin<TweenPunch>(go, duration);
        tween.from = tween.Value();
        tween.to = target;
        tween.vecGap = target - tween.from;
        tween.vecAmplitude = Vec3(0);
        if (duration <= 0) {
            tween.Sample(1, true);
            tween.SetEnabled(false);
        }
        return tween;
    }

    Vec3 Value() { return this->Read(); }
    void SetValue(Vec3 value) { this->Write(value); }
    void SetCurrentValueToStart() { SetValue(this->from); }
    void SetCurrentValueToEnd() { SetValue(this->to); }

    void OnUpdate(float factor, bool) override { SetValue(Swing(this->from, this->to, factor)); }
};

using TweenPunchPosition = TweenPunch<TweenPosition>;
using TweenPunchScale = TweenPunch<TweenScale>;

}  // namespace hm
