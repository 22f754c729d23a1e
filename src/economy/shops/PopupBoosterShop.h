#pragma once

#include <optional>
#include <string>

#include "frame/BoosterType.h"
#include "ui/popups/Popup.h"

namespace hm {

class Image;
class Text;

/// Sells three boosters of the kind that the player has run out of.
class PopupBoosterShop final : public Popup {
public:
    static constexpr int kBoostersSold = 3;

    /// A kind that is not used in a level leaves the popup unfilled, and nothing can be bought.
    void SetPopup(BoosterType type);
    void OnPressBuyItem() const;
    void OnEventClose() override;

    int priceHammer = 1600, priceRainbow = 3200, priceHVBomb = 2400;
    Ref<Text> TextTitle, TextDesc, TextPrice;
    Ref<Image> ImageBoosterIcon;
    std::string SpriteBoosterHammer, SpriteBoosterRainbow, SpriteBoosterHVBomb;

protected:
    void Start() override;

private:
    struct Offer {
        const char* titleKey;
        const char* descriptionKey;
        std::string_view sprite;
        int price;
    };
    std::optional<Offer> CurrentOffer() const;

    BoosterType boosterType = BoosterType::NONE;
};

}  // namespace hm
