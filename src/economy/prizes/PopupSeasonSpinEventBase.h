#pragma once

#include <span>
#include <string>

#include "analytics/AppEventEnums.h"
#include "economy/prizes/PopupRoulette.h"
#include "frame/RewardItemData.h"
#include "platform/scene/DateTime.h"

namespace hm {

class Image;
class RectTransform;
class Text;

/// A seasonal sale after a level clear: the wheel gives a discount on a booster pack. The first spin is free.
class PopupSeasonSpinEventBase : public PopupRoulette {
public:
    static constexpr CoinCategory coinCategory = CoinCategory::SeasonSpinEvent;
    static constexpr std::size_t kPackEntries = 7;

    struct SpinItemData {
        int discount = 0;  ///< Percent.
        int prob = 0;
    };
    using Wheel = std::array<SpinItemData, MaxItem>;

    struct SpinDiscountItemData {
        int rewardCoin = 0;
        int saleCoin = 0;  ///< The price before the discount.
        std::array<RewardItemData, kPackEntries> rewardItemDatas{};
    };

    /// Each opens the season's first pack that has not been bought, and says whether there was one.
    static bool CheckOpenChristmasPackage();
    static bool CheckOpenValentinePackage();
    static void OpenCoinShop();

    void OnPressSpin() override;
    void OnPressBuyItem();
    void OnEventClose() override;

    virtual const Wheel& spinItemDataFirst() const = 0;
    virtual const Wheel& spinItemDataUnder50Coin() const = 0;
    virtual const Wheel& spinItemDataOver50Coin() const = 0;
    virtual const SpinDiscountItemData& spinDiscountItemDataFirst() const = 0;
    virtual std::span<const SpinDiscountItemData> spinDiscountItemData() const = 0;

    std::string eventName;
    Ref<RectTransform> BGRectTransform;
    std::array<Ref<Text>, MaxItem> TextSpinItemDiscountRate;
    std::array<Ref<Image>, kPackEntries> ImageRewardItems;
    std::array<Ref<Text>, kPackEntries> TextRewardItems;  ///< The parent of each is its entry.
    Ref<Text> TextRetryCoinCount, TextDescription, TextRewardCoin, TextSaleCoin, TextDiscountSaleCoin,
        TextEventRemainTime;
    Ref<GameObject> ObjDiscount, ObjEventRemainTime;

protected:
    PopupSeasonSpinEventBase() : PopupRoulette(5) {}

    void Start() override;
    void Update() override;
    virtual Routine waitSpinResultEffect(int discountRate) = 0;
    static std::string DiscountText(int discountRate);

private:
    int DrawSlot() const override;
    Routine ShowResult() override;
    std::string FirstSpinKey() const;
    void ChooseOffer();
    void ShowOffer() const;
    void OfferRetry();
    void SellPack() const;

    Wheel spinItemData;
    SpinDiscountItemData spinRewardItemData;
    int rewardItemIndex = 0;
    int saleItemPackCoinPrice = 0;
    int retryCount = 0;
    int retryCoinValue = 1;
    DateTime eventEndDateTime;
};

}  // namespace hm
