/*
 * Plays a recipe's tween from a pose that is recorded once, at the first play, so that replays cut
 * short midway don't shift the object.
 */
#include "platform/animation/TweenAnimation.h"

namespace hm {

void TweenAnimation::Start() {
    // An earlier call to Restart has already played it, so starting doesn't play it twice.
    if (autoPlay && !played_) Restart();
}

void TweenAnimation::Restart() {
    if (!std::exchange(played_, true)) {
        position_ = transform().LocalPosition();
        scale_ = transform().LocalScale();
        angles_ = transform().LocalEulerAngles();
    }
    tween_.Kill();
    transform().SetLocalPosition(position_);
    transform().SetLocalScale(scale_);
    transform().SetLocalEulerAngles(angles_);
    tween_ = recipe_(gameObject());
}

}  // namespace hm
