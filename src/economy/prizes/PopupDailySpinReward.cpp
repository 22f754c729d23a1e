/*
 * Runs the lobby's daily wheel on top of PopupRoulette. The dates of the last free and premium
 * spins decide which wheel is shown, and that choice, kept in freeWheel_, governs the draw, the
 * prize and the date to be written. A press spins the free wheel directly and the other after a
 * watched advertisement. When the wheel rests, the prize is credited before this popup closes and
 * another displays it.
 */
#include "economy/prizes/PopupDailySpinReward.h"

#include "analytics/AppEventCommonParameters.h"
#include "analytics/AppEventManager.h"
#include "economy/ads/AdNetworkManager.h"
#include "economy/prizes/Weights.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/SceneControlManager.h"
#include "frame/scenes/SceneLobby.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupRewardItems.h"

namespace hm {
namespace {

using AppEventCommonParameters::IsDifferentDay;
using enum ServerItemIndex;

bool FreeSpinWaits() { return IsDifferentDay(PlayerDataManager::Instance().lastRecvDailyBonusDateTime); }
bool AdSpinWaits() { return IsDifferentDay(PlayerDataManager::Instance().lastRecvDailyBonusPremiumDateTime); }

// Runs when the prize popup closes, so a free spin leads on to the advertisement spin if today's
// is still unused.
void OfferAdSpin() {
    if (AdSpinWaits()) SceneLobby::OnPressDailySpin();
}

void HideDailyButton() {
    // The cast gives null when the current scene is not the lobby, and then there is no button to
    // hide.
    const auto* lobby = dynamic_cast<SceneLobby*>(SceneControlManager::Instance().CurrentScene.get());
    if (lobby) lobby->ObjDailyBonusButton->SetActive(false);
}

}  // namespace

// clang-format off
constinit const PopupDailySpinReward::Wheel PopupDailySpinReward::itemDataFree{{
    {Coin, 1500, 2}, {BoosterRainbow, 1, 1}, {Coin, 500, 18}, {BoosterHVBomb, 1, 5},
    {Coin, 300, 20}, {BoosterHammer, 1, 5},  {Coin, 200, 25}, {BoosterRainbow, 1, 1}}};

// These weights add up to 100 and read as percentages. Those of the free wheel add up to 77, so
// its 25 for 200 coins is about 32%.
constinit const PopupDailySpinReward::Wheel PopupDailySpinReward::itemDataPremium{{
    {Coin, 3000, 1},        {BoosterHammer, 1, 18}, {BoosterHVBomb, 2, 4},  {BoosterHammer, 1, 18},
    {BoosterHVBomb, 1, 19}, {BoosterHammer, 2, 8},  {BoosterRainbow, 1, 4}, {Coin, 300, 28}}};
// clang-format on

void PopupDailySpinReward::Start() {
    UpdateSpinData();
    Popup::Start();
}

void PopupDailySpinReward::UpdateSpinData() {
    freeWheel_ = FreeSpinWaits();
    ShowSpinButton(freeWheel_);
    boardImage->SetSprite(boardSprites[freeWheel_ ? 0 : 1]);
    for (std::size_t i = 0; const dailySpinItemData& slot : itemData()) {
        ImageRewardItems[i]->SetSprite(UIManager::Instance().GetServerRewardItemTypeSprite(slot.rewardIndex));
        ImageRewardItems[i]->SetNativeSize();
        TextRewardItemValues[i++]->text = PlayerDataManager::GetRewardCountValue(slot.rewardIndex, slot.rewardCount);
    }
}

void PopupDailySpinReward::OnPressSpin() {
    if (!enableButton) return;
    UpdateSpinData();  // a new day may have begun since the popup opened
    if (freeWheel_) return LockAndSpin();

    const auto finished = [this](bool watched) {
        // LockAndSpin clears enableButton, so a second finished advertisement cannot start another
        // spin over a running one.
        if (watched && enableButton) LockAndSpin();
    };
    AdNetworkManager::Instance().ShowRewardAVIAd({this, finished});
}

int PopupDailySpinReward::DrawSlot() const { return Weights::Draw(itemData()); }

Routine PopupDailySpinReward::ShowResult() {
    const dailySpinItemData prize = itemData().at(std::size_t(selectedRewardItemDataIndex));
    // Slots are counted from 0 here and from 1 in the event, so slot 7 is reported as 8.
    AppEventManager::Instance().SendAppEventDailySpinBonusCollected(
        AppEventManager::m_TempBox->AutoDailyRewardPopup, selectedRewardItemDataIndex + 1, int(prize.rewardIndex),
        prize.rewardCount, spinByCoin);
    Grant(prize);
    // Must follow Grant, which writes the date of the spin just used; before it, that spin would
    // still seem to be waiting.
    if (!FreeSpinWaits() && !AdSpinWaits()) HideDailyButton();

    OnEventClose();
    auto* reward = PopupManager::Instance().Open<PopupRewardItems>(
        PopupType::PopupRewardItems, {.enableBackCloseButton = true, .actionCloseEvent = &OfferAdSpin});
    // The prize is already credited, so if no popup opens only its display is lost.
    if (reward) reward->SetData(prize.rewardIndex, prize.rewardCount, false);
    co_return;
}

void PopupDailySpinReward::Grant(const dailySpinItemData& prize) const {
    PlayerDataManager& player = PlayerDataManager::Instance();
    // Lives to the end of the function, so it spans both the date and the prize.
    const Preferences::Transaction prizeAndDate;
    if (freeWheel_) {
        player.SetDailyBonusReceived();
    } else if (AdSpinWaits()) {
        player.SetDailyBonusPremiumReceived();
    }
    player.RewardServerItem(prize.rewardIndex, prize.rewardCount, ItemEarnedBy::Daily_Spin_Bonus, -1, true);
}

}  // namespace hm
