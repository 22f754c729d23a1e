#pragma once

#include "board/idle/AnimationObject.h"

namespace hm {

// Board furniture that plays the particle systems below it in its turn.
template <IdleAnimationType Kind>
class ParticleIdleAnimation : public AnimationObject {
public:
    ParticleIdleAnimation() { aniType = Kind; }
    void PlayIdleAnimation(IdleAnimationType, AnimationProperty&) override { PlayParticles(); }
};

class AnimationBoardLine : public ParticleIdleAnimation<IdleAnimationType::BoardLine> {};
class AnimationRailPortal : public ParticleIdleAnimation<IdleAnimationType::RailPortal> {};

class AnimationMilk : public ParticleIdleAnimation<IdleAnimationType::MIlk> {
public:
    void Start() override;

    Ref<GameObject> milk;
};

// A bring-down marker, which restarts the TweenAnimations below it in its turn.
//
// Templates "BringDownStartInfo" and "BringDownEndInfo" are drawn for a downward fall, 48 above and below the centre of
// their cell.
class AnimationBringdownMarker : public AnimationObject {
public:
    AnimationBringdownMarker() { aniType = IdleAnimationType::BringdownEntryExit; }
    void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;
};

class AnimationBringdownEntry : public AnimationBringdownMarker {};
class AnimationBringdownExit : public AnimationBringdownMarker {};

// A buried figure. It does not wave while its animator is in the state "Rotation_90".
class AnimationGingermanUnderTile : public AnimationObject {
public:
    AnimationGingermanUnderTile() { aniType = IdleAnimationType::GingermanUnderTile; }
    void PlayIdleAnimation(IdleAnimationType, AnimationProperty& prop) override { PlayStaggeredIdle(prop); }

protected:
    void SetTriggerIdleAnimation() override;
};

class AnimationQuorvaneExit : public AnimationObject {
public:
    AnimationQuorvaneExit() { aniType = IdleAnimationType::QuorvaneExit; }
    void PlayIdleAnimation(IdleAnimationType, AnimationProperty&) override { SetTriggerIdleAnimation(); }
};

}  // namespace hm
