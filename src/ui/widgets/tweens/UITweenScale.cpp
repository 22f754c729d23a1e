/*
 * Builds scale pulses as one sequence, and a single swell for any object.
 */
#include "ui/widgets/tweens/UITweenScale.h"

namespace hm {

void UITweenScale::OnEnable() {
    pulse_ = Tweens::Sequence(*rect);
    for (int beat = 0; beat < internalLoopCount; ++beat) {
        for (const Vec3& scale : {scaleOrigin + scaleDiff, scaleOrigin - scaleDiff, scaleOrigin}) {
            pulse_.Append(Tweens::Scale(*rect, scale, duration));
        }
        // By default a beat takes 0.15 + 0.125 seconds, so a round is 0.55 + 1.
        pulse_.AppendInterval(2.5f * duration);
    }
    pulse_.AppendInterval(delay);
    if (loop) pulse_.SetLoops(Tween::kForever);
}

void PunchScale(GameObject& object) {
    constexpr float kSeconds = 0.2f;
    // Ends at scale 1, whatever the scale was before.
    Tweens::Sequence(object).Append(Tweens::Scale(object, 2, kSeconds)).Append(Tweens::Scale(object, 1, kSeconds));
}

}  // namespace hm
