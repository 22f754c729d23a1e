#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Replays the `TweenAnimation` on its object at a fixed interval.
class TweenLoopAnimation final : public Component {
public:
    explicit TweenLoopAnimation(float seconds = 0) : delay(seconds) {}

    float delay;

protected:
    void Start() override { StartRoutine(Replay()); }

private:
    Routine Replay();
};

/// Sizes the particle systems on and below its object to the screen's shape; on a 2:3 screen their scale is 1.
class UIEffectScaler final : public Component {
protected:
    void OnEnable() override;
};

}  // namespace hm
