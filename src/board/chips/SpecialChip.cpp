/*
 * Covers a new special piece with a make effect, then swaps the effect for the piece's own
 * sprites. PlayMakeEffect attaches the effect and WaitCreateEffect times it; a despawn in between
 * hands the effect back early.
 */
#include "board/chips/SpecialChip.h"

#include "board/spawn/BoardPools.h"
#include "frame/Utils.h"
#include "platform/scene/Pool.h"

namespace hm {

void SpecialChip::OnDespawned() {
    Chip::OnDespawned();
    ReturnMakeEffect();
}

void SpecialChip::PlayMakeEffect(GameObject* effect, float stillSeconds, float totalSeconds) {
    Chip::ShowCreateEffect();
    makeEffect_ = AttachTo(effect, gameObject());
    // Its sprites are off when the piece that it last rode on was crushed early.
    Utils::EnableAllSpriteRenderer(effect);
    StartRoutine(WaitCreateEffect(stillSeconds, totalSeconds));
}

Routine SpecialChip::WaitCreateEffect(float stillSeconds, float totalSeconds) {
    if (stillSeconds > 0) {
        canMove = false;
        co_await Seconds(stillSeconds);
        // A crush during the wait has locked the piece for good, so it must not become movable
        // again.
        canMove = !destroing;
    }
    co_await Seconds(totalSeconds - stillSeconds);
    ReturnMakeEffect();
    // A crushed piece has hidden its sprites, and they must stay hidden.
    if (!destroing) ShowSprites();
}

void SpecialChip::ReturnMakeEffect() {
    // Both the timer and OnDespawned get here; clearing the reference first keeps the effect from
    // being despawned twice.
    if (const auto effect = std::exchange(makeEffect_, nullptr)) BlocksPool().Despawn(*effect);
}

}  // namespace hm
