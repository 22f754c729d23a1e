/*
 * Decides whether a lost level goes on or is given up. Start shows the offers or the give-up
 * button, depending on whether the game can continue, and lists the open goals. Coins and
 * advertisement both end in Continue, which hands over the moves, and then CloseContinued, which
 * drops the close callback so that the level is not given up. Closing keeps that callback, but may
 * first pass it to a second window that repeats the offer. The quit window shares just the rise
 * from below.
 */
#include "ui/popups/level/PopupGameOver.h"

#include "analytics/AppEventManager.h"
#include "board/spawn/SpawnStringEffect.h"
#include "economy/ads/AdNetworkManager.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/sound/SoundSFX.h"
#include "frame/tables/ServerDataTable.h"
#include "frame/text/LocalizingStringManager.h"
#include "level/MapData.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/WidgetTweens.h"
#include "play/GameMain.h"
#include "ui/UIManager.h"
#include "ui/hud/CPanelGameUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/level/GoalIcons.h"

namespace hm {
namespace {

constexpr int kPrice = ServerDataTable::PRICE_COIN_CONTINUE_GAME;
constexpr const char* kNoMoveMessage = "POPUP_GAME_OVER_NO_MOVE_DESC";
constexpr const char* kStuckTitle = "POPUP_GAME_OVER_STUCK_TITLE";

// With a screen height of 1920 the view starts at -960 - 150 = -1110. The tween is returned so
// that the caller can add a completion callback.
Tween RiseFromBelow(GameObject& view, float seconds) {
    constexpr float kBeyondEdge = 150;
    view.transform().SetLocalPosition(Vec3(0, -std::trunc(Screen::Height() / 2) - kBeyondEdge, 0));
    return Tweens::LocalMoveY(view, 0, seconds).SetEase(Ease::OutCubic);
}

// Has to run after the payment and before Continue: it takes the balance on both sides of the
// payment, and it reports gameContinueCount before Continue raises it. A count of 2 is sent as 2
// and becomes 3 afterwards.
void ReportMovesBought(int coinsBefore, int coinsAfter) {
    constexpr int kMovePackId = 6;
    AppEventTempBox& box = *AppEventManager::m_TempBox;
    box.isPurchaseInGameOver = true;
    box.listUsedBoosterOrder.push_back(BoosterType::Move5);

    AppEventManager& events = AppEventManager::Instance();
    const GameMain& game = *GameMain::main;
    const int gid = MapData::main->gid;
    events.SendAppEventMovePackPurchased(BoosterType::Move5, gid, kPrice, box.gameContinueCount, coinsBefore,
                                         coinsAfter, game.countOfEachTargetCount);
    events.SendAppEventCoinConsumed(kPrice, gid, coinsBefore, coinsAfter, CoinCategory::Move, "Move+ Pack : 5 Moves",
                                    kMovePackId);
    events.SendAppEventInGameItemUsed(gid, kPrice, 0, BoosterType::Move5, MapData::main->moveCount, game.moveCount,
                                      game.countOfEachTargetCount);
}

}  // namespace

void PopupGameOver::Start() {
    Popup::Start();
    const bool canContinue = GameMain::main->CanContinue();
    ObjNormalButton->SetActive(canContinue);
    // The advertisement and give-up buttons are optional, and a layout may leave their references
    // empty; the normal and cancel buttons are required.
    if (ObjAdButton) ObjAdButton->SetActive(canContinue);
    if (ObjGiveUpButton) ObjGiveUpButton->SetActive(!canContinue);
    const LocalizingStringManager& texts = LocalizingStringManager::Instance();
    if (!canContinue && TextMessage) texts.SetLangValue(*TextMessage, kNoMoveMessage);
    if (IsStuck() && TextTitle) texts.SetLangValue(*TextTitle, kStuckTitle);
    ObjCancelButton->SetActive(true);
    tweeningCompleted = false;
    RiseFromBelow(*ObjectMainView, tweenValueInTime).OnComplete({this, [this] { tweeningCompleted = true; }});
    // The list is filled when the layout has one and the game's own choice of game over window is
    // this type.
    if (TargetList && GameMain::GetGameOverPoupupType() == PopupType::PopupGameOver) ListOpenGoals();
    UIManager::Instance().SetCoinCurrencyMenuLayer(true);
}

void PopupGameOver::OnDestroy() {
    if (ObjBundlePack) ObjBundlePack->Destroy();
}

// Pieces of the last move may still be flying to their counters; they count as collected.
void PopupGameOver::ListOpenGoals() {
    const GoalCounters& counters = CPanelGameUI::Instance().varPortrait->dicCollectObjs;
    for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
        const CollectBlockType type = goal.GetCollectBlockType();
        if (goal.IsEmpty() || !counters.contains(type)) continue;
        const GameMain& game = *GameMain::main;
        // The lower of the two counts wins: if one still says 3 and the other already says 1, the
        // row shows 1. If either has reached zero, the goal counts as done and gets no row.
        const int remaining = std::min(game.countOfEachTargetCount[type], game.countOfEachTargetCountPreValue[type]);
        if (remaining <= 0) continue;

        auto* row = InstantiateOnly<CollectBlockByGameOver>(TargetTemplate, *TargetList);
        if (const Sprite sprite = GoalIcon(goal); row && sprite) row->SetData(type, remaining, goal.count, sprite);
    }
}

void PopupGameOver::OnEventOK() {
    // Checked again at the press, so no coins are taken when more moves would not help.
    if (!GameMain::main->CanContinue()) return;
    PlayerDataManager& player = PlayerDataManager::Instance();
    const int coinsBefore = player.Coin;
    // Having exactly the price is enough. With less, nothing is taken and this window stays open;
    // the two values tell analytics why the coin shop was opened.
    if (coinsBefore < kPrice) {
        AppEventManager::m_TempBox->coinCategory = CoinCategory::Move;
        AppEventManager::m_TempBox->adAccessedBy = AdAccessedBy::Coin_Store_Automatic_Popup;
        return PopupManager::Instance().OpenPopupShopCoin();
    }
    player.DecreaseCoin(kPrice);
    ReportMovesBought(coinsBefore, player.Coin);
    Continue(kMovesForCoins);
    CloseContinued();
}

void PopupGameOver::OnPressAD() {
    if (GameMain::main->CanContinue()) AdNetworkManager::Instance().ShowRewardAVIAd({this, &PopupGameOver::OnAdResult});
}

void PopupGameOver::OnAdResult(bool rewarded) {
    if (!rewarded) return;
    // Once this is set, OffersSecondChance makes no further free offer.
    GameMain::main->alredyGetMoveByAD = true;
    Continue(kMovesForAd);
    AppEventManager::Instance().SendAppEventAdCompleteSimple(AdAccessedBy::Game_Continue);
    CloseContinued();
}

// The move count is not changed here; the panel receives the number together with the effect it
// throws.
void PopupGameOver::Continue(int moves) {
    CPanelGameUI::Instance().ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, moves, true);
    ++AppEventManager::m_TempBox->gameContinueCount;
}

void PopupGameOver::CloseContinued() {
    UIManager::Instance().HideCoinCurrentMenuLayer();
    UIManager::Instance().HideLoading();
    // The callback would give the level up, so it goes before the window closes. The base method
    // is named outright because this class's own OnEventOK would charge coins.
    eventClose = nullptr;
    Popup::OnEventOK();
}

void PopupGameOver::OnEventClose() {
    if (!OffersSecondChance()) return Popup::OnEventClose();

    // Taking the callback out first lets this window close without giving the level up. The next
    // window receives it as its close action, so the level is given up when that one is closed.
    const Action giveUp = std::exchange(eventClose, nullptr);
    Popup::OnEventClose();
    PopupManager::Instance().Open(PopupType::PopupGameOverAdView,
                                  {.enableBackCloseButton = true, .actionCloseEvent = giveUp});
}

// The board had no move left, though the moves had not run out.
bool PopupGameOver::IsStuck() const {
    return m_PopupType == PopupType::PopupGameOver && GameMain::main->failReason == GameFailResultReason::ShuffleLimit;
}

bool PopupGameOver::OffersSecondChance() const {
    // The second window is also of this class; without the type check, closing it would open it
    // again. The offer is for players who have never paid and have not yet had moves from an
    // advertisement, and it needs a video that is ready to play.
    return m_PopupType != PopupType::PopupGameOverAdView && GameMain::main->CanContinue() &&
           PlayerDataManager::Instance().PayCount == 0 && !GameMain::main->alredyGetMoveByAD &&
           AdNetworkManager::Instance().IsRewardVideoReady();
}

void PopupGameQuit::Start() {
    ImageBackBlocking->gameObject().SetActive(true);
    // Starts fully clear so that the fade has something to build on. With a rise of 2 seconds, the
    // fade begins after 1 second, while the window is still moving.
    ImageBackBlocking->color = Color::Clear();
    WidgetTweens::Fade(*ImageBackBlocking, 0.7f, 0.5f).SetDelay(tweenValueInTime / 2);
    Popup::Start();
    ObjRetryButton->SetActive(true);
    RiseFromBelow(*ObjectMainView, tweenValueInTime);
}

void PopupGameQuit::OnPressButtonRetry() {
    SoundSFX::Play(SFXIndex::ButtonClick);
    GameMain::main->OnEventGameRetry();
}

}  // namespace hm
