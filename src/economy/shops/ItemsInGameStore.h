#pragma once

#include <array>
#include <optional>

#include "frame/BoosterType.h"
#include "frame/tables/TableRecords.h"
#include "platform/scene/Component.h"

namespace hm {

class Button;
class Text;

/// One pack of the booster pack store. Its buttons do nothing until it has been given a pack.
class ItemsInGameStore final : public Component {
public:
    void SetItem(const PacketDataSpecItemData& data, BoosterType type, int listIndex);
    void OnPressBuyItem() const;
    void OnPressBuyItemByRewardAVI();

    Ref<Button> ButtonBuy;
    std::array<Ref<GameObject>, kBoosterTypeCount> ObjsBoosterIcon;
    std::array<Ref<GameObject>, 2> ObjsMark, ObjsMarkBG;
    Ref<Text> TextCount, TextDiscount;
    Ref<Text> TextCost;       ///< The advertisement row has none.
    Ref<GameObject> SaleTag;  ///< Optional.

private:
    void GiveAdItem(bool watched) const;

    std::optional<PacketDataSpecItemData> itemData;
    BoosterType boosterType = BoosterType::NONE;
    int buyingItemListIndex = 0;
};

}  // namespace hm
