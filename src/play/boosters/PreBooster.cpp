/*
 * Lets the player choose a booster before a level, buying one with coins if none is held. A tap in
 * UseBooster buys if needed and then switches between MarkBooster and UnMarkBooster. The choice
 * lives twice: onSelect drives the look of this button, while the flags in PlayerDataManager
 * outlive it, and Refresh rebuilds the first from the second.
 */
#include "play/boosters/PreBooster.h"

#include "analytics/AppEventCommonParameters.h"
#include "analytics/AppEventManager.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/sound/SoundSFX.h"
#include "level/MapData.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Text.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

// What analytics call the purchases, by the booster's index.
constexpr std::array kPurchaseNames = {"Plus Move", "4*1 Booster Pack", "3X3 Booster Pack"};

void OfferCoins() {
    AppEventManager::m_TempBox->coinCategory = CoinCategory::PreBooster;
    AppEventManager::m_TempBox->adAccessedBy = AdAccessedBy::Coin_Store_Automatic_Popup;
    PopupManager::Instance().OpenPopupShopCoin();
}

}  // namespace

void PreBooster::Caching() {
    Booster::Caching();
    if (priceObj) return;
    priceObj = gameObject().Find("PriceSetForPreBooster");
    Show(gameObject().Find("Button_buy_bg"), false);
}

void PreBooster::Start() {
    preBoosterIndex = std::size_t(PlayerDataManager::GetPreBoosterIndex(boosterType));
    Caching();
    if (auto* price = Part<Text>("PriceSetForPreBooster/Text")) price->text = std::to_string(PriceCoin);
    Refresh();
}

void PreBooster::Refresh() {
    SetLockImage();
    const bool wasChosen = PlayerDataManager::Instance().markPreBooster.at(preBoosterIndex);
    if (wasChosen && Count() > 0) return MarkBooster();
    // Passing true keeps the stored flags, so a marked booster that has run out merely looks
    // unchosen.
    UnMarkBooster(true);
}

void PreBooster::SetLockImage() {
    Booster::SetLockImage();
    for (const auto& part : {buttonNumberObj, buttonAdObj, priceObj}) Show(part, false);
}

// A purchase runs on into the choice: with none held and 3 coins at a price of 3, one tap buys the
// booster and marks it.
void PreBooster::UseBooster(bool /*isTutorial*/) {
    if (Count() <= 0) {
        if (PlayerDataManager::Instance().Coin < PriceCoin) return OfferCoins();
        Buy();
    }
    if (onSelect) return UnMarkBooster(false);
    SoundSFX::Play(SFXIndex::GameItemButtonClickCandyBomb);
    MarkBooster();
}

void PreBooster::Buy() {
    auto& player = PlayerDataManager::Instance();
    {
        // Payment and booster belong to one transaction, and the inner scope closes it before any
        // event is sent.
        const Preferences::Transaction together;
        player.DecreaseCoin(PriceCoin);
        ++player.BoosterCount[boosterType];
        player.SaveBoosterData();
    }
    auto& events = AppEventManager::Instance();
    events.SendAppEventPreBoosterPurchased(MapData::main->gid, AppEventCommonParameters::GetBoosterName(boosterType));
    // The coins are already paid, so adding the price gives the earlier balance: from 10 coins at
    // 3, the event gets 10 and 7.
    events.SendAppEventCoinConsumed(PriceCoin, -1, player.Coin + PriceCoin, player.Coin, CoinCategory::PreBooster,
                                    kPurchaseNames.at(preBoosterIndex), 0);
}

void PreBooster::MarkBooster() {
    SetFlags(true);
    ShowChosen(true);
}

void PreBooster::UnMarkBooster(bool isOnDisable) {
    if (!isOnDisable) SetFlags(false);
    ShowChosen(false);
}

void PreBooster::SetFlags(bool chosen) const {
    auto& player = PlayerDataManager::Instance();
    player.runPreBooster.at(preBoosterIndex) = player.markPreBooster.at(preBoosterIndex) = chosen;
}

void PreBooster::ShowChosen(bool chosen) {
    onSelect = chosen;
    Show(selectEffect, chosen);
    UpdateTextBoosterCount();
}

// The base shows the buy button at a count of zero, so hiding it has to come after that call; here
// the price tag takes its place.
void PreBooster::UpdateTextBoosterCount() {
    Booster::UpdateTextBoosterCount();
    Show(priceObj, Count() <= 0);
    Show(buttonNumberObj, Count() > 0 && !onSelect);
    Show(buttonBuy, false);
}

void PreBooster::UpdatTextBoosterCountZero() {
    Booster::UpdatTextBoosterCountZero();
    Show(priceObj, false);
    Show(buttonAdObj, false);
}

}  // namespace hm
