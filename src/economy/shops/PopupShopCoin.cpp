/*
 * Runs the coin shop popup: it fills the rows from the catalogue, keeps the coin display up while
 * open, and hands out the daily coins after an advertisement. Start prepares the view and reports
 * that it was shown. OnPressDailyFreeCoin only starts the advertisement; the coins are given
 * later, in the callback GiveDailyFreeCoins. On closing, the popup beneath and the current scene
 * decide whether the coin display stays.
 */
#include "economy/shops/PopupShopCoin.h"

#include "analytics/AppEventManager.h"
#include "economy/ads/AdNetworkManager.h"
#include "economy/profile/PlayerDataManager.h"
#include "economy/shops/ItemsShopCoin.h"
#include "frame/SceneControlManager.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/WidgetTweens.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace hm {

void PopupShopCoin::Start() {
    if (ImageBackBlocking) {
        ImageBackBlocking->gameObject().SetActive(true);
        ImageBackBlocking->color = Color::Black().WithAlpha(0);
        WidgetTweens::Fade(*ImageBackBlocking, 0.5f, 0.5f);
    }
    Popup::Start();
    // Must come before the funnel event below, which reports this value; coinShopType therefore
    // has to be set before Start runs.
    if (coinShopType == CoinShopType::DoubleCoin) purchaseTypeOfPopup = PurchaseTypeOfPopup::Double_Coin_Store;
    InitViewMain();
    InitCoinPackageData();
    AppEventManager::Instance().SendAppEventPurchaseFunnelPopupShown(purchaseTypeOfPopup);
    UIManager::Instance().SetCoinCurrencyMenuLayer(true);
    if (ObjDailyFreeCoin) ObjDailyFreeCoin->SetActive(PlayerDataManager::CanRecvFreeCoin());
}

// Repeated every frame, so the layer returns if other code switches it off while this popup is
// open.
void PopupShopCoin::Update() { UIManager::Instance().SetCoinCurrencyMenuLayer(true); }

void PopupShopCoin::InitViewMain() const {
    // The behaviour array takes its size from shopCoinData, so the index fits both; each reference
    // must be set, as none is checked.
    for (std::size_t i = 0; i < shopCoinData.size(); ++i) shopCoinBehavior[i]->SetData(shopCoinData[i]);
}

void PopupShopCoin::InitCoinPackageData() const {
    // The vector's length is free. With one row and two packages, only the first package is shown;
    // surplus rows are left untouched.
    const std::size_t rows = std::min(shopCoinPackageBehavior.size(), shopCoinPackageData.size());
    for (std::size_t i = 0; i < rows; ++i) shopCoinPackageBehavior[i]->SetData(shopCoinPackageData[i]);
}

void PopupShopCoin::OnEventClose() {
    Popup::OnEventClose();
    UIManager::holdOnUpdateCoin = false;

    // Read after the base class has closed the popup; read earlier, it would describe the state
    // before closing.
    const PopupType top = PopupManager::Instance().CurrentPopupType;
    const bool inLevel = SceneControlManager::Instance().CurrentSceneType == SceneType::Game;
    const bool gameOver = top == PopupType::PopupGameOver || top == PopupType::PopupGameOverCollectInfo;
    // The booster shop keeps the coin display in any scene, a game-over popup only inside a level.
    const bool stillSpending = top == PopupType::PopupBoosterShop || (inLevel && gameOver);
    UIManager::Instance().SetCoinCurrencyMenuLayer(stillSpending);
    if (inLevel && !stillSpending) UIManager::Instance().HideCoinCurrentMenuLayer();
}

void PopupShopCoin::OnPressDailyFreeCoin() {
    AdNetworkManager::Instance().ShowRewardAVIAd({this, &PopupShopCoin::GiveDailyFreeCoins});
}

void PopupShopCoin::GiveDailyFreeCoins(bool watched) const {
    // An advertisement that was not watched changes nothing, so the offer stays on screen.
    if (!watched) return;
    if (ObjDailyFreeCoin) ObjDailyFreeCoin->SetActive(false);
    UIManager::Instance().ObjFreeCoinTag->SetActive(false);
    AppEventManager::Instance().SendAppEventAdCompleteSimple(AdAccessedBy::Coin_Store_Popup);

    // Lives to the end of the function, so that the coins and the day they were received are
    // written as one change.
    const Preferences::Transaction coinsAndDay;
    PlayerDataManager::Instance().RewardServerItem(ServerItemIndex::Coin, kDailyFreeCoins,
                                                   ItemEarnedBy::AD_Watching_Reward);
    PlayerDataManager::SetFreeCoinReceived();
}

}  // namespace hm
