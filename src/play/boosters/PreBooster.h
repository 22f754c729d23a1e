#pragma once

#include "play/boosters/Booster.h"

namespace hm {

// A button that chooses a booster for the level start, and buys one first when the player has none.
// Besides the parts of every booster it has the price tag "PriceSetForPreBooster" with its "Text".
class PreBooster : public Booster {
public:
    void Caching() override;
    void Start() override;
    void SetLockImage() override;
    void UseBooster(bool isTutorial) override;
    void CancelBooster() override {}
    void UpdateTextBoosterCount() override;
    void UpdatTextBoosterCountZero() override;

    void Refresh();
    void MarkBooster();
    void UnMarkBooster(bool isOnDisable);

    int PriceCoin = 3;

private:
    void Buy();
    void ShowChosen(bool chosen);
    void SetFlags(bool chosen) const;

    Ref<GameObject> priceObj;
    std::size_t preBoosterIndex = 0;
};

}  // namespace hm
