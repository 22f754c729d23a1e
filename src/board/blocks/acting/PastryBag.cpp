/*
 * Gives the bag its turn: wake if asleep, count turns, and throw a jail onto a random plain chip's
 * cell. `ShotChocolate` is the entry and holds the board while it wakes or throws. `isThrowing_`
 * guards the throw: hits and the hammer then only leave their flags, `isStunned` and `isCrushed`,
 * which take effect afterwards, the first at the next turn and the second as soon as the throw is
 * over.
 */
#include "board/blocks/acting/PastryBag.h"

#include "board/BoardHold.h"
#include "board/BoardManager.h"
#include "board/blocks/BlockPlacement.h"
#include "board/blocks/acting/Lob.h"
#include "board/blocks/layered/ChocolateJail.h"
#include "board/cells/SlotGravity.h"
#include "board/chips/SimpleChip.h"
#include "board/idle/AnimationController.h"
#include "board/spawn/BoardPools.h"
#include "frame/Utils.h"
#include "frame/sound/SoundSFX.h"

namespace hm {
namespace {

using Effect = SpawnStringEffectType;

constexpr float kThrowEffectSeconds = 1.667f;
constexpr float kThrowSoundDelay = 0.416f;
constexpr float kShotWindUpSeconds = 0.567f;
constexpr float kFlightSeconds = 1.08f;
constexpr float kSettleSeconds = 0.02f;

// A jail is never put where it would stop the board's supply or its traffic.
bool CanBeJailed(const Slot& cell) {
    const MapBoardData& data = *BoardManager::main->boardData;
    const BoardPosition at(cell.x, cell.y);
    return !cell.block && !cell.generator && !cell.isRailRoad && data.tunnel[at] == 0;
}

Slot* ChooseTarget() {
    std::vector<Slot*> cells;
    for (const Chip* chip : BoardManager::main->GetChips()) {
        if (dynamic_cast<const SimpleChip*>(chip) && CanBeJailed(*chip->GetSlot())) cells.push_back(chip->GetSlot());
    }
    Utils::Shuffle(cells);
    return cells.empty() ? nullptr : cells.front();
}

}  // namespace

void PastryBag::Initialize() {
    StunnableBlock::Initialize();
    transform().SetPosition(Position() + StandOffset());
    aniType = IdleAnimationType::PastryBag;
}

void PastryBag::PlayIdleAnimation(IdleAnimationType /*type*/, AnimationProperty& /*prop*/) {
    Trigger(AnimationController::IdleAnimationName);
}

void PastryBag::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
    Crush();
    if (!IgnoresHits() && !isStunned) StartRoutine(StunnedByCrush());
}

Routine PastryBag::StunnedByCrush() {
    constexpr Transition kFallAsleep{Effect::PastryBagStunStart, 0.583f};
    isStunned = true;
    // A bag hit in mid-throw, or still asleep from an earlier stun, keeps its pose but skips its
    // next turn all the same.
    if (isThrowing_ || CurrentPose() == kStunned) co_return;
    SoundSFX::PlayCap(SFXIndex::PastryBagStun);
    co_await ChangePose(kStunned, kFallAsleep, Effect::PastryBagStunLoop);
}

Routine PastryBag::CrushByMagicHammer() {
    constexpr Transition kBurst{Effect::PastryBagDamaged, 0.833f};
    isCrushed = true;
    // Dying now would be undone when the throw sets the idle pose, so `ShotChocolate` calls this
    // again once the throw is over.
    if (isThrowing_) co_return;
    if (CurrentPose() == kStunned) co_await ChangePose(kIdle, kWake);
    co_await ChangePose(kDead, kBurst, Effect::PastryBagCrushed);
}

Routine PastryBag::ShotChocolate() {
    if (isCrushed || std::exchange(isStunned, false)) co_return;
    const BoardHold hold(BoardHold::kQuiet);
    if (CurrentPose() == kStunned) co_await ChangePose(kIdle, kWake);
    // With `makeTurnCount` 1, the first turn finds 0, which is less, and only counts; the second
    // finds 1 and throws, after which the count starts at 0 again. Turns skipped by a stun are not
    // counted.
    if (currentTurnCount++ < makeTurnCount) co_return;

    currentTurnCount = 0;
    isThrowing_ = true;
    co_await DoShotChocolate();
    isThrowing_ = false;
    if (isCrushed) StartRoutine(CrushByMagicHammer());
}

// The jail takes its cell at once, unseen, so that no other bag or slime picks that cell during the flight.
Routine PastryBag::DoShotChocolate() {
    Slot* target = ChooseTarget();
    // The count has been reset by then, so a board with no suitable chip uses up the throw.
    if (!target) co_return;
    const Vec3 landing = target->transform().Position();
    const Ref<GameObject> jail = PlaceBlock<ChocolateJail>(*target, "ChocolateJail", "ChocolateJail_").gameObject();
    Utils::DisableAllSpriteRenderer(jail.get());

    SetPose(kActing);
    ShowEffect(SpawnStringEffect::GetSpawnEffectObject(Effect::PastryBagAction), Position() + effectPosOffset,
               kThrowEffectSeconds);
    SoundSFX::PlayCapDelay(*this, kThrowSoundDelay, SFXIndex::PastryBagAction);
    co_await Seconds(kShotWindUpSeconds);

    // The drop flies beside this routine, which waits 1.08 s for the one second of flight. With
    // the wind-up that makes 1.647 s before the idle pose, and the jail is uncovered 0.02 s later.
    StartRoutine(ThrowChocolateDrop(landing));
    co_await Seconds(kFlightSeconds);
    SetPose(kIdle);
    co_await Seconds(kSettleSeconds);
    Utils::EnableAllSpriteRenderer(jail.get());
    SlotGravity::Reshading();
}

Routine PastryBag::ThrowChocolateDrop(Vec3 targetPos) {
    return Lob(SpawnStringEffect::GetSpawnEffectObject(Effect::ThrowingChocolateDrop), Position(), targetPos);
}

}  // namespace hm
