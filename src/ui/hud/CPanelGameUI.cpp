/*
 * Runs the display of a level by passing values on to the portrait layout. Reset sets score, moves
 * and goals outright; after that SetTargetScore starts a count which Update advances frame by
 * frame, feeding the shown score to the star gauge, while SetMoveCount writes its number at once.
 * Purchases become routines of the layout, and waitChangedOrientation brings the layout up, then
 * places the board a frame later.
 */
#include "ui/hud/CPanelGameUI.h"

#include "analytics/AppEventEnums.h"
#include "board/BoardManager.h"
#include "board/spawn/BoardPools.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/Utils.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Text.h"
#include "play/GameMain.h"
#include "play/boosters/Booster.h"
#include "ui/hud/InGameUICollectBlock.h"
#include "ui/widgets/Gradient.h"
#include "ui/widgets/tweens/UITweenScale.h"

namespace hm {
namespace {

constexpr float kCountUpsASecond = 4;
constexpr int kFewMoves = 5;

}  // namespace

CPanelGameUI* CPanelGameUI::Existing() {
    // Awake normally fills _instance; the search serves callers that come before it.
    if (!_instance) _instance = SceneRoot().GetInChildren<CPanelGameUI>();
    return _instance.get();
}

// Dereferencing a Ref instead of the raw pointer is what turns a missing display into an
// exception.
CPanelGameUI& CPanelGameUI::Instance() { return *Ref<CPanelGameUI>(Existing()); }

std::string CPanelGameUI::GetCollectIconNormalBlockName(std::string_view blockTypeName) {
    return std::string("UI/CollectIcon/").append(blockTypeName);
}

void CPanelGameUI::Awake() {
    _instance = this;
    portraitMoveCountGradient = varPortrait->TextMoveCount->Get<Gradient>();
}

void CPanelGameUI::Start() {
    if (TestVersionWatermark) TestVersionWatermark->SetActive(false);
    ObjTouchToSkipEndBonusTime->SetActive(false);
}

void CPanelGameUI::Update() {
    CPanel::Update();
    // oldScore is where the count began and stays put while it runs, so equal values mean that
    // there is nothing to count.
    if (oldScore >= targetScore) return;

    // Counting from 100 to 500 with frames of 0.05 s, the fraction grows by 4 * 0.05 = 0.2: the
    // frames show 100, 180, 260 and so on, reaching 500 after a quarter of a second. Double
    // arithmetic lets the end land exactly on targetScore, where a float could round a large
    // score.
    ShowScore(int(oldScore + (double(targetScore) - oldScore) * Clamp01(lerpScoreTimeDuration)));
    lerpScoreTimeDuration += kCountUpsASecond * Time::Delta();
    varPortrait->UpdateStarPoint(_currentScore);
}

void CPanelGameUI::Reset(int startScore, int moveCount, const std::array<int, 3>& starPosition,
                         std::span<const MapDataCollectBlock> collectBlocks, int gid) {
    // Making both equal keeps Update from counting, so the start score appears at once.
    targetScore = oldScore = startScore;
    ShowScore(startScore);
    SetMoveCount(moveCount);
    varPortrait->Reset(collectBlocks, starPosition, gid);
}

void CPanelGameUI::SetTargetScore(int score) {
    // A new target in mid-count carries on from the number on screen: at 260 on the way to 500, a
    // target of 800 counts from 260 to 800 in a fresh quarter of a second.
    lerpScoreTimeDuration = 0;
    targetScore = score;
    oldScore = _currentScore;
}

void CPanelGameUI::ShowScore(int score) {
    std::string& text = varPortrait->TextScore->text;
    // The text is formatted anew just when the number changes. The check for an empty text covers
    // the first call, where a score of 0 equals the initial _currentScore and would otherwise show
    // nothing.
    if (std::exchange(_currentScore, score) != score || text.empty()) text = Utils::GetCurrencyNumberString(score);
}

void CPanelGameUI::SetMoveCount(int moveCount) {
    _currentMoveCount = moveCount;
    varPortrait->TextMoveCount->text = std::to_string(moveCount);
    // A count of 6 leaves here, while 5 or fewer recolours the number and punches it on each call.
    // The gradient comes from Awake, so that has to run before a low count is set.
    if (moveCount > kFewMoves || GameMain::main->isBonusTime) return;

    portraitMoveCountGradient->ChangeColor(orangeColor, redColor);
    PunchScale(varPortrait->TextMoveCount->gameObject());
}

Vec3 CPanelGameUI::GetCollectObjectGameCameraPosition(CollectBlockType type) const {
    const GameMain& game = *GameMain::main;
    // The icon's place belongs to the UI camera's world, and the effects are drawn by another
    // camera, so the point is converted from one world to the other.
    return game.UIGameCamera->WorldToWorldOf(*game.GameEffectCamera, GetCollectObjectPosition(type));
}

// Going through Vec2 drops the depth, which puts the board at z = 0.
Vec3 CPanelGameUI::GetBoardPosition() const { return {Vec2(varPortrait->GetBoardPosition()), 0}; }

void CPanelGameUI::ThrowPurchasedItemEffect(SpawnStringEffectType EffectType, int NumOfItem, bool gameContinue) {
    ThrowPurchasedItemEffectForDigging(EffectType, NumOfItem, Vec3(0), gameContinue);
}

void CPanelGameUI::ThrowPurchasedItemEffectForDigging(SpawnStringEffectType EffectType, int NumOfItem, Vec3 startPos,
                                                      bool gameContinue) {
    StartRoutine(varPortrait->BuyEffect(EffectType, varPortrait->throwingTarget, NumOfItem, ItemEarnedBy::Other_Reward,
                                        gameContinue, startPos));
}

void CPanelGameUI::ThrowPurchasedBoosterItemEffect(SpawnStringEffectType EffectType, int boosterTypeToInt,
                                                   int NumOfItem, ItemEarnedBy earnedBy, bool gameContinue) {
    const int index = PlayerDataManager::GetBoosterUiIndexesFromBoosterType(BoosterType(boosterTypeToInt), true);
    // A negative index becomes a huge one in the cast, so at() throws instead of reading outside
    // the list.
    GameObject& button = varPortrait->boosterUI.at(std::size_t(index))->gameObject();
    StartRoutine(varPortrait->BuyEffect(EffectType, button, NumOfItem, earnedBy, gameContinue));
}

void CPanelGameUI::OnPressTouchToSkipGameEndBonus() {
    ObjTouchToSkipEndBonusTime->SetActive(false);
    GameMain::main->SkipGameEndBonus();
}

Routine CPanelGameUI::waitChangedOrientation(bool isPortrait) {
    varPortrait->gameObject().SetActive(true);
    // Noted before the wait, so that the entrance plays just when this call found the layout not
    // yet initialised. A layout that was ready keeps its place.
    const bool wasInit = varPortrait->IsInit;
    while (!varPortrait->IsInit) co_await NextFrame();
    if (!wasInit) ShowUITween();

    IsOrientationPortrait = isPortrait;
    UpdateTextBoosterCount();
    StartRoutine(delayedSetBoardPositionAndBGScalar());
    // Effects still attached to the goal icons go back to their pool instead of staying with the
    // rearranged display.
    for (const ParticleSystem* effect : varPortrait->ObjCollectParent->GetAllInChildren<ParticleSystem>()) {
        GameEffectPool().Despawn(effect->gameObject());
    }
}

Routine CPanelGameUI::delayedSetBoardPositionAndBGScalar() {
    // The anchors are read a frame later, so the board follows where they stand then, not where
    // they stood when the routine began.
    co_await NextFrame();
    const Ref<GameObject> cells = BoardManager::main->slotGroup;
    if (cells) cells->transform().SetPosition(GetBoardPosition());
}

}  // namespace hm
