#pragma once

#include <string>

#include "economy/prizes/PopupRoulette.h"
#include "frame/RewardItemData.h"

namespace hm {

class Image;
class Text;

struct dailySpinItemData {
    ServerItemIndex rewardIndex;
    int rewardCount;
    int prob;
};

/// The lobby's roulette: each day one free spin, and after it one of a richer wheel for an advertisement.
class PopupDailySpinReward final : public PopupRoulette {
public:
    using Wheel = std::array<dailySpinItemData, MaxItem>;
    static const Wheel itemDataFree, itemDataPremium;

    PopupDailySpinReward() : PopupRoulette(3) {}

    /// The wheel on show. Midnight does not change it under a spin.
    const Wheel& itemData() const { return freeWheel_ ? itemDataFree : itemDataPremium; }
    void UpdateSpinData();
    void OnPressSpin() override;

    Ref<Image> boardImage;
    std::array<std::string, 2> boardSprites;  ///< The free wheel's face, and the other's.
    std::array<Ref<Image>, MaxItem> ImageRewardItems;
    std::array<Ref<Text>, MaxItem> TextRewardItemValues;

protected:
    void Start() override;

private:
    int DrawSlot() const override;
    Routine ShowResult() override;
    void Grant(const dailySpinItemData& prize) const;

    bool freeWheel_ = true;
};

}  // namespace hm
