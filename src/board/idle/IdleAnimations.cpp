/*
 * Idle behaviour for furniture that needs more than the shared particle playback or the plain
 * trigger.
 */
#include "board/idle/IdleAnimations.h"

#include "platform/animation/Animator.h"
#include "platform/animation/TweenAnimation.h"

namespace hm {

void AnimationMilk::Start() {
    AnimationObject::Start();
    // This object is linked by reference and is stilled even when the base Start returns early for
    // a looping kind.
    if (milk) StillParticles(*milk);
}

void AnimationBringdownMarker::PlayIdleAnimation(IdleAnimationType, AnimationProperty&) {
    for (TweenAnimation* tween : gameObject().GetAllInChildren<TweenAnimation>()) tween->Restart();
}

// The state is tested at the moment of firing, so a staggered play is judged after its wait.
void AnimationGingermanUnderTile::SetTriggerIdleAnimation() {
    if (animator && !animator->IsInState("Rotation_90")) AnimationObject::SetTriggerIdleAnimation();
}

}  // namespace hm
