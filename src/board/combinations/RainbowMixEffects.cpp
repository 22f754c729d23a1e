/*
 * Runs the rainbow combinations as timed routines: sparks thrown at one colour, plain chips turned
 * into bombs that then fire, and rings that spread from the centre. The two throwing kinds share
 * target picking, the loop sound and the closing steps; the rings use none of these. Once under
 * way, a routine locks falling, spreads its strikes over time, unlocks falling and finishes.
 * Targets are kept as chip holders, not as chips, since the board can change during a wait; the
 * throws and the firing look into the holder again before they act.
 */
#include "board/combinations/RainbowMixEffects.h"

#include "board/BoardManager.h"
#include "board/blocks/layered/SpriteDrink.h"
#include "board/cells/Slot.h"
#include "board/spawn/BoardPools.h"
#include "board/spawn/SpawnStringBlock.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/Utils.h"
#include "frame/sound/SoundSFX.h"
#include "level/MapData.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Pool.h"
#include "play/GameMain.h"

namespace hm {
namespace {

constexpr float kThrowWindUpSeconds = 0.1f;
constexpr float kThrowHoldSeconds = 1;
constexpr float kLongestThrow = 11;  // In cells.
constexpr float kNearThrowSeconds = 0.6f, kFarThrowSeconds = 1.3f;
// The near size is also what a spark shrinks back to, whatever its distance.
constexpr float kNearThrowSize = 0.6f, kFarThrowSize = 1.8f;

constexpr float kBombStepSeconds = 0.1f;
constexpr float kBombsWindUpSeconds = 0.3f;

constexpr Vec3 kRingsMakeOffset{-1, 21, 0};
constexpr float kRingsMakeSeconds = 3.45f;
constexpr float kRingsWindUpSeconds = 2.5f;
constexpr float kRingsEffectSeconds = 1.9f;
constexpr float kRingsLeadSeconds = 0.12f;
constexpr float kRingSeconds = 0.1f;
// May exceed the board: a ring that meets no cell costs no time, so a generous limit delays
// nothing.
constexpr int kLargestRing = 17;

// The lowest id wins a tie.
int MostCommonColor(const std::vector<Chip*>& chips) {
    std::array<int, kChipColorCount> counts{};
    for (const Chip* chip : chips) {
        // Negative ids would index before the array; an id past the last colour throws from `at`.
        if (chip->id >= 0) ++counts.at(static_cast<std::size_t>(chip->id));
    }
    // Counts of 3, 5 and 5 give colour 1. With nothing counted the answer is 0, which then matches
    // no candidate, so PickTargets returns an empty list.
    return static_cast<int>(std::ranges::max_element(counts) - counts.begin());
}

void ShowThrow(GameObject& spark, Vec3 target, float seconds, float size) {
    Tweens::Move(spark, target, seconds).SetEase(Ease::InOutCubic);
    for (const auto& part : spark.Children()) {
        // Gives the growth a known start, whatever scale the part had before.
        part->transform().SetLocalScale(Chip::baseScale);
        Tweens::Scale(*part, size, seconds / 2).SetEase(Ease::InCubic);
        // Delayed by the first half, so that the two tweens do not drive the scale at the same
        // time.
        Tweens::Scale(*part, kNearThrowSize, seconds / 2).SetDelay(seconds / 2);
    }
}

}  // namespace

// --- What the two throwing rainbows share ---

std::vector<Ref<SlotForChip>> RainbowUseEffect::PickTargets(bool plainOnly) const {
    std::vector<Chip*> candidates = BoardManager::main->GetChips();
    // Done before the colour is counted, so that the count covers just the chips that can be
    // taken: ten chips of a colour, eight of them in cells that cannot be crushed, count as two.
    std::erase_if(candidates, [plainOnly](const Chip* chip) {
        return chip->destroing || !chip->GetSlot()->canBeCrush || (plainOnly && chip->chipType != ChipType::SimpleChip);
    });
    const int color = targetId == kNoColor ? MostCommonColor(candidates) : targetId;

    std::vector<Ref<SlotForChip>> targets;
    for (const Chip* chip : candidates) {
        if (chip->id == color) targets.push_back(chip->parentSlot);
    }
    Utils::Shuffle(targets);
    return targets;
}

void RainbowUseEffect::ShowUseEffect() {
    // Kept in a field because the effect has no time limit of its own: OnDespawned hands it back
    // to the pool.
    useEffect_ =
        PlaceAt(SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowBombUse), transform().Position());
}

void RainbowUseEffect::StartSounds() {
    loopSound = SoundSFX::Play(SFXIndex::RainbowBombLoop, true);
    SoundSFX::Play(SFXIndex::RainbowBombStart);
}

void RainbowUseEffect::FinishRainbow() {
    // Both throwing routines end here. LockDrop(false) below pairs with the lock that each of them
    // took, so a new early exit after that lock would have to release it too.
    OnDestory();
    SoundSFX::Play(SFXIndex::RainbowBombEnd);
    LockDrop(false);
    StrikeOwnFloor(ScoreType::Match3);
    Finish();
}

void RainbowUseEffect::OnDespawned() {
    BombMixEffect::OnDespawned();
    OnDestory();
    if (const auto effect = std::exchange(useEffect_, nullptr)) BlocksPool().Despawn(*effect);
}

void RainbowUseEffect::OnDestory() {
    // FinishRainbow and OnDespawned both call this. The exchange empties the field first, so a
    // second call does nothing.
    if (const auto sound = std::exchange(loopSound, nullptr)) sound->Stop();
}

// --- A rainbow and a colour ---

void RainbowChipMixEffect::StartMixEffect() { StartRoutine(MixEffect(true)); }
void RainbowChipMixEffect::StartMixEffectWithoutRainbowEffect() { StartRoutine(MixEffect(false)); }

// It raises no `matching`: with falling locked it never lands, and so holds the board busy through `gravity`.
Routine RainbowChipMixEffect::MixEffect(bool showUseEffect) {
    // Nothing has been locked or shown yet, so leaving here needs no undoing.
    if (!TakeCell()) co_return;
    if (showUseEffect) ShowUseEffect();
    GameMain::main->EventCounter();
    LockDrop(true);

    co_await Seconds(kThrowWindUpSeconds);

    // Picked after the wind-up, so that the list fits the board as it is when the throws begin.
    const std::vector<Ref<SlotForChip>> targets = PickTargets(false);
    GameMain::main->EventCounter();
    StartSounds();
    for (const Ref<SlotForChip>& holder : targets) {
        // A holder may have gone or lost its chip since the picking. It is passed over, but still
        // uses up its frame.
        if (holder && holder->chip) ThrowAt(*holder->slot);
        co_await NextFrame();
    }

    co_await Seconds(kThrowHoldSeconds);
    FinishRainbow();
}

void RainbowChipMixEffect::ThrowAt(const Slot& cell) {
    // A cell 3 across and 4 down is 5 away: reach is 5 / 11 = 0.45, the flight takes 0.92 s and
    // the spark grows to 1.15. Beyond 11 cells both values stay at their far limits.
    const float reach = Clamp01(Length(Vec2(cell.x - sx, cell.y - sy)) / kLongestThrow);
    const float seconds = Lerp(kNearThrowSeconds, kFarThrowSeconds, reach);
    const Chip& chip = *cell.GetChip();
    if (GameObject* spark = PlayEffect(SpawnStringEffect::GetSpawnEffectObjectRainbowThrow(chip.id), seconds)) {
        ShowThrow(*spark, chip.transform().Position(), seconds, Lerp(kNearThrowSize, kFarThrowSize, reach));
    }
    SoundSFX::PlayCap(SFXIndex::RainbowBombThrowEffect);

    BoardManager& board = *BoardManager::main;
    // Delayed by the length of the flight, so that the chip is crushed as the spark lands. It is
    // scheduled even when there is no spark to show.
    board.DelaySlotCrush(seconds, cell.x, cell.y,
                         {.radius = true,
                          .scoreType = ScoreType::ChipCrushByItemBlock,
                          .fromCrushId = targetId,
                          .doPaintJelly = onJelly});
    SoundSFX::PlayCapDelay(board, seconds, SFXIndex::RainbowBombDamagedBlock);
}

// --- A rainbow and a special ---

void RainbowBombMixEffect::StartMixEffect() { StartRoutine(MixEffect()); }

Routine RainbowBombMixEffect::MixEffect() {
    co_await Begin();
    ShowUseEffect();
    LockDrop(true);
    StartSounds();

    const std::vector<Ref<SlotForChip>> targets = PickTargets(true);
    // Must come before the first conversion, or the new bombs would be found here and added again
    // below.
    std::vector<Ref<SlotForChip>> fireList = FindWaitingBombs();
    for (const Ref<SlotForChip>& holder : targets) {
        Convert(*holder->slot);
        fireList.push_back(holder);
        co_await Seconds(kBombStepSeconds);
    }

    co_await Seconds(kBombsWindUpSeconds);
    GameMain::main->EventCounter();
    for (const Ref<SlotForChip>& holder : fireList) {
        // Only a bomb that goes off costs a step: with 12 in the list and 4 already gone, the
        // firing takes 8 x 0.1 = 0.8 s.
        if (Fire(holder.get())) co_await Seconds(kBombStepSeconds);
    }

    co_await Seconds(kBombStepSeconds);
    // Cleared here because FinishRainbow also serves the colour rainbow, which raises no
    // `matching`.
    SetMatching(false);
    FinishRainbow();
}

std::vector<Ref<SlotForChip>> RainbowBombMixEffect::FindWaitingBombs() const {
    const ChipType partner = MapData::GetChipTypeFromPower(targetBomb);
    std::vector<Ref<SlotForChip>> bombs;
    for (const Chip* chip : BoardManager::main->GetChips()) {
        // A bomb that is already being destroyed still gets into the list; Fire sorts it out.
        if (chip->chipType == partner && chip->GetSlot()->canBeCrush) bombs.push_back(chip->parentSlot);
    }
    return bombs;
}

void RainbowBombMixEffect::Convert(const Slot& cell) const {
    Powerup kind = targetBomb;
    // Drawn afresh for each cell, so one line partner yields a mixture of rows and columns.
    if (IsLineKind()) kind = Random::Below(2) == 0 ? Powerup::ColorHBomb : Powerup::ColorVBomb;
    BoardManager::main->AddPowerup(cell.x, cell.y, kind);
    SoundSFX::PlayCap(SFXIndex::Fusion);
}

bool RainbowBombMixEffect::Fire(SlotForChip* holder) const {
    Chip* chip = holder ? holder->GetChip() : nullptr;
    // An earlier bomb may have set this one off already. False tells the caller to skip the pause.
    if (!chip || chip->destroing) return false;
    Slot& cell = *holder->slot;
    if (onJelly) cell.PaintJelly(true);
    if (cell.block) cell.block->BlockCrush(kNoColor, kNoColor);
    chip->DestroyChip(kNoColor, Side::Null, false);
    return true;
}

// --- Two rainbows ---

void RainbowRainbowMixEffect::StartMixEffect() { StartRoutine(MixEffect(Variant::Swap)); }
void RainbowRainbowMixEffect::StartMixEffectRoundCrush() { StartRoutine(MixEffect(Variant::RoundCrush)); }
void RainbowRainbowMixEffect::BoosterKingCandyEffect() { StartRoutine(MixEffect(Variant::Booster)); }

Routine RainbowRainbowMixEffect::MixEffect(Variant variant) {
    co_await Begin();
    subId = kNoColor;
    LockDrop(true);
    SoundSFX::PlayCap(SFXIndex::RainbowRainbowBombMix);
    if (variant == Variant::Swap) {
        ShowEffect(SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowRainbowMixMake),
                   transform().Position() + kRingsMakeOffset, kRingsMakeSeconds, BlocksPool());
        co_await Seconds(kRingsWindUpSeconds);
    }

    PlayEffect(SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::RainbowRainbowMixRemove),
               kRingsEffectSeconds);
    // After a swap the first ring strikes 2.5 + 0.12 = 2.62 s from the start of the build-up, and
    // the third at 2.82 s if the rings between met cells. The other variants need just the 0.12 s.
    co_await Seconds(kRingsLeadSeconds);
    for (int radius = 1; radius <= kLargestRing; ++radius) {
        if (StrikeRing(radius, variant)) co_await Seconds(kRingSeconds);
    }

    SetMatching(false);
    LockDrop(false);
    if (variant == Variant::RoundCrush) StrikeOwnFloor(ScoreType::MixItem5x1to5x1);
    Finish();
}

// The first ring includes the centre.
bool RainbowRainbowMixEffect::StrikeRing(int radius, Variant variant) const {
    // Squared distances sort a cell into exactly one ring without a root. Ring 3 takes those above
    // 4 and up to 9: an offset of (2, 1) gives 5 and belongs to it, while (2, 0) gives 4 and fell
    // to ring 2. The -1 lets distance 0 into ring 1.
    const int inner = radius > 1 ? (radius - 1) * (radius - 1) : -1;
    bool struck = false;
    for (BoardPosition position : kAllBoardPositions) {
        const int squared = (position.x - sx) * (position.x - sx) + (position.y - sy) * (position.y - sy);
        Slot* cell = BoardManager::main->GetSlot(position);
        if (!cell || squared <= inner || squared > radius * radius) continue;
        StrikeCell(*cell, variant);
        struck = true;
    }
    return struck;
}

void RainbowRainbowMixEffect::StrikeCell(Slot& cell, Variant variant) const {
    Strike(cell.x, cell.y, Side::Null);
    // The cast gives null for a cell without a block as well, so no separate test is needed.
    if (auto* drink = dynamic_cast<SpriteDrink*>(cell.GetBlock())) drink->CrushByForce();
    if (variant == Variant::Booster && ProcessWorkingBlock(cell)) cell.block->BlockCrush(kNoColor, kNoColor);
}

bool RainbowRainbowMixEffect::ProcessWorkingBlock(const Slot& cell) { return cell.GetBlock() != nullptr; }

}  // namespace hm
