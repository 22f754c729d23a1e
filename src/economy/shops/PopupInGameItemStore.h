#pragma once

#include <string>

#include "frame/BoosterType.h"
#include "ui/popups/Popup.h"

namespace hm {

class ItemsInGameStore;
class RectTransform;
class Text;

/// Sells packs of one kind of booster. The game does not open it; analytics read its prices.
class PopupInGameItemStore final : public Popup {
public:
    /// 0 for a kind that is not sold here.
    static int Get1BoosterPrice(BoosterType boosterType);
    /// One booster of each kind can be had for an advertisement each day.
    static bool IsBuyableAdItem(BoosterType boosterType);
    static void SetAdItemReceived(BoosterType boosterType);

    void SetPopup(BoosterType boosterType, bool isTutorial);
    void OnEventClose() override;
    void Caching() {}

    std::vector<Ref<ItemsInGameStore>> listItems;  ///< The rows that cost coins.
    std::string ObjBaseItem, ObjAdBaseItem;        ///< The rows' templates.
    Ref<Text> TextTitle, TextDesc;
    Ref<GameObject> listParent;
    Ref<RectTransform> popupBg;
};

}  // namespace hm
