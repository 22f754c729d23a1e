/*
 * Sells a seasonal pack whose price a spin can lower. Start picks a pack and a wheel of discounts
 * from the player's history and coins, and each spin ends in ShowResult, which sets a new price
 * and offers a retry for coins. Buying takes saleItemPackCoinPrice and credits the pack, while a
 * player short of coins is led to a booster pack or the coin shop. A preference named after the
 * event and the year records that the introductory offer is used up.
 */
#include "economy/prizes/PopupSeasonSpinEventBase.h"

#include <fmt/core.h>

#include "analytics/AppEventManager.h"
#include "economy/prizes/SeasonSpinEventData.h"
#include "economy/prizes/Weights.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/Utils.h"
#include "frame/text/LocalizingStringManager.h"
#include "level/MapData.h"
#include "platform/render/Screen.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "play/GameMain.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

constexpr int kRichPlayerCoins = 50;
constexpr int kHighestRetryPrice = 5;
constexpr double kCountdownSeconds = 24 * 3600;
constexpr float kPortraitOverhang = 100;

// Returns false without opening anything if the pack was bought before, so callers can chain packs
// with || and the first one not yet bought opens.
bool OfferPack(const char* boughtKey, PopupType pack) {
    if (Preferences::GetInt(boughtKey) != 0) return false;
    PopupManager::Instance().Open(pack, {.enableBackCloseButton = true,
                                         .actionCloseEvent = &PopupSeasonSpinEventBase::OpenCoinShop,
                                         .enableOverlapPopup = true});
    return true;
}

std::string Times(int count) { return fmt::format("x{}", count); }

}  // namespace

// False means that both packs are already bought, which leaves the caller to open the coin shop
// itself.
bool PopupSeasonSpinEventBase::CheckOpenChristmasPackage() {
    return OfferPack("BuyBoosterV2ChristmasPack_1", PopupType::PopupBoosterChristmasPack1) ||
           OfferPack("BuyBoosterV2ChristmasPack_2", PopupType::PopupBoosterChristmasPack2);
}

bool PopupSeasonSpinEventBase::CheckOpenValentinePackage() {
    return OfferPack("BuyBoosterV2ValentinePack_1", PopupType::PopupBoosterValentinePack1) ||
           OfferPack("BuyBoosterV2ValentinePack_2", PopupType::PopupBoosterValentinePack2);
}

void PopupSeasonSpinEventBase::OpenCoinShop() {
    AppEventManager::m_TempBox->coinCategory = coinCategory;
    PopupManager::Instance().StarterPackCloseEventAfterShopCoinButtonPress(/*overlap=*/true);
}

std::string PopupSeasonSpinEventBase::DiscountText(int discountRate) { return fmt::format("{}% off", discountRate); }

// The year is part of the key, so an event that comes back the next year starts with its
// introductory offer again.
std::string PopupSeasonSpinEventBase::FirstSpinKey() const {
    return eventName + std::to_string(DateTime::Now().Year());
}

void PopupSeasonSpinEventBase::Start() {
    eventEndDateTime = SeasonSpinEventData::GetPeriodEndDateTime(SeasonSpinEventData::GetCurrentEvent());
    // The countdown appears only during the last 24 hours of the event.
    ObjEventRemainTime->SetActive(eventEndDateTime - DateTime::Now() <= kCountdownSeconds);
    ShowSpinButton(true);
    // There is no close button until a spin has ended and OfferRetry shows it.
    objCloseButton->SetActive(false);
    ObjDiscount->SetActive(false);
    ChooseOffer();
    ShowOffer();
    Popup::Start();
}

void PopupSeasonSpinEventBase::ChooseOffer() {
    if (Preferences::GetBool(FirstSpinKey())) {
        const int coins = PlayerDataManager::Instance().Coin;
        const auto tiers = spinDiscountItemData();
        // Takes the first tier that gives more coins than the player holds. The search stops
        // before the last tier, so that one is the fallback: with tiers of 10, 30 and 100, a
        // player with 30 coins gets 100, and so does one with 500. The list must not be empty.
        const auto tier =
            std::find_if(tiers.begin(), tiers.end() - 1, [coins](const auto& pack) { return pack.rewardCoin > coins; });
        // Exactly 50 coins already counts as rich.
        spinItemData = coins >= kRichPlayerCoins ? spinItemDataOver50Coin() : spinItemDataUnder50Coin();
        spinRewardItemData = *tier;
        rewardItemIndex = int(tier - tiers.begin());
    } else {
        spinItemData = spinItemDataFirst();
        spinRewardItemData = spinDiscountItemDataFirst();
    }
    // The full price holds until a spin lowers it, so the pack can also be bought without
    // spinning.
    saleItemPackCoinPrice = spinRewardItemData.saleCoin;
}

void PopupSeasonSpinEventBase::ShowOffer() const {
    for (std::size_t i = 0; i < spinItemData.size(); ++i) {
        TextSpinItemDiscountRate[i]->text = DiscountText(spinItemData[i].discount);
    }
    for (std::size_t i = 0; i < kPackEntries; ++i) {
        const auto [item, count] = spinRewardItemData.rewardItemDatas[i];
        ImageRewardItems[i]->SetSprite(UIManager::Instance().GetServerRewardItemTypeSprite(item));
        TextRewardItems[i]->text = Times(count);
        // A pack may have fewer kinds of item than there are places; a count of 0 hides the whole
        // place.
        TextRewardItems[i]->gameObject().Parent()->SetActive(count != 0);
    }
    TextRewardCoin->text = Times(spinRewardItemData.rewardCoin);
    TextSaleCoin->text = TextDiscountSaleCoin->text = std::to_string(spinRewardItemData.saleCoin);
}

void PopupSeasonSpinEventBase::Update() {
    // Held at 0 so that a popup left open past the end of the event shows no negative time.
    TextEventRemainTime->text = Utils::GetTimeFormat(std::max(0, int(eventEndDateTime - DateTime::Now())));
    const float overhang = Screen::Width() > Screen::Height() ? 0 : kPortraitOverhang;
    BGRectTransform->SetSizeDelta({2 * overhang, BGRectTransform->SizeDelta().y});
    // Repeated each frame while a popup of this kind is the current one, and left alone while
    // another popup is.
    if (dynamic_cast<PopupSeasonSpinEventBase*>(PopupManager::Instance().CurrentPopup.get())) {
        UIManager::Instance().SetCoinCurrencyMenuLayer(true);
    }
}

void PopupSeasonSpinEventBase::OnPressSpin() {
    if (!enableButton) return;
    // The first spin is free, since retryCount grows only when a result has been shown.
    spinByCoin = retryCount > 0;
    if (spinByCoin) {
        PlayerDataManager& player = PlayerDataManager::Instance();
        const int before = player.Coin;
        // Too few coins opens the shop and spends nothing, and the spin button stays usable for
        // another try.
        if (before < retryCoinValue) {
            AppEventManager::m_TempBox->coinCategory = coinCategory;
            return PopupManager::Instance().OpenPopupShopCoin();
        }
        player.DecreaseCoin(retryCoinValue);
        AppEventManager::Instance().SendAppEventCoinConsumed(retryCoinValue, -1, before, player.Coin, coinCategory, "",
                                                             0);
    }
    LockAndSpin();
}

int PopupSeasonSpinEventBase::DrawSlot() const { return Weights::Draw(spinItemData); }

Routine PopupSeasonSpinEventBase::ShowResult() {
    const int discount = spinItemData.at(std::size_t(selectedRewardItemDataIndex)).discount;
    AppEventManager::Instance().SendAppEventSeansonSpinEventCollected(
        eventName, MapData::main->gid, retryCount, selectedRewardItemDataIndex, fmt::format("{}% SALE", discount));
    // Set once the result is known, not at the press, so a spin that never gets this far leaves
    // the introductory offer in place.
    Preferences::SetBool(FirstSpinKey(), true);
    PlayerDataManager::Instance().dicSyncToServerEtc[FirstSpinKey()] = 1;

    co_await waitSpinResultEffect(discount);

    // Worked out from the full price, so a retry replaces the earlier discount and may turn out
    // worse. The cast drops the fraction: 25% off 30 coins is 22.5, so the price is 22.
    saleItemPackCoinPrice = int(float(100 - discount) / 100 * float(spinRewardItemData.saleCoin));
    TextDiscountSaleCoin->text = std::to_string(saleItemPackCoinPrice);
    ObjDiscount->SetActive(true);
    OfferRetry();
}

// Gives back the close button, the back key and the presses that LockAndSpin took away.
void PopupSeasonSpinEventBase::OfferRetry() {
    ShowSpinButton(false);
    objCloseButton->SetActive(true);
    // The price rises by one coin with each retry up to 5: a count of 0 becomes 1 and costs 1,
    // while a count of 7 becomes 8 and still costs 5.
    retryCoinValue = std::min(++retryCount, kHighestRetryPrice);
    TextRetryCoinCount->text = Times(retryCoinValue);
    TextDescription->text = Localized("SEASON_SPIN_EVENT_DESC_RETRY");
    enableButton = true;
    DisableBackKey = false;
}

void PopupSeasonSpinEventBase::OnPressBuyItem() {
    if (!enableButton) return;
    if (PlayerDataManager::Instance().Coin >= saleItemPackCoinPrice) {
        SellPack();
        UIManager::holdOnUpdateCoin = true;
        // The callback names a virtual method, so the override at the end of these definitions
        // runs and also lowers the coin display.
        return UIManager::Instance().ShowGetCoinEffect(*TextRewardCoin->gameObject().Parent(), Vec2(0),
                                                       {this, &Popup::OnEventClose}, spinRewardItemData.rewardCoin);
    }
    const SeasonSpinEvent running = SeasonSpinEventData::GetCurrentEvent();
    if (running == SeasonSpinEvent::Christmas && !CheckOpenChristmasPackage()) OpenCoinShop();
    if (running == SeasonSpinEvent::Valentine && !CheckOpenValentinePackage()) OpenCoinShop();
}

void PopupSeasonSpinEventBase::SellPack() const {
    PlayerDataManager& player = PlayerDataManager::Instance();
    const int gid = MapData::main->gid, before = player.Coin;
    // Spans everything below, so the payment and the contents of the pack belong to one
    // transaction.
    const Preferences::Transaction coinsAndPack;
    // Buying uses up the introductory offer too, as the player may not have spun at all.
    Preferences::SetBool(FirstSpinKey(), true);
    player.DecreaseCoin(saleItemPackCoinPrice);
    // Sent before the pack's own coins are added, so the reported balance shows the price alone:
    // 40 coins less 22 is 18.
    AppEventManager::Instance().SendAppEventCoinConsumed(saleItemPackCoinPrice, gid, before, player.Coin, coinCategory,
                                                         "CommonEventPack", rewardItemIndex + 1);
    player.IncreaseCoin(spinRewardItemData.rewardCoin);
    for (const auto& [item, count] : spinRewardItemData.rewardItemDatas) {
        player.RewardServerItem(item, count, ItemEarnedBy::CommonEventPack, gid);
    }
}

void PopupSeasonSpinEventBase::OnEventClose() {
    Popup::OnEventClose();
    UIManager::Instance().SetCoinCurrencyMenuLayer(false);
    // GameMain::main is null when no game is running, and then nobody needs to be told.
    if (GameMain::main) GameMain::main->OnEventCloseBonusLevelClearReward();
}

}  // namespace hm
