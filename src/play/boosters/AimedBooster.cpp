/*
 * Carries out the boosters that are aimed at one cell. UseBooster starts the aiming, or cancels it
 * on a second press. UseCandyPack is the common course: Aim waits for a tap on an accepted cell,
 * play is halted, the derived class's Strike does its work, and then the booster is completed and
 * the turn closed. The target may vanish while a routine waits, so it is held in a Ref and tested
 * again after the waits. onSelect marks the time in which a cell is being chosen.
 */
#include "play/boosters/AimedBooster.h"

#include "board/BoardManager.h"
#include "board/blocks/acting/CandyFactory.h"
#include "board/blocks/acting/StunnableBlock.h"
#include "board/cells/Slot.h"
#include "board/combinations/BombMixEffect.h"
#include "board/spawn/SpawnStringBlock.h"
#include "frame/sound/SoundSFX.h"
#include "frame/text/LocalizingStringManager.h"
#include "platform/input/Input.h"
#include "platform/widgets/Text.h"
#include "play/ControlAssistant.h"
#include "play/GameMain.h"
#include "play/ShowBriefly.h"
#include "ui/hud/InGameUIBoosterUsingGuide.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

bool HoldsLoosePlainChip(const Slot& cell) {
    return !cell.GetBlock() && cell.GetChip() && cell.GetChip()->chipType == ChipType::SimpleChip;
}

// Makes room for a booster's own piece. Answers the chip that must be put back afterwards: one that a block holds, or
// that no crush removes.
Ref<Chip> Vacate(Slot& cell) {
    Chip* chip = cell.GetChip();
    // An empty cell leaves here too, with null, as there is nothing to put back. A chip that is
    // returned still stands in the slot until SpawnInto sets another there.
    if (!chip || cell.GetBlock() || !chip->destroyable) return chip;
    chip->DestroyChip(kNoColor, Side::Null, false);
    return nullptr;
}

template <class T>
T& SpawnInto(Slot& cell, SpawnStringBlockType type) {
    // The type must name an object that carries a T, since both are used without a test.
    const Ref<GameObject> object = SpawnStringBlock::GetSpawnBlockObject(type);
    T& piece = *object->Get<T>();
    cell.SetChip(&piece);
    piece.transform().SetLocalPosition(Vec3(0));
    return piece;
}

}  // namespace

AimedBooster::AimedBooster(const Traits& traits) : traits_(traits) { boosterType = traits.type; }

void AimedBooster::ForceStart() {
    Booster::ForceStart();
    Show(selectEffect, false);
}

void AimedBooster::UseBooster(bool isTutorial) {
    if (!CheckEnableBooster(isTutorial)) return;
    Booster::UseBooster(isTutorial);
    // onSelect is still true from the first press, so a second one ends the aim.
    if (onSelect) return CancelBooster();
    ShowAim(true);
    SoundSFX::Play(traits_.pressSound);
    StartRoutine(Use());
}

void AimedBooster::CancelBooster() {
    ControlAssistant::main->ReleasePressedChip();
    onSelect = false;
    ShowAim(false);
    Booster::CancelBooster();
}

void AimedBooster::ShowAim(bool shown) {
    Show(selectEffect, shown);
    if (!guide) return;
    guide->gameObject().SetActive(shown);
    if (!shown) return;
    guide->TurnOnOnlyOneBoosterUI(uiIndex);
    LocalizingStringManager::Instance().SetLangValue(*guide->textGuide, traits_.guideKey);
    guide->SetIconImage(boosterType);
}

Routine AimedBooster::UseCandyPack() {
    Ref<Slot> target;
    co_await Aim(&target);
    ControlAssistant::main->ReleasePressedChip();
    // The aim was cancelled; play has not been halted and the booster is not completed.
    if (!target) co_return;

    GameMain& game = *GameMain::main;
    onSelect = false;
    // GamePlaySession idles from here on, and outside bonus time no matches are resolved, until
    // the strike is over.
    game.isPlaying = false;
    ShowBriefly(traits_.hitEffect, target->transform().Position(), traits_.hitEffectSeconds);
    co_await Strike(target);
    ShowAim(false);
    if (!target) co_return;  // the player left the level meanwhile

    ControlAssistant::main->ReleasePressedChip();
    CompleteUseBooster();
    game.isPlaying = !game.isGameResult;  // the last goal piece may have landed meanwhile
    game.TurnEndAfterUsingBooster();
}

// Leaves `target` empty when the aim is cancelled, even if another has begun since.
Routine AimedBooster::Aim(Ref<Slot>* target) {
    // If the player cancels and presses again before this routine wakes, onSelect is true once
    // more. The old loop still ends, because its aim 1 no longer equals aimNumber_ 2, and the tap
    // is left to the newer one.
    const int aim = ++aimNumber_;
    onSelect = true;
    co_await GameMain::main->WaitFor();
    for (bool wasCovered = false; onSelect && aim == aimNumber_;) {
        if (!GameMain::main->CanIWait()) CancelBooster();
        // A tap that works a popup, or closes it, is not meant for the cell behind.
        const bool isCovered = PopupManager::Instance().IsOpenPopupNow();
        // Needs two looks in a row without a popup. If one is open in frame 1 and gone in frame 2,
        // a tap in frame 2 is ignored and one in frame 3 counts.
        if (!std::exchange(wasCovered, isCovered) && !isCovered) *target = TakeTap();
        if (*target) co_return;
        co_await NextFrame();
    }
}

Slot* AimedBooster::TakeTap() {
    const auto touch = Input::CurrentTouch();
    const bool tapped = Input::Pressed() || (touch && touch->phase == TouchPhase::Ended);
    Slot* cell = tapped ? ControlAssistant::main->GetSlotFromTouch() : nullptr;
    // Without a tap on a cell this answers null. A refused cell shows the fail effect and gives
    // null as well, so Aim goes on waiting.
    if (!cell || Accepts(*cell)) return cell;
    EffectSelectFail(cell->gameObject());
    ControlAssistant::main->ReleasePressedChip();
    return nullptr;
}

Routine AimedBooster::WindUp() {
    ShowAim(false);
    SoundSFX::Play(SFXIndex::GameItemUseHammer);
    co_await Seconds(kWindUpSeconds);
}

void AimedBooster::CrushCell(const Slot& cell) {
    BoardManager::main->SlotCrush(cell.x, cell.y, {.scoreType = ScoreType::ChipCrushByItemBlock});
}

BoosterMagicHammer::BoosterMagicHammer()
    : AimedBooster({BoosterType::Hammer, "BOOSTER_GUIDE_HAMMER", SFXIndex::GameItemButtonClickHammer, "Eff_item_hammer",
                    0.8f}) {}

// Where there is a block, it decides alone and the chip is not looked at. An empty cell is
// refused.
bool BoosterMagicHammer::CheckCanCrush(Slot& cell) {
    if (!cell.canBeCrush) return false;
    if (cell.GetBlock()) return cell.GetBlock()->EnableBoosterHammer();
    const Chip* chip = cell.GetChip();
    return chip && chip->chipType != ChipType::BringDown && chip->chipType != ChipType::CandyChip;
}

Routine BoosterMagicHammer::UseMagicHammer() {
    isMagicHammerUsing = true;
    co_await UseCandyPack();
    // After a strike onSelect is false and the flag falls. If this aim was cancelled and a newer
    // one has begun, onSelect is true and the flag stays up for that one.
    isMagicHammerUsing = onSelect;
}

Routine BoosterMagicHammer::Strike(Ref<Slot> target) {
    co_await Seconds(kWindUpSeconds);
    if (!target) co_return;
    CrushCell(*target);
    SoundSFX::Play(SFXIndex::GameItemUseHammer);
    ProcessWorkingBlock(*target);
}

void BoosterMagicHammer::ProcessWorkingBlock(Slot& cell) const {
    // Both casts look the block up afresh, as the crush may have removed it; a cast of null gives
    // null and does nothing.
    if (auto* bottle = dynamic_cast<CandyFactory*>(cell.GetBlock())) bottle->SpewCandyByBooster(boosterType);
    if (auto* victim = dynamic_cast<StunnableBlock*>(cell.GetBlock())) victim->CrushByBooster(boosterType);
}

BoosterHVBomb::BoosterHVBomb()
    : AimedBooster({BoosterType::HVBomb, "BOOSTER_GUIDE_HVBOMB", SFXIndex::GameItemButtonClickCandyBomb,
                    "Eff_item_hv_hammer", 0.8f}) {}

bool BoosterHVBomb::CheckCanCrush(Slot& cell) {
    return cell.canBeCrush && (cell.GetBlock() ? cell.GetBlock()->EnableBoosterCandyPack() : HoldsLoosePlainChip(cell));
}

Routine BoosterHVBomb::Strike(Ref<Slot> target) {
    co_await WindUp();
    if (!target) co_return;
    const Ref<Chip> setAside = Vacate(*target);
    // Vacate leaves a cell with a block as it is, so the block is hit here directly.
    if (target->GetBlock()) BoardManager::main->BlockCrush(target->x, target->y, false, kNoColor, kNoColor);
    SpawnInto<BombMixEffect>(*target, SpawnStringBlockType::HVBombMixEffect).StartMixEffect();
    // The effect's piece took the slot, so the chip goes back once the effect has started.
    if (setAside) target->SetChip(setAside.get());
}

BoosterRainbow::BoosterRainbow()
    : AimedBooster({BoosterType::Rainbow, "BOOSTER_GUIDE_RAINBOW", SFXIndex::GameItemButtonClickCandyBomb,
                    "Eff_item_rainbow_hammer", 0.6f}) {}

bool BoosterRainbow::CheckCanCrush(Slot& cell) { return cell.canBeCrush && HoldsLoosePlainChip(cell); }

// Wider than CheckCanCrush: cells with a block, a special chip or no chip are taken as well, which
// is why Strike may have a chip to put back.
bool BoosterRainbow::Accepts(Slot& target) const { return target.canBeCrush; }

Routine BoosterRainbow::Strike(Ref<Slot> target) {
    co_await WindUp();
    if (!target) co_return;
    const Ref<Chip> setAside = Vacate(*target);
    Chip& rainbow = SpawnInto<Chip>(*target, SpawnStringBlockType::RainbowBomb);
    // The rainbow must already stand in the slot, so that this crush can set it off.
    CrushCell(*target);
    if (!rainbow.destroing) rainbow.DestroyChip(kNoColor, Side::Null, true);  // a block took the hit in its place
    if (setAside) target->SetChip(setAside.get());
}

}  // namespace hm
