/*
 * Plays the attacks for pairs of area and line bombs: a square, a cross and a band three cells
 * wide. Each StartMixEffect launches a routine that waits in Begin for a cell, shows its effect
 * and strikes outwards from the noted position. All three then free the board, hit their own floor
 * and call Finish, in that order. The cross runs its two lines as separate routines and waits for
 * both.
 */
#include "board/combinations/BombMixEffects.h"

#include "board/cells/Slot.h"
#include "board/chips/SimpleBomb.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/sound/SoundSFX.h"

namespace hm {
namespace {

constexpr int kSquareRadius = 2;
constexpr float kSquareEffectSeconds = 1.2f;
constexpr float kSquareHoldSeconds = 1;

constexpr float kCrossEffectSeconds = 1.5f;
constexpr float kCrossWindUpSeconds = 0.15f;
constexpr float kCrossStepSeconds = 0.04f;
constexpr float kCrossHoldSeconds = 0.12f;

constexpr float kWideEffectSeconds = 1.6f;
constexpr float kWideWindUpSeconds = 0.3f;
constexpr float kWideStepSeconds = 0.05f;

static_assert(kBoardWidth == kBoardHeight, "A sweep has the same reach along both axes");
// Distances stay below this, which is enough to get from one edge to the other.
constexpr int kReach = kBoardWidth;

}  // namespace

void SimpleSimpleMixEffect::StartMixEffect() { StartRoutine(MixEffect()); }

Routine SimpleSimpleMixEffect::MixEffect() {
    co_await Begin();
    PlayEffect(SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::BombBombMixCrush), kSquareEffectSeconds);
    SoundSFX::PlayCap(SFXIndex::SimpleSimpleBombMix);
    // Radius 2 gives 5 by 5, or 25 cells, including the effect's own. Those off the board are
    // dropped by Strike.
    for (int dy = -kSquareRadius; dy <= kSquareRadius; ++dy) {
        for (int dx = -kSquareRadius; dx <= kSquareRadius; ++dx) {
            Strike(sx + dx, sy + dy, SimpleBomb::FindRollingDirection(dx, dy));
        }
    }

    co_await Seconds(kSquareHoldSeconds);

    SetMatching(false);
    StrikeOwnFloor(ScoreType::MixItem3x3to3x3);
    Finish();
}

void HVBombMixEffect::StartMixEffect() { StartRoutine(MixEffect()); }

Routine HVBombMixEffect::MixEffect() {
    co_await Begin();
    // A negative colour becomes 0 before it selects the effect and goes into the strikes.
    id = std::max(id, 0);
    PlayEffect(SpawnStringEffect::GetSpawnEffectObjectHVBombMixCrush(id), kCrossEffectSeconds);
    SoundSFX::PlayCap(SFXIndex::HVBombMix);
    // The effect is about to leave this cell. The pause keeps it from refilling during the attack,
    // and the stored reference lets OnDespawned resume it.
    lockGravitySlot = GetSlot();
    lockGravitySlot->PauseGravity(0);
    if (!isCandyMix) ParentRemove();

    co_await Seconds(kCrossWindUpSeconds);
    // Both lines advance side by side, and the loop below holds the end back until the slower one
    // is done.
    StartRoutine(RemoveHLine());
    StartRoutine(RemoveVLine());
    while (!isCompleteHLine || !isCompleteVLine) co_await NextFrame();
    co_await Seconds(kCrossHoldSeconds);

    SetMatching(false);
    StrikeOwnFloor(ScoreType::MixItem4x1to4x1);
    Finish();
}

Routine HVBombMixEffect::RemoveLine(Side first, bool* isComplete) {
    *isComplete = false;
    // Starting at 1 leaves the effect's own cell to StrikeOwnFloor.
    for (int distance = 1; distance < kReach; ++distance) {
        const int dx = Utils::SideOffsetX(first) * distance;
        const int dy = Utils::SideOffsetY(first) * distance;
        const bool struckFirst = Strike(sx + dx, sy + dy, first);
        const bool struckSecond = Strike(sx - dx, sy - dy, Utils::MirrorSide(first));
        // Steps with both ends off the board cost no time. On a line of 9 cells the sweep takes 4
        // pauses, or 0.16 s, from the middle, but 8, or 0.32 s, from an end.
        if (struckFirst || struckSecond) co_await Seconds(kCrossStepSeconds);
    }
    *isComplete = true;
}

void WideLineMixEffect::StartMixEffect() { StartRoutine(MixEffect()); }

Routine WideLineMixEffect::MixEffect() {
    co_await Begin();
    // Without a colour there is no beam, but the wind-up below still applies.
    if (id != kNoColor) {
        PlayEffect(horizontal_ ? SpawnStringEffect::GetSpawnEffectObjectHBombBombMixCrush(id)
                               : SpawnStringEffect::GetSpawnEffectObjectVBombBombMixCrush(id),
                   kWideEffectSeconds);
    }
    SoundSFX::PlayCap(SFXIndex::HVBombSimpleBombMix);

    co_await Seconds(kWideWindUpSeconds);
    // Every distance takes its 0.05 s, even past the edge, so the duration does not depend on the
    // position.
    for (int distance = 0; distance < kReach; ++distance) {
        StrikeAtDistance(distance);
        co_await Seconds(kWideStepSeconds);
    }

    SetMatching(false);
    StrikeOwnFloor(ScoreType::MixItem4x1to3x3);
    Finish();
}

void WideLineMixEffect::StrikeAtDistance(int distance) const {
    const Side first = horizontal_ ? Side::Left : Side::Top;
    const int dx = Utils::SideOffsetX(first) * distance;
    const int dy = Utils::SideOffsetY(first) * distance;
    for (int lane = -1; lane <= 1; ++lane) {
        // The lanes lie across the sweep: a horizontal one also covers the rows above and below, a
        // vertical one the columns on either side.
        const int x = horizontal_ ? sx : sx + lane;
        const int y = horizontal_ ? sy + lane : sy;
        // At distance 0 both directions meet, so each side lane is hit once and the own cell is
        // skipped: two strikes. From distance 1 on there are six, three at each end.
        if (distance > 0 || lane != 0) Strike(x + dx, y + dy, first);
        if (distance > 0) Strike(x - dx, y - dy, Utils::MirrorSide(first));
    }
}

}  // namespace hm
