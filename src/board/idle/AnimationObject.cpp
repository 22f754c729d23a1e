/*
 * Holds a board object still until its turn, then fires its idle trigger at once, after a
 * staggered wait, or with a timed stop. Start fetches the animator; staggered and timed turns do
 * nothing without it. Objects in a staggered turn share one AnimationProperty, whose counter
 * spaces them out.
 */
#include "board/idle/AnimationObject.h"

#include "board/idle/AnimationController.h"
#include "frame/Utils.h"
#include "platform/animation/Animator.h"
#include "platform/render/effects/ParticleSystem.h"

namespace hm {

void AnimationObject::Start() {
    animator = Get<Animator>();
    if (aniType == IdleAnimationType::None || AnimationController::Instance().IsRegistedLoopAnimation(aniType)) return;
    if (animator && animator->HasState(AnimationController::NoAnimationName)) {
        animator->Play(AnimationController::NoAnimationName);
    }
    StillParticles(gameObject());
}

void AnimationObject::StillParticles(GameObject& root) {
    root.ForEachInChildren<ParticleSystem>(true, [](ParticleSystem& particles) {
        particles.playOnAwake = false;
        particles.emitter.loop = false;
        particles.Clear();
    });
}

void AnimationObject::PlayParticles() { Utils::PlayChildrenParticleSystem(gameObject()); }

void AnimationObject::SetTriggerIdleAnimation() {
    if (animator) animator->SetTrigger(AnimationController::IdleAnimationName);
}

void AnimationObject::PlayStaggeredIdle(AnimationProperty& prop) {
    if (!animator) return;
    // A turn of all objects fires together and once, without using numOfAni or aniCount.
    if (prop.numOfAniObj == AnimationProperty::kAllObjects) return SetTriggerIdleAnimation();
    StartRoutine(ProcessIdleAnimation(&prop));
}

Routine AnimationObject::ProcessIdleAnimation(AnimationProperty* prop) {
    const Ref<AnimationController> propOwner = AnimationController::Instance();
    // The controller owns prop and may go away during a wait, so its reference is tested before
    // prop is read again.
    for (int play = 0; propOwner && play < prop->numOfAni; ++play) {
        ++prop->aniCount;
        // Counting from 0, three objects with one play each wait 0.1, 0.2 and 0.3 seconds. A
        // further play waits from the end of the one before, with a higher count.
        co_await Seconds(AnimationController::AnimationTerm * static_cast<float>(prop->aniCount));
        SetTriggerIdleAnimation();
    }
}

void AnimationObject::PlayTimedIdle(const AnimationProperty& prop) {
    if (!animator) return;
    SetTriggerIdleAnimation();
    // The time is passed by value, so the routine does not need prop after its wait.
    if (!prop.isLoop) StartRoutine(StopIdleAfter(prop.time));
}

Routine AnimationObject::StopIdleAfter(float seconds) {
    co_await Seconds(seconds);
    animator->SetTrigger(AnimationController::IdleStopAnimationName);
}

}  // namespace hm
