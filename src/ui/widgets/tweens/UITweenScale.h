#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace hm {

/// Pulses an object's scale whenever it is switched on: a few quick beats, then a pause.
class UITweenScale final : public Component {
public:
    Ref<GameObject> rect;
    float duration = 0.05f;  ///< Of each third of a beat.
    float delay = 1;         ///< The pause.
    int internalLoopCount = 2;
    bool loop = false;
    Vec3 scaleOrigin{1}, scaleDiff{0.1f};

protected:
    void OnEnable() override;
    void OnDisable() override { pulse_.Kill(); }

private:
    Tween pulse_;
};

/// Swells the object to twice its size and back.
void PunchScale(GameObject& object);

}  // namespace hm
