/*
 * Wears ground down by accepted hits and, when `level` reaches 0, starts one routine that releases
 * the content and then removes the block. The kind given at construction holds both facts: its
 * place within its family is the level, and the family decides the content. Goal pieces are
 * announced, revealed and then thrown, while blasts and moves start without a wait. The blasts go
 * back through the board as ordinary hits, this cell included.
 */
#include "board/blocks/layered/Dig.h"

#include "board/BoardManager.h"
#include "board/cells/Slot.h"
#include "board/chips/SimpleBomb.h"
#include "board/spawn/BoardPools.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/Utils.h"
#include "frame/sound/SoundSFX.h"
#include "level/Beside.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Pool.h"
#include "play/GameMain.h"
#include "ui/hud/CPanelGameUI.h"

namespace hm {
namespace {

constexpr int kMaxLevel = 3;
constexpr int kBonusMoves = 5;
// It picks the look of the blasts and also goes to SlotCrush as `fromCrushId`, so their hits carry
// colour 0.
constexpr int kBlastColor = 0;
constexpr int kBlastReach = 2;
constexpr float kPieceRevealSeconds = 0.5f;
constexpr float kAreaBlastSeconds = 1;
constexpr float kColumnBlastSeconds = 1.2f;
constexpr float kDustSeconds = 2;

// The kind of one layer in the same family.
IBlockType FamilyOf(IBlockType kind) {
    const IBlockType first = IsDiggingTreasure(kind) ? IBlockType::Digging_HP1_Treasure_G1 : IBlockType::Digging_HP1;
    // Integer division drops the layer. A kind 4 past `first` gives 4 / 3 * 3 = 3, the start of
    // the second family, and the constructor then gets level 4 - 3 + 1 = 2. This needs the three
    // levels of a family to be consecutive values.
    return first + (kind - first) / kMaxLevel * kMaxLevel;
}

}  // namespace

Dig::Dig(IBlockType kind)
    : StandingBlock(kind, {.hammer = true, .nearMatch = true}), level(kind - FamilyOf(kind) + 1) {}

void Dig::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
    if (!TakeHitOfEvent()) return;
    --level;
    PlayCrushSound(blockType);
    PlayLevelDown();
    if (level != 0 || destroying) return;
    // Set before the routine starts, because a blast in it hits this cell again.
    destroying = true;
    StartRoutine(Release());
}

// `level` is already lowered here, so 0 means that the last layer has just gone. Below 0 there is
// no sound.
void Dig::PlayCrushSound(IBlockType type) const {
    if (level == 0) SoundSFX::PlayCap(SFXIndex::DigLastBlock);
    if (level == 1) SoundSFX::PlayCap(SFXIndex::DigBlock);
    // Only ground that began with three layers arrives at 2, and `blockType` keeps its first value
    // as layers go, so comparing with the HP3 kind is enough.
    if (level == 2) SoundSFX::PlayCap(type == IBlockType::Digging_HP3_Bomb2 ? SFXIndex::Dig5Move : SFXIndex::DigBlock);
}

void Dig::PlayLevelDown() const {
    const auto* changeAnimator = Get<Animator>();
    const auto isIn = [&](std::string_view state) { return changeAnimator && changeAnimator->IsInState(state); };
    // Without an Animator no state matches, and the choice is "SetLevelDown".
    Trigger(std::ranges::any_of(kSkipStates, isIn) ? "SetSkip" : "SetLevelDown");
    Trigger("SetLevelDownComplete");
}

Routine Dig::Release() {
    using enum IBlockType;
    using Piece = SpawnStringGamePlayingType;
    using Goal = CollectBlockType;
    // The family stands for all three starting levels, so one case serves each content. Plain
    // ground falls to the default and releases nothing.
    switch (FamilyOf(blockType)) {
        case Digging_HP1_Collect: co_await ReleasePiece(Piece::EffectDiggingCollect, Goal::DiggingCandy); break;
        case Digging_HP1_Treasure_G1:
            co_await ReleasePiece(Piece::EffectDiggingCollectTreasureG1, Goal::DiggingTreasure_G1);
            break;
        case Digging_HP1_Treasure_G2:
            co_await ReleasePiece(Piece::EffectDiggingCollectTreasureG2, Goal::DiggingTreasure_G2);
            break;
        case Digging_HP1_Treasure_G3:
            co_await ReleasePiece(Piece::EffectDiggingCollectTreasureG3, Goal::DiggingTreasure_G3);
            break;
        case Digging_HP1_Bomb1: BlastArea(); break;
        case Digging_HP1_Bomb2: GiveMoves(); break;
        case Digging_HP1_Bomb3: BlastColumn(); break;
        default: break;
    }
    // Reached only when the awaited release is over, since the release still uses this block's
    // `slot`, layer and position.
    Remove(kDustSeconds);
}

// The piece is announced before it shows itself, or the last move could lose a level that it has just won.
Routine Dig::ReleasePiece(SpawnStringGamePlayingType type, CollectBlockType goal) {
    GameMain::main->PrevThrowCollectItem(goal);
    const Ref<GameObject> piece = PlaceAt(SpawnStringGamePlaying::GetSpawnObject(type), Position());
    if (piece) Utils::SetLayers(*piece, gameObject().layer);
    co_await Seconds(kPieceRevealSeconds);

    GameObject* trail =
        piece ? SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::BringDownEffectTrail) : nullptr;
    if (trail) {
        Utils::SetLayers(*piece, trail->layer);
        AttachTo(trail, *piece);
        const Vec3 counter = CPanelGameUI::Instance().GetCollectObjectGameCameraPosition(goal);
        // The trail goes back to its pool after the flight time from its present position to the
        // counter.
        GameEffectPool().Despawn(*trail, GameMain::CalculateThrowingTime(trail->transform().Position(), counter));
    }
    // This runs with null too when no piece could be spawned, so the goal announced above still
    // gets its throw.
    GameMain::main->ThrowCollectItem(piece.get(), goal, 0, &GamePlayingPool());
}

void Dig::BlastArea() {
    ShowEffect(SpawnStringEffect::GetSpawnEffectObjectSimpleBombCrush(kBlastColor), Position(), kAreaBlastSeconds);
    ShowEffect(SpawnStringEffect::GetSpawnEffectObjectSmallCandyBombMixRemove(kBlastColor), Position(),
               kAreaBlastSeconds);
    const int x = slot->x, y = slot->y;
    // Read once before the first hit, so all cells get the same answer even if a hit changes this
    // one.
    const bool jelly = slot->IsPaintedJelly;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) SlotClushDig(x + dx, y + dy, kBlastColor, jelly);
    }
    // With the 3x3 square these tips make a cross. From (4, 4) the square covers 3 to 5 both ways,
    // and the tips add (2, 4), (6, 4), (4, 2) and (4, 6).
    for (const Side side : Utils::straightSides) {
        const BoardPosition tip = Beside({x, y}, side, kBlastReach);
        SlotClushDig(tip.x, tip.y, kBlastColor, jelly);
    }
    BoardManager::main->SlotCrush(x, y, {.scoreType = ScoreType::CrushItem3x3, .includeCrushChip = false});
}

void Dig::BlastColumn() {
    ShowEffect(SpawnStringEffect::GetSpawnEffectObjectVBombCrush(kBlastColor), Position(), kColumnBlastSeconds);
    const int x = slot->x, y = slot->y;
    const bool jelly = slot->IsPaintedJelly;
    // The reach of kBoardHeight - 1 both ways covers the column from any row, and SlotClushDig
    // drops the steps that leave the board. The block's own cell is left out here and hit once
    // after the loop.
    for (int i = 1; i < kBoardHeight; ++i) {
        SlotClushDig(x, y + i, kBlastColor, jelly);
        SlotClushDig(x, y - i, kBlastColor, jelly);
    }
    BoardManager::main->SlotCrush(x, y, {.scoreType = ScoreType::CrushItem4x1, .includeCrushChip = false});
}

void Dig::GiveMoves() const {
    const Vec3 cell = BoardManager::main->GetSlotPosition(slot->x, slot->y);
    CPanelGameUI::Instance().ThrowPurchasedItemEffectForDigging(SpawnStringEffectType::SuccessBuyMove, kBonusMoves,
                                                                cell, false);
    GameMain::main->IsGettingItem = true;
}

// The direction comes from the cell's offset to this block, so a cell two to the right passes (2,
// 0).
void Dig::SlotClushDig(int x, int y, int id, bool isPaintJelly) {
    if (!BoardPosition(x, y).IsOnBoard()) return;
    BoardManager::main->SlotCrush(x, y,
                                  {.scoreType = ScoreType::ChipCrushByItemBlock,
                                   .fromCrushId = id,
                                   .crushDir = FindRollingDirection(x - slot->x, y - slot->y),
                                   .doPaintJelly = isPaintJelly});
}

Side Dig::FindRollingDirection(int x, int y) { return SimpleBomb::FindRollingDirection(x, y); }

}  // namespace hm
