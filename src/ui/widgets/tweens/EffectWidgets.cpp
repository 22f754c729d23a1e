/*
 * Replays a tween after each delay, and scales particle systems to the screen's shape when
 * enabled.
 */
#include "ui/widgets/tweens/EffectWidgets.h"

#include <algorithm>

#include "platform/animation/TweenAnimation.h"
#include "platform/render/Screen.h"
#include "platform/render/effects/ParticleSystem.h"

namespace hm {

Routine TweenLoopAnimation::Replay() {
    const Ref<TweenAnimation> animation = Get<TweenAnimation>();
    while (animation) {
        co_await Seconds(delay);
        // Checked again, since the animation may have gone during the wait.
        if (animation) animation->Restart();
    }
}

void UIEffectScaler::OnEnable() {
    constexpr Vec2 kReference{640, 960};
    // Sorting the sides makes orientation irrelevant: 1080 by 1920 gives 1080 * 960 / (1920 *
    // 640), about 0.84.
    const auto [shorter, longer] = std::minmax({Screen::Width(), Screen::Height()});
    const float scale = shorter * kReference.y / (longer * kReference.x);
    for (ParticleSystem* system : gameObject().GetAllInChildren<ParticleSystem>())
        system->transform().SetLocalScale(scale);
}

}  // namespace hm
