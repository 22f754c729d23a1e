#pragma once

#include <string>

#include "frame/RewardItemData.h"
#include "ui/popups/Popup.h"

namespace hm {

class Text;

struct RewardBoxProbData {
    ServerItemIndex item_index;
    int value;
    int prob;
};

/// Three boxes after a bonus level. The first opens for nothing, the others for coins or advertisements.
class PopupBonusLevelClearReward final : public Popup {
public:
    static constexpr int kBoxCount = 3;
    static constexpr int PRICE_COIN_FOR_OPEN = 3;
    static constexpr int PRICE_COIN_FOR_OPEN_ALL = 5;
    static constexpr float kOpeningSeconds = 1.7f;
    static const std::array<RewardBoxProbData, 12> listProbTable;

    void OnOpenRewardBox(GameObject& pressedObj);
    /// Opens a box whose price has been settled.
    void OpenRewardBox(GameObject& pressedObj, bool openByCoin);
    void OnOpenAll();
    void OnEventClose() override;

    /// A closed box is named after its index, an opened one "blank".
    std::array<Ref<GameObject>, kBoxCount> ObjRewardBox;
    std::array<Ref<GameObject>, kBoxCount> EnhancedEffect, ObjRewardBoxOpenAnimation;
    /// The parent of each is a price tag, whose first child is its icon. Emptied as the boxes open.
    std::array<Ref<Text>, kBoxCount> TextPriceCoin;
    std::string ObjBaseRewardItem;  ///< A template: its first child is the picture and its third the count.
    Ref<GameObject> buttonOpenAll, ObjCloseButton;
    std::vector<std::string> iconPrice;  ///< The first stands for an advertisement.
    bool openAll = false;                ///< Only the last box of an open-all is reported.

protected:
    void Start() override;

private:
    static int BoxIndex(const GameObject& box);
    void DressTagForAdvertisement(Text& label) const;
    void PayForBox(GameObject& box);
    void TakeBoxAway(std::size_t index);
    Routine openAnimationBox(Ref<GameObject> objOpenBox, int previousCoin, bool openByCoin, bool isLast);
    void Reveal(const GameObject& objOpenBox, const RewardBoxProbData& reward) const;
    void OfferRemainingBoxes();

    int remainRewardBoxCount = kBoxCount;
    int totalDiceValue = 0;
    bool IsPriceTypeAD = false;
    bool isAnimate = false;
};

}  // namespace hm
