/*
 * Rolls candies across the board one cell at a time, striking what they pass. Rolling takes the
 * cell, counts the candy in GameMain's `rolling` and starts the subclass's Roll, which calls
 * SetOff for the moving picture and then takes turns between MoveTo and Trample. A small candy
 * ends at an obstacle, a pocket or another candy, and its special variants start a further effect
 * in the last cell trampled. The large candy sweeps three lanes until its middle leaves the board.
 * OnDespawned gives back the count, the sound, the picture and the cells still paused.
 */
#include "board/combinations/RollingCandies.h"

#include "board/BoardManager.h"
#include "board/blocks/goals/GoalBlocks.h"
#include "board/cells/Slot.h"
#include "board/chips/CandyChip.h"
#include "board/spawn/BoardPools.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/sound/SoundSFX.h"
#include "level/Beside.h"
#include "platform/animation/Tween.h"
#include "platform/render/Camera.h"
#include "platform/scene/Pool.h"
#include "play/GameMain.h"

namespace hm {
namespace {

constexpr float kLineMakeSeconds = 0.5f;
constexpr float kBombMakeSeconds = 1;
constexpr float kRemoveSeconds = 1;
constexpr float kLargeLeadInSeconds = 0.3f;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeStrength = 8;
// The middle lane is struck before its two neighbours.
constexpr std::array kLaneOrder = {0, -1, 1};

// The pictures are drawn rolling to the right.
float HeadingOf(Side direction) {
    // The angle in degrees: right is (1, 0) and gives 0, left is (-1, 0) and gives 180.
    return std::atan2(static_cast<float>(Utils::SideOffsetY(direction)),
                      static_cast<float>(Utils::SideOffsetX(direction))) /
           kRadiansPerDegree;
}

}  // namespace

// --- Every rolling candy ---

RollingCandyEffect* RollingCandyEffect::Launch(SpawnStringBlockType type, Slot& cell, Side direction) {
    GameObject* object = SpawnStringBlock::GetSpawnBlockObject(type);
    auto* candy = object ? object->Get<RollingCandyEffect>() : nullptr;
    // Also null when the spawned object lacks the component; the cell then keeps the chip it had.
    if (!candy) return nullptr;
    // Has to come before Rolling, whose routine starts from the cell the candy stands in.
    cell.SetChip(candy);
    candy->Rolling(direction);
    return candy;
}

void RollingCandyEffect::AfterMix(Side direction) {
    ResumeCells();
    Rolling(direction);
}

void RollingCandyEffect::Rolling(Side direction) {
    if (!TakeCell()) return;
    // Set together with the count, so that OnDespawned subtracts only what was added here: a candy
    // that failed to take its cell was not counted.
    isCounted_ = true;
    ++GameMain::main->rolling;
    StartRoutine(Roll(direction));
}

void RollingCandyEffect::SetOff(SpawnStringBlockType picture, SFXIndex loop, Side direction) {
    // The picture is an object of its own and does the travelling. Without one the candy still
    // rolls and strikes, unseen.
    objRollingCandy = PlaceAt(SpawnStringBlock::GetSpawnBlockObject(picture), transform().Position());
    if (objRollingCandy) objRollingCandy->transform().SetAngle(HeadingOf(direction));
    SoundSFX::Play(SFXIndex::CandyBombStart);
    rollingSound = SoundSFX::Play(loop, true);
    ParentRemove();
}

Routine RollingCandyEffect::MoveTo(BoardPosition position) {
    const Vec3 target = BoardManager::main->GetSlotPosition(position.x, position.y);
    // Linear, so that the steps join into one even movement. The wait below does not depend on the
    // picture, so the strikes keep their pace without it: five cells take 0.5 s.
    if (objRollingCandy) Tweens::Move(*objRollingCandy, target, RollingMoveDelay).SetEase(Ease::Linear);
    co_await Seconds(RollingMoveDelay);
}

void RollingCandyEffect::Trample(Slot& cell, Side direction) {
    const bool toTheEnd = direction == Side::Top;
    cell.PauseGravity(toTheEnd ? 0 : slotDropLockTime);
    // OnDespawned resumes the cells in this list. The other directions rely on the 0.3 s pause and
    // need no entry.
    if (toTheEnd) listTrampledSlotGravity.emplace_back(cell);
    // Read before the strike and not reset along the way: once the candy has crossed painted
    // jelly, the flag stays on for the cells that follow.
    onJelly |= cell.IsPaintedJelly;
    Strike(cell.x, cell.y, direction);
}

void RollingCandyEffect::OnDespawned() {
    BombMixEffect::OnDespawned();
    if (std::exchange(isCounted_, false) && GameMain::main) --GameMain::main->rolling;
    if (const auto sound = std::exchange(rollingSound, nullptr)) sound->Stop();
    if (const auto picture = std::exchange(objRollingCandy, nullptr)) BlocksPool().Despawn(*picture);
    // The list is emptied before the cells resume, so a second despawn resumes nothing and a
    // reused candy starts with no old cells.
    for (const Ref<Slot>& cell : std::exchange(listTrampledSlotGravity, {})) {
        if (cell) cell->ResumeGravity();
    }
}

// --- The small candy ---

Routine SmallCandyMixEffect::Roll(Side direction) {
    // Set before the first step, so that the closing effects have a place even if the candy cannot
    // move at all.
    lastPositionSlot = GetSlot();
    const float makeSeconds = CreateMix();
    if (makeSeconds > 0) co_await Seconds(makeSeconds);
    SetOff(SpawnStringBlockType::SmallCandyRolling, SFXIndex::CandyBombRollingLoop, direction);
    if (!lastPositionSlot->block) Trample(*lastPositionSlot, direction);
    // Must follow SetOff, which creates the picture that the additions are attached to.
    AfterRollingObjectCreate();

    // Rolling right from x = 2 towards a pocket at x = 5, the candy makes three moves and
    // `lastPositionSlot` ends at x = 4. A hole or a cell that cannot be crushed stops it before
    // the move; a pocket or a candy stops it after, so that it is seen going in.
    for (BoardPosition next = Beside({sx, sy}, direction);; next = Beside(next, direction)) {
        const Ref<Slot> cell = BoardManager::main->GetSlot(next);
        if (!cell || !cell->canBeCrush) break;
        co_await MoveTo(next);
        // Asked before Trample, or the strike would hit the very pocket or candy that takes this
        // one in.
        if (IsSwallowedBy(*cell, direction)) break;
        Trample(*cell, direction);
        lastPositionSlot = cell;
    }

    GameMain::main->EventCounter();
    SoundSFX::PlayCap(SFXIndex::CandyBombRemove);
    RemoveEffect();
    EndRolling();
}

bool SmallCandyMixEffect::IsSwallowedBy(Slot& cell, Side direction) {
    if (auto* pocket = dynamic_cast<Pocket*>(cell.GetBlock())) {
        pocket->GoalIn(direction);
        return true;
    }
    auto* candy = dynamic_cast<CandyChip*>(cell.GetChip());
    // A candy under a block does not merge: the cell is trampled like others and the roll goes on.
    if (!candy || cell.block) return false;
    // The resting candy is crushed before Launch puts the large one in its place as the cell's
    // chip.
    candy->CrushCandyChip();
    Launch(SpawnStringBlockType::LargeCandyMixEffect, cell, direction);
    if (Camera* camera = Camera::Main()) Tweens::Shake(camera->gameObject(), kShakeSeconds, kShakeStrength);
    return true;
}

void SmallCandyMixEffect::RemoveEffect() {
    ShowEffect(SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::CandyCrush),
               lastPositionSlot->transform().Position(), kRemoveSeconds);
}

// --- A small candy with a special ---

void SmallCandyAfterMixEffect::AddToPicture(GameObject* effect) {
    // Hangs on the picture so that it rolls along; without a picture it stays with the candy's own
    // object.
    objMixAddEffect = AttachTo(effect, objRollingCandy ? *objRollingCandy : gameObject());
}

void SmallCandyAfterMixEffect::OnDespawned() {
    // Goes back to its pool before the base class despawns the picture it hangs on.
    if (const auto effect = std::exchange(objMixAddEffect, nullptr)) GameEffectPool().Despawn(*effect);
    SmallCandyMixEffect::OnDespawned();
}

void SmallCandyAfterMixEffect::EndRolling() {
    // Comes before Finish, because it still needs this candy's id and last cell.
    AfterEffect();
    SmallCandyMixEffect::EndRolling();
}

// The effect stands in the cell without being its chip, so that it displaces nothing.
void SmallCandyAfterMixEffect::AfterEffect() {
    GameObject* object = AttachTo(GetAfterChipEffect(), lastPositionSlot->gameObject());
    if (!object) return;
    BombMixEffect& effect = *object->Get<BombMixEffect>();
    effect.isCandyMix = true;
    effect.parentSlot = lastPositionSlot->slotForChip;
    // Set before the start, since the effect works from them. For the rainbow, `targetId` is the
    // colour that PickTargets collects, and kNoColor makes it take the most common one.
    effect.id = effect.targetId = id;
    effect.StartMixEffect();
}

float SmallCandyHVBombMixEffect::CreateMix() {
    // A candy without a colour has a negative id and borrows the picture of colour 0. The answer
    // equals the effect's lifetime, so rolling begins as the effect ends.
    PlayEffect(SpawnStringEffect::GetSpawnEffectObjectSmallCandyHVMixMake(std::max(id, 0)), kLineMakeSeconds);
    return kLineMakeSeconds;
}

void SmallCandyHVBombMixEffect::AfterRollingObjectCreate() {
    AddToPicture(SpawnStringEffect::GetSpawnEffectObjectSmallCandyHVMixLine(std::max(id, 0)));
}

GameObject* SmallCandyHVBombMixEffect::GetAfterChipEffect() const {
    return SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::CandyAfterMixEffectHVBomb);
}

float SmallCandySimpleBombMixEffect::CreateMix() {
    PlayEffect(SpawnStringEffect::GetSpawnEffectObjectSmallCandyBombMixMake(std::max(id, 0)), kBombMakeSeconds);
    return kBombMakeSeconds;
}

void SmallCandySimpleBombMixEffect::AfterRollingObjectCreate() {
    AddToPicture(SpawnStringEffect::GetSpawnEffectObjectSmallCandyBombMixLine(std::max(id, 0)));
}

GameObject* SmallCandySimpleBombMixEffect::GetAfterChipEffect() const {
    return SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::CandyAfterMixEffectBomb);
}

GameObject* SmallCandyRainbowBombMixEffect::GetAfterChipEffect() const {
    // This variant overrides neither CreateMix nor AfterRollingObjectCreate, so it sets off
    // without delay and looks like a plain small candy until it stops.
    return SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowChipMixEffect);
}

// --- The large candy ---

Routine LargeCandyMixEffect::Roll(Side direction) {
    SetOff(SpawnStringBlockType::LargeCandyRolling, SFXIndex::CandyBombCandyBombMixRollingLoop, direction);
    co_await Seconds(kLargeLeadInSeconds);

    // The candy's own column or row is struck first. Holes do not stop it: from x = 6 with the
    // last column at 8, it strikes 6, 7 and 8, and the third move carries the picture off the
    // board.
    for (BoardPosition middle(sx, sy); middle.IsOnBoard();) {
        TrampleBand(middle, direction);
        middle = Beside(middle, direction);
        co_await MoveTo(middle);
    }

    GameMain::main->EventCounter();
    SoundSFX::Play(SFXIndex::CandyBombCandyBombMixRollingEnd);
    Finish();
}

void LargeCandyMixEffect::TrampleBand(BoardPosition middle, Side direction) {
    for (int lane : kLaneOrder) {
        // The offsets are swapped to step across the direction: rolling right, (1, 0), the lanes
        // differ in y; rolling up, they differ in x. Lanes that fall on a hole or beyond the edge
        // are skipped.
        Slot* cell = BoardManager::main->GetSlot(middle.x + lane * Utils::SideOffsetY(direction),
                                                 middle.y + lane * Utils::SideOffsetX(direction));
        if (cell) Trample(*cell, direction);
    }
}

}  // namespace hm
