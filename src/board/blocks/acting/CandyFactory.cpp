/*
 * A jar that fills with each accepted hit and, when full, throws jam drops that recolour simple
 * chips elsewhere on the board. Matches go through BlockCrush and count down to a spray; the
 * hammer starts a double one at once. SpreadJam waits for its turn in the game, lets ThrowDrops
 * pick the cells and start a ThrowJamDrop for each, then refills the counter. Splash makes the
 * actual change when a drop lands.
 */
#include "board/blocks/acting/CandyFactory.h"

#include "board/BoardManager.h"
#include "board/blocks/acting/Lob.h"
#include "board/cells/Slot.h"
#include "board/chips/SimpleChip.h"
#include "board/spawn/BoardPools.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/Utils.h"
#include "frame/sound/SoundSFX.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Pool.h"
#include "play/GameMain.h"

namespace hm {
namespace {

constexpr float kShortestAim = 0.01f;
constexpr float kLongestAim = 0.1f;
constexpr float kDropInterval = 0.1f;
constexpr float kSplashSeconds = 1.9f;

std::vector<Ref<Slot>> CellsToRecolor(int color) {
    std::vector<Ref<Slot>> cells;
    for (const Chip* chip : BoardManager::main->GetChips()) {
        Slot* cell = chip->GetSlot();
        // Leaves out chips that already have the colour, and cells under a block or marked
        // isSafeObs.
        if (dynamic_cast<const SimpleChip*>(chip) && chip->id != color && !cell->block && !cell->isSafeObs) {
            cells.emplace_back(cell);
        }
    }
    return cells;
}

// Whatever fell into the cell during the flight is replaced, unless the level cannot be won without it.
bool CanBeReplaced(const Chip* chip) {
    return !chip || (chip->chipType != ChipType::BringDown && chip->chipType != ChipType::NumberChocolate);
}

}  // namespace

void CandyFactory::Initialize() {
    StandingBlock::Initialize();
    needCreateCandyCount = CreateCount;
}

// Drops still in flight go back to the pool, because the routines that would have removed them
// belong to this block.
void CandyFactory::OnDestroy() {
    Pool* pool = Pools::Find("GameEffect");
    for (const auto& drop : listObjDropEffect) {
        if (drop && pool) pool->Despawn(*drop);
    }
    listObjDropEffect.clear();
}

void CandyFactory::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
    if (TakeHitOfEvent()) CrushedByNearSlot();
}

void CandyFactory::CrushedByNearSlot() {
    // With a CreateCount of 3, the third hit reaches 0 and starts the spray. Later hits go below
    // zero and are ignored until the counter is refilled. Once the result is in, hits no longer
    // count at all.
    if (GameMain::main->isGameResult || --needCreateCandyCount < 0) return;
    Trigger("InputJam");
    SoundSFX::PlayCap(SFXIndex::JamFilling);
    if (needCreateCandyCount == 0) StartRoutine(SpreadJam(false, false));
}

void CandyFactory::SpewCandyByBooster(BoosterType type) {
    if (type == BoosterType::Hammer) StartRoutine(SpreadJam(true, true));
}

Routine CandyFactory::SpreadJam(bool isExplode, bool beInterval) {
    const Ref<GameMain> game = GameMain::main;
    // An empty counter makes hits during the hammer's spray fall below zero, so they cannot start
    // another.
    if (isExplode) needCreateCandyCount = 0;
    // The hammer can start a spray while an earlier one is still waiting, so only the last to
    // finish reports completion.
    ++unfinishedSprays_;
    completeBombCandyFactory = false;
    if (animator) animator->ResetTrigger("InputJam");
    Trigger("ExplodeJam");

    do {
        while (!game->canBombCandyFactory) co_await NextFrame();
        co_await game->WaitFor();
        // The game may withdraw its permission during these waits, so the flag is tested again
        // afterwards.
        co_await game->WaitFor(&GameMain::CanISpewCandyFactory);
    } while (!game->canBombCandyFactory);

    Trigger("EndWating");
    ++game->SpewingCandyFactoryCount;
    const int drops = isExplode ? 2 * SpewCandyCount : SpewCandyCount;
    co_await ThrowDrops(drops, beInterval);
    --game->SpewingCandyFactoryCount;
    // Refilled only after the drops are done, which discards hits taken during the spray.
    needCreateCandyCount = CreateCount;

    co_await game->WaitFor();
    completeBombCandyFactory = --unfinishedSprays_ == 0;
    game->SetBestMovesNull();
}

Routine CandyFactory::ThrowDrops(int count, bool beInterval) {
    // Chosen before the short wait, so a cell may have changed by the time its drop starts or
    // lands; the later steps check again.
    std::vector<Ref<Slot>> cells = CellsToRecolor(SpewCandyID);
    const float aim = Random::Range(kShortestAim, kLongestAim);
    co_await Seconds(aim);
    Utils::Shuffle(cells);
    // With 5 suitable cells and 8 drops, only 5 are thrown, and no cell is picked twice.
    cells.resize(std::min(cells.size(), std::size_t(count)));

    RoutineHandle lastDrop;
    for (const Ref<Slot>& cell : cells) {
        lastDrop = StartRoutine(ThrowJamDrop(cell));
        if (beInterval) co_await Seconds(kDropInterval);
    }
    // Waits for the drop that started last, not for each one.
    if (lastDrop.IsRunning()) co_await lastDrop;
}

Routine CandyFactory::ThrowJamDrop(Ref<Slot> targetSlot) {
    if (!targetSlot || !targetSlot->GetChip()) co_return;
    const Ref<GameObject> drop = SpawnStringEffect::GetSpawnEffectObjectJamShoot(SpewCandyID);
    const Vec3 from = Position();
    const Vec3 to = targetSlot->transform().Position();
    // Listed while it flies, so that OnDestroy can find it.
    listObjDropEffect.push_back(drop);
    SoundSFX::PlayCap(SFXIndex::JamThrowing);

    co_await Lob(drop, from, to);

    std::erase(listObjDropEffect, drop);
    if (targetSlot) Splash(*targetSlot);
}

void CandyFactory::Splash(Slot& cell) const {
    const Vec3 position = cell.transform().Position();
    ShowEffect(SpawnStringEffect::GetSpawnEffectObjectJamSpread(SpewCandyID), position, kSplashSeconds);
    SoundSFX::PlayCap(SFXIndex::JamDrop);
    Chip* old = cell.GetChip();
    // The splash is shown in any case, but a cell that has gained a block, or a chip that must
    // stay, is left as it is.
    if (cell.block || !CanBeReplaced(old)) return;
    // The old chip leaves before the new one is made in the same cell.
    if (old) old->ReturnToPool();
    BoardManager::main->GetNewSimpleChip(cell.x, cell.y, position, SpewCandyID);
}

}  // namespace hm
