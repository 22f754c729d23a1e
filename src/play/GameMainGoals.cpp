/*
 * Keeps the level's collect goals and flies each gathered piece to its counter. Every goal has two
 * counts: countOfEachTargetCountPreValue falls when a piece is claimed, countOfEachTargetCount
 * when it lands, so the first runs ahead while pieces are in the air. A piece is claimed with
 * PrevThrowCollectItem, then ThrowCollectItem starts the flight, and the coroutine Land removes
 * the piece and settles the second count through DecreaseCollect. A ginger man joins the same path
 * once CheckRescueGingerMan finds its cells uncovered.
 */
#include <fmt/core.h>

#include "board/BoardManager.h"
#include "board/blocks/layered/NumberChocolateBlock.h"
#include "board/cells/Slot.h"
#include "board/score/ScoreManager.h"
#include "board/spawn/BoardPools.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/Utils.h"
#include "frame/sound/SoundSFX.h"
#include "level/MapData.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Pool.h"
#include "play/GameMain.h"
#include "ui/hud/CPanelGameUI.h"

namespace hm {
namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr float kPortraitFadeLead = 0.3f;  // a piece counts this long before its flight would end
constexpr float kLandscapeFadeLead = 0.2f;
constexpr float kFlightSwell = 1.18f;
constexpr float kLandingScale = 0.5f;
constexpr float kFigureLandingScale = 0.1f;
constexpr float kFigureRiseSeconds = 1;
constexpr float kFigureStartDelay = 0.1f;

// The colour is added to the first tail effect, so it must follow the order of those effects. The
// rainbow and candy kinds ignore it. Other kinds get null, and ThrowCollectItem counts a piece at
// once when it has no object to fly.
GameObject* SpawnTailForSpecial(CollectBlockType kind, int color) {
    using Effect = SpawnStringEffectType;
    switch (kind) {
        case CollectBlockType::MakeSimpleBomb:
        case CollectBlockType::MakeHBomb:
        case CollectBlockType::MakeVBomb:
            return SpawnStringEffect::GetSpawnEffectObject(Effect::CandyCollectTailRed + color);
        case CollectBlockType::MakeRainbowChip:
            return SpawnStringEffect::GetSpawnEffectObject(Effect::CollectMakeRainbowBlock);
        case CollectBlockType::MakeCandyChip:
            return SpawnStringEffect::GetSpawnEffectObject(Effect::CollectMakeCandyBlock);
        default: return nullptr;
    }
}

// Undoes FadeOut, which takes the sprites' alpha to zero; a pooled piece would otherwise come back
// invisible.
void ClearTint(GameObject& item) {
    item.ForEachInChildren<SpriteRenderer>(false, [](SpriteRenderer& sprite) { sprite.color = Color::White(); });
}

void FadeOut(GameObject& item, float delay) {
    item.ForEachInChildren<SpriteRenderer>(
        false, [=](SpriteRenderer& sprite) { Tweens::Fade(sprite, 0, kFadeSeconds).SetDelay(delay); });
}

void SwellAndShrink(GameObject& item, CollectBlockType kind, float seconds, float delay) {
    // Relies on the order of the enum: kinds listed before RescueGingerMan keep their size.
    if (kind < CollectBlockType::RescueGingerMan) return;
    const float landingScale = kind == CollectBlockType::RescueGingerMan ? kFigureLandingScale : kLandingScale;
    // The swelling is relative to the present scale, the shrinking ends at a fixed one. With 0.8
    // seconds and a delay of 0.1, a piece grows by 18 percent from 0.1 to 0.5 and shrinks until
    // 0.9.
    Tweens::Scale(item, item.transform().LocalScale() * kFlightSwell, seconds / 2).SetDelay(delay);
    Tweens::Scale(item, landingScale, seconds / 2).SetDelay(seconds / 2 + delay);
}

// A piece that is no longer needed comes with the kind Null.
Routine Land(GameMain* game, Ref<GameObject> item, Ref<Pool> pool, float seconds, CollectBlockType kind) {
    co_await Seconds(seconds);
    if (item) GameMain::RemoveThrowCollectItem(*item, pool.get());
    // Lowered even if the object has gone meanwhile, to balance the increment in ThrowCollectItem.
    --game->throwingCollectItemCount;
    if (kind != CollectBlockType::Null) game->DecreaseCollect(kind, false);
}

// A position without a cell covers nothing, so a gap in the board does not hold a figure back.
bool Covers(const Slot* cell) {
    if (!cell) return false;
    const IBlockType block = cell->GetBlock() ? cell->GetBlock()->blockType : IBlockType::None;
    return cell->IsExistRockCandy() || MapData::IsBlockTypeIncludingChip(block) || IsSpriteDrink(block);
}

bool IsCovered(const CellArea& area) {
    return std::ranges::any_of(kAllBoardPositions, [&](BoardPosition at) {
        return area.Contains(at.x, at.y) && Covers(BoardManager::main->GetSlotFromSlotPosition(at.x, at.y));
    });
}

}  // namespace

// The answer is also stored in reachedTheTarget, so asking with the claimed counts overwrites what
// the landed counts gave. Outside collect mode it is false whatever the counts are.
bool GameMain::IsGameSuccess(bool isPreValueCheck) {
    const GoalCounts& counts = isPreValueCheck ? countOfEachTargetCountPreValue : countOfEachTargetCount;
    reachedTheTarget = isCollectMode && std::ranges::all_of(counts, [](int count) { return count <= 0; });
    return reachedTheTarget;
}

// The id serves as the goal kind and as the offset of the tail effect, so both enums must list the
// candies in the same order. The claimed count decides: with 2 needed and 2 in the air, a third
// candy throws nothing.
void GameMain::DecreaseCollectCandy(Vec3 startPos, int id) {
    const auto kind = CollectBlockType(id);
    if (countOfEachTargetCountPreValue[kind] < 1) return;
    PrevThrowCollectItem(kind);
    GameObject* tail = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::CandyCollectTailBlockRed + id);
    ThrowCollectItem(PlaceAt(tail, startPos), kind, 0, &GameEffectPool());
}

// Unlike in DecreaseCollectCandy, the id only picks the tail's colour and the goal kind comes
// separately.
void GameMain::DecreaseCollectMakeSpecialBlock(CollectBlockType collectBlockType, Vec3 startPos, int id) {
    if (countOfEachTargetCountPreValue[collectBlockType] == 0) return;
    PrevThrowCollectItem(collectBlockType);
    GameObject* tail = SpawnTailForSpecial(collectBlockType, id);
    ThrowCollectItem(PlaceAt(tail, startPos), collectBlockType, 0, &GameEffectPool());
}

// Claims one piece before it flies. The count stops at zero, but the jail flag is cleared even
// when nothing was pending.
void GameMain::PrevThrowCollectItem(CollectBlockType collectBlockType) {
    int& pending = countOfEachTargetCountPreValue[collectBlockType];
    if (pending > 0) --pending;
    if (collectBlockType == CollectBlockType::ChocolateJail) canMakeChocolateJail = false;
}

void GameMain::ThrowCollectItem(GameObject* objThrowItem, CollectBlockType collectBlockType, float startDelay,
                                Pool* pool) {
    // With nothing to fly the piece counts now. It is passed as already claimed, since the
    // throwing methods call PrevThrowCollectItem first.
    if (!objThrowItem) return DecreaseCollect(collectBlockType, false);
    GameObject& item = *objThrowItem;
    CPanelGameUI& display = CPanelGameUI::Instance();
    const Vec3 counter = display.GetCollectObjectGameCameraPosition(collectBlockType);
    const float seconds = CalculateThrowingTime(item.transform().Position(), counter);
    ++throwingCollectItemCount;
    // The goal was filled while this piece was on its way here. It still occupies the flight
    // counter for the usual time, then is removed without score or sound.
    if (countOfEachTargetCount[collectBlockType] == 0) {
        StartRoutine(Land(this, item, pool, seconds, CollectBlockType::Null));
        return;
    }

    // Pieces leave one after another: at an interval of 0.05 seconds the third waits 0.1.
    const float takeOff = throwingIntervalTime * float(throwingIntervalCount++);
    // Landing comes before the movement would end. In portrait, a take-off at 0.1 and a flight of
    // 0.8 give 0.1 + 0.8 - 0.3 = 0.6. The ease-out has by then covered about 98 percent of the
    // way, so the piece already appears to be at the counter.
    const float landing = takeOff + seconds - (display.IsOrientationPortrait ? kPortraitFadeLead : kLandscapeFadeLead);
    ClearTint(item);
    if (collectBlockType != CollectBlockType::PocketCandy) SoundSFX::PlayCapDelay(*this, seconds, SFXIndex::CollectGet);
    Tweens::Move(item, counter, seconds).SetEase(Ease::OutQuart).SetDelay(takeOff);
    FadeOut(item, landing);
    SwellAndShrink(item, collectBlockType, seconds, startDelay);
    StartRoutine(Land(this, item, pool, landing, collectBlockType));
}

void GameMain::RemoveThrowCollectItem(GameObject& item, Pool* pool) {
    // A piece without a pool is destroyed. A pooled one gets back its scale and tint, because the
    // next throw may reuse it.
    if (!pool) return item.Destroy();
    item.transform().SetLocalScale(1);
    ClearTint(item);
    pool->Despawn(item);
}

void GameMain::DecreaseCollect(CollectBlockType collectBlockType, bool countPrevValue) {
    // For callers that have not claimed the piece; passing true after a claim would take it off
    // twice.
    if (countPrevValue) PrevThrowCollectItem(collectBlockType);
    const bool isFriend = collectBlockType == CollectBlockType::RescueFriend;
    int& friendsLeft = BoardManager::main->remainRescueFriendInBoard;
    // Counts friends on the board and not the goal, so it falls even when the goal is already met.
    if (isFriend) --friendsLeft;

    int& needed = countOfEachTargetCount[collectBlockType];
    // Surplus pieces earn no score and leave the display alone.
    if (needed <= 0) return;
    --needed;
    AddScore(ScoreManager::GetScoreUnit(ScoreType::CollectItem));
    // For friends the display shows how many remain on the board, except in test play, where it
    // shows the goal.
    CPanelGameUI::Instance().UpdateCollect(collectBlockType, isFriend && !IsTestPlay() ? friendsLeft : needed);
}

float GameMain::CalculateThrowingTime(Vec3 startPos, Vec3 targetPos) {
    // The cube root keeps long flights short: distances of 1, 8 and 27 slots take 1, 2 and 3 times
    // throwFlyingTime.
    return throwFlyingTime * std::cbrt(Length(targetPos - startPos) / BoardManager::slotoffset);
}

void GameMain::CheckRescueGingerMan(int x, int y) {
    BoardManager& board = *BoardManager::main;
    const MapBoardData& data = *board.boardData;
    const RescueGingerManSize size = data.rescueGinerManSize(x, y);
    if (size == RescueGingerManSize::Null) return;

    // Any cell of a figure leads to its anchor. A cell at (4, 3) with sub-position (1, 2) gives
    // (3, 5).
    const CellArea area{x - data.rescueGingerManSubPosX(x, y), y + data.rescueGingerManSubPosY(x, y),
                        Utils::GetRescueGingerManSizeWidth(size), Utils::GetRescueGingerManSizeHeight(size)};
    const Slot* anchor = board.GetSlotFromSlotPosition(area.left, area.top);
    if (!anchor || IsCovered(area)) return;
    // Extracting takes the figure out of the map, so when several of its cells are cleared only
    // the first call that finds it uncovered releases it. An anchor at (3, 5) has the key 3x5.
    if (auto figure = board.ObjRescueGingerMan.extract(fmt::format("{}x{}", anchor->x, anchor->y))) {
        StartRoutine(AnimateRescueGingerManObject(figure.mapped(), size));
    }
}

Routine GameMain::AnimateRescueGingerManObject(Ref<GameObject> figure, RescueGingerManSize size) {
    if (!figure) co_return;
    // Claimed before the wait, so a check on the claimed counts sees the rescue while the figure
    // is still rising.
    PrevThrowCollectItem(CollectBlockType::RescueGingerMan);
    const bool liesOnItsSide = Utils::GetRescueGingerManSizeHeight(size) < Utils::GetRescueGingerManSizeWidth(size);
    if (auto* animator = figure->GetInChildren<Animator>())
        animator->SetTrigger(liesOnItsSide ? "Rotation" : "NoRotation");
    Utils::SetLayers(*figure, Layer::GameEffect);
    SoundSFX::Play(SFXIndex::GingerManRemove);

    co_await Seconds(kFigureRiseSeconds);
    // The null pool makes landing destroy the figure, which was not taken from a pool.
    ThrowCollectItem(figure.get(), CollectBlockType::RescueGingerMan, kFigureStartDelay, nullptr);
}

void GameMain::ActiveNumberChocolate(int inOrder) {
    // Loops over a copy, so a block that changes the board's list while being activated does not
    // upset the iteration.
    for (const auto blocks = BoardManager::main->listNumberChocolate; const auto& block : blocks) {
        if (block) block->ActiveNumberChocolate(inOrder);
    }
}

Routine GameMain::ThrowBezierItem(Ref<GameObject>, Vec3, Vec3, float, float delay) { co_await Seconds(delay); }

}  // namespace hm
