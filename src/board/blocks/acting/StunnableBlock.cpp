/*
 * Keeps the pose, the one visible child and the pose's loop effect in step: each change of `pose_`
 * goes through `SetPose`, and `ChangePose` adds a passing effect, a wait and then the loop.
 */
#include "board/blocks/acting/StunnableBlock.h"

#include "board/spawn/BoardPools.h"
#include "platform/scene/Pool.h"
#include "play/boosters/AimedBooster.h"

namespace hm {

void StunnableBlock::Initialize() {
    StandingBlock::Initialize();
    SetPose(kIdle);
}

void StunnableBlock::CrushByBooster(BoosterType type) {
    if (type == BoosterType::Hammer) StartRoutine(CrushByMagicHammer());
}

bool StunnableBlock::IgnoresHits() const { return isCrushed || BoosterMagicHammer::isMagicHammerUsing; }

Routine StunnableBlock::ChangePose(Pose pose, Transition transition, SpawnStringEffectType loopEffect) {
    SetPose(pose);
    ShowEffect(SpawnStringEffect::GetSpawnEffectObject(transition.effect), Position() + effectPosOffset,
               transition.seconds);

    co_await Seconds(transition.seconds);

    // Another pose may have been taken during the wait, or an earlier call may already have
    // attached a loop; a second one would lose track of the first.
    if (pose_ != pose || objCrushedEffect) co_return;
    objCrushedEffect = AttachTo(SpawnStringEffect::GetSpawnEffectObject(loopEffect), gameObject(), effectPosOffset);
}

void StunnableBlock::SetPose(Pose pose) {
    pose_ = pose;
    if (objCrushedEffect) GameEffectPool().Despawn(*std::exchange(objCrushedEffect, nullptr));
    for (const auto& look : poses) look->SetActive(look == poses[pose]);
}

}  // namespace hm
