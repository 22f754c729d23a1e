#pragma once

#include "board/idle/IdleAnimationType.h"
#include "platform/scene/Component.h"

namespace hm {

class Animator;

// The base of every animated board object. Unless its kind is None or loops by itself, it starts still: its particles
// are stopped and its animator enters the state "NoMotion", if it has one. The scheduler then calls it in its turn.
//
// Templates: the Animator, which is optional, is on the same object; the trigger "SetIdle" plays one idle animation.
class AnimationObject : public Component {
public:
    void Start() override;
    // `prop` belongs to the scheduler and lives as long as the game scene.
    virtual void PlayIdleAnimation(IdleAnimationType /*type*/, AnimationProperty& /*prop*/) {}

    Ref<Animator> animator;
    IdleAnimationType aniType = IdleAnimationType::None;

protected:
    // The turn of a goal object: `numOfAni` idle triggers, staggered against the other objects of the turn.
    void PlayStaggeredIdle(AnimationProperty& prop);
    // The turn of a piece that loops: the idle trigger now and, unless the turn is a loop, "StopIdle" at its end.
    void PlayTimedIdle(const AnimationProperty& prop);
    virtual void SetTriggerIdleAnimation();
    void PlayParticles();
    static void StillParticles(GameObject& root);

private:
    Routine ProcessIdleAnimation(AnimationProperty* prop);
    Routine StopIdleAfter(float seconds);
};

}  // namespace hm
