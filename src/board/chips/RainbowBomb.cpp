/*
 * Supplies the rainbow piece's make effect and idle animation, and leaves the timing of both to
 * inherited methods.
 */
#include "board/chips/RainbowBomb.h"

#include "board/spawn/SpawnStringBlock.h"
#include "play/GameMain.h"

namespace hm {
namespace {

constexpr float kRainbowMakeSeconds = 0.7f;

}  // namespace

void RainbowBomb::ShowCreateEffect() {
    PlayMakeEffect(SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowBombMake),
                   GameMain::BlockDropDelayTime, kRainbowMakeSeconds);
}

void RainbowBomb::PlayIdleAnimation(IdleAnimationType, AnimationProperty& prop) {
    PlayTimedIdle(prop);
    // Particles accompany only an idle that plays once; a looping one goes without.
    if (!prop.isLoop) PlayParticles();
}

}  // namespace hm
