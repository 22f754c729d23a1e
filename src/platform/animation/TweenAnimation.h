#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace hm {

// A tween that belongs to an object's template. It plays when the object starts, and again on request.
//
//     arrow.Add<TweenAnimation>([](GameObject& o) { return Tweens::LocalMoveY(o, -6, 0.4f).SetLoops(4, LoopType::Yoyo);
//     });
class TweenAnimation : public Component {
public:
    using Recipe = std::function<Tween(GameObject&)>;

    explicit TweenAnimation(Recipe recipe) : recipe_(std::move(recipe)) {}

    // Puts the object back where it stood at the first play, and plays from there.
    void Restart();

    bool autoPlay = true;

    void Start() override;

private:
    Recipe recipe_;
    Tween tween_;
    bool played_ = false;
    Vec3 position_{0}, scale_{1}, angles_{0};
};

}  // namespace hm
