/*
 * Breaks on the first accepted hit: the picture goes and the goal is counted at once, and the cell
 * is uncovered half a second later.
 */
#include "board/blocks/layered/ChocolateJail.h"

#include "frame/Utils.h"
#include "frame/sound/SoundSFX.h"
#include "play/GameMain.h"

namespace hm {
namespace {

constexpr float kBurstSeconds = 1.35f;
constexpr float kBreakSeconds = 0.5f;

}  // namespace

void ChocolateJail::Initialize() {
    ChipHoldingBlock::Initialize();
    aniType = IdleAnimationType::ChocolateJail;
}

void ChocolateJail::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
    // `destroying` is tested first, so hits during the breaking stop here and the goal counts
    // once.
    if (destroying || !TakeHitOfEvent()) return;
    destroying = true;
    SoundSFX::PlayCap(SFXIndex::ChocolateJailRemove);
    Utils::DisableAllSpriteRenderer(&gameObject());
    ShowCrushEffect(kBurstSeconds);
    GameMain::main->DecreaseCollect(CollectBlockType::ChocolateJail, true);
    StartRoutine(Break());
}

Routine ChocolateJail::Break() {
    co_await Seconds(kBreakSeconds);
    RemoveAndUncover();
}

}  // namespace hm
