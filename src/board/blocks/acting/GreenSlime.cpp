/*
 * Spreads slime by one cell per breeding and takes it back when its pieces are hit. The parent
 * gathers the chip cells that touch connected slime, picks one at random, shows slime growing from
 * a neighbour, and places a child there that points back to it. `CanBreeding` carries a turn's
 * events over to the breeding: a stun or a popped child clears it, and the skipped breeding sets
 * it again.
 */
#include "board/blocks/acting/GreenSlime.h"

#include "board/BoardHold.h"
#include "board/BoardManager.h"
#include "board/blocks/BlockPlacement.h"
#include "board/cells/SlotGravity.h"
#include "board/spawn/BoardPools.h"
#include "frame/Utils.h"
#include "frame/sound/SoundSFX.h"
#include "platform/animation/Animator.h"

namespace hm {
namespace {

using Effect = SpawnStringEffectType;

constexpr float kBreedWindUpSeconds = 0.5f;
constexpr float kGrowSoundDelay = 0.3f;
constexpr float kGrowSeconds = 0.667f;
constexpr float kGrowEffectSeconds = 0.833f;
constexpr float kPopSeconds = 0.333f;
constexpr float kPopEffectSeconds = 1;
constexpr int kSourceTries = 150;

bool IsSlime(const Slot* cell) {
    return cell && cell->block &&
           IsBetween(cell->block->blockType, IBlockType::GreenSlime, IBlockType::GreenSlimeChild);
}

}  // namespace

void GreenSlimeParent::Initialize() {
    StunnableBlock::Initialize();
    listSimeChild.clear();
}

void GreenSlimeParent::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
    if (!IgnoresHits() && !isEffecting) StartRoutine(StunnedByCrush());
}

Routine GreenSlimeParent::StunnedByCrush() {
    constexpr Transition kFallAsleep{Effect::GreenSlimeParentStunStart, 0.167f};
    // A sleeping slime is not stunned anew, so hits on it do not cost it another breeding. One
    // stun therefore costs one skipped breeding; at the next it wakes and grows.
    if (CurrentPose() == kStunned) co_return;
    isEffecting = true;
    CanBreeding = false;
    SoundSFX::PlayCap(SFXIndex::GreenSlimeParentHit);
    co_await ChangePose(kStunned, kFallAsleep, Effect::GreenSlimeParentStunLoop);
    SoundSFX::PlayCap(SFXIndex::GreenSlimeParentStun);
    isEffecting = false;
}

Routine GreenSlimeParent::CrushByMagicHammer() {
    constexpr Transition kDie{Effect::GreenSlimeParentDeathStart, 0.417f};
    isCrushed = true;
    if (CurrentPose() == kStunned) co_await ChangePose(kIdle, kWake);
    SoundSFX::PlayCap(SFXIndex::GreenSlimeParentHit);
    co_await ChangePose(kDead, kDie, Effect::GreenSlimeParentDeathLoop);
}

// The turn's end does not wait for this, so the board is held from the first moment, waking included.
Routine GreenSlimeParent::DoBreeding() {
    if (isCrushed || !std::exchange(CanBreeding, true)) co_return;
    const BoardHold hold(BoardHold::kQuiet);
    if (CurrentPose() == kStunned) co_await ChangePose(kIdle, kWake);

    availableSlot.clear();
    // Leftovers from the last breeding would keep the search from going through those children
    // again.
    searchedSlot.clear();
    FindAvailableSlot(*slot);
    // A cell that touches two pieces is listed twice and so has twice the chance: 2 of 3 when one
    // other cell is listed once.
    Utils::Shuffle(availableSlot);
    if (!availableSlot.empty()) {
        const Ref<Slot> target = availableSlot.front();
        StartRoutine(ShowParentBreedingEffect());
        co_await Seconds(kBreedWindUpSeconds);
        SoundSFX::PlayCapDelay(*this, kGrowSoundDelay, SFXIndex::GreenSlimeMake);
        co_await GrowTowards(target);
        MakeChild(*target);
    }
    SlotGravity::Reshading();
}

void GreenSlimeParent::FindAvailableSlot(Slot& baseSlot) {
    for (const Side side : Utils::straightSides) {
        Slot* cell = BoardManager::main->GetNearSlot(baseSlot.x, baseSlot.y, side);
        if (!cell) continue;
        if (!cell->block && cell->GetChip()) availableSlot.emplace_back(cell);
        // The list of searched cells ends the recursion, as children that touch would otherwise
        // lead back to each other. Children of another parent are passed through as well.
        if (!dynamic_cast<GreenSlimeChild*>(cell->GetBlock()) || std::ranges::count(searchedSlot, Ref<Slot>(cell)) > 0)
            continue;
        searchedSlot.emplace_back(cell);
        FindAvailableSlot(*cell);
    }
}

Routine GreenSlimeParent::ShowParentBreedingEffect() {
    constexpr Transition kBreed{Effect::GreenSlimeParentBreed, 1.217f};
    SoundSFX::PlayCap(SFXIndex::GreenSlimeParentBreed);
    co_await ChangePose(kActing, kBreed);
    // A stun or the hammer may have taken over during the 1.217 s, and its pose must stand.
    if (CurrentPose() != kActing) co_return;
    SetPose(kIdle);
    if (animator) animator->Play(IdleAnimationName);
}

Routine GreenSlimeParent::GrowTowards(Ref<Slot> target) {
    for (int tries = 0; tries < kSourceTries; ++tries) {
        // One random side decides both the effect's direction and, mirrored, the cell it grows
        // from. Sides without slime are drawn again, up to 150 times; if none is found, the wait
        // is left out and the child is still attempted.
        const int index = Random::Below(int(Utils::straightSides.size()));
        const Side behind = Utils::MirrorSide(Utils::straightSides[std::size_t(index)]);
        const Slot* source = BoardManager::main->GetNearSlot(target->x, target->y, behind);
        if (!IsSlime(source)) continue;

        const Vec3 from = source->transform().Position();
        if (source->block->blockType == IBlockType::GreenSlimeChild) {
            ShowEffect(SpawnStringEffect::GetSpawnEffectObject(Effect::GreenSlimeBreedingStartT + index), from,
                       kGrowSeconds);
        }
        ShowEffect(SpawnStringEffect::GetSpawnEffectObject(Effect::GreenSlimeBreedingEndT + index), from,
                   kGrowEffectSeconds);
        co_await Seconds(kGrowSeconds);
        co_return;
    }
}

void GreenSlimeParent::MakeChild(Slot& cell) {
    // The cell was free about 1.17 s ago, before the growing; it may have been filled or emptied
    // since.
    if (cell.block || !cell.GetChip()) return;
    listSimeChild.emplace_back(PlaceBlock<GreenSlimeChild>(cell, "Obstacle_Slime_idle", "GreenSlimeChild_", *this));
}

void GreenSlimeChild::Initialize(GreenSlimeParent& parent) {
    parentSlime = parent;
    ChipHoldingBlock::Initialize();
}

void GreenSlimeChild::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
    if (destroying || !TakeHitOfEvent()) return;
    destroying = true;
    if (parentSlime) parentSlime->CanBreeding = false;
    StartRoutine(Pop());
}

Routine GreenSlimeChild::Pop() {
    SoundSFX::PlayCap(SFXIndex::GreenSlimeRemove);
    ShowEffect(SpawnStringEffect::GetSpawnEffectObject(Effect::GreenSlimePop), Position(), kPopEffectSeconds);
    ShowCrushEffect();
    Trigger("SetLevelDown");
    // The block stays in its cell for the shrinking, and `destroying` keeps further hits out
    // meanwhile.
    co_await Seconds(kPopSeconds);
    RemoveAndUncover();
}

}  // namespace hm
