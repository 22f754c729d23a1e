/*
 * Declares the reward popup, whose slots are spread over parallel arrays: one index picks the
 * object, image, text, item and count of the same slot.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "frame/RewardItemData.h"
#include "ui/popups/Popup.h"

namespace hm {

class Image;
class Text;

/// Shows up to three items that the caller has granted. It grants only the extra amount of its double offer.
class PopupRewardItems final : public Popup {
public:
    static constexpr int kSlotCount = 3;
    // SetGrid shifts the row by half of this for each slot after the first.
    static constexpr float kSlotSpacing = 200;

    void SetData(ServerItemIndex item_index, int value, bool enalbeRewardVideoAD);
    void SetData(std::span<const RewardItemData> data);
    // An int does not convert to ServerItemIndex by itself, so a raw item number selects this
    // overload.
    void SetData(int item_index, int value, int buffTimeSec);
    void SetDataUserCSReward(int item_index, int value, std::string_view csRewardMessage);
    void SetItem(int index, ServerItemIndex item_index, int value, bool enalbeRewardVideoAD);
    void SetGrid(int count);

    void OnPressClaim() { OnEventClose(); }
    void OnEventClose() override;
    void OnPressDoubleRewardForWatchAD();
    void RecevieRewardWatchAD(bool success);

    std::array<Ref<GameObject>, kSlotCount> items;
    Ref<GameObject> gridRoot;
    std::array<Ref<Image>, kSlotCount> ImageRewardItem;
    std::array<Ref<Text>, kSlotCount> TextRewardValue;
    Ref<GameObject> ObjButtonRewardVideoAD, ObjButtonClaim, ObjUserCSRewardPanel;
    Ref<Text> TextUserCSRewardMessage;

protected:
    void Start() override;

private:
    void ShowItem(int index, ServerItemIndex item, int value);
    Routine DelayActivateClaimButton();

    std::array<ServerItemIndex, kSlotCount> rewardItemIndex{};
    // Filled by SetItem; Start passes the first count to the coin effect.
    std::array<int, kSlotCount> RewardCount{};
    // What RecevieRewardWatchAD grants again, set by the latest SetItem.
    RewardItemData recvedRewardItemData;
};

}  // namespace hm
