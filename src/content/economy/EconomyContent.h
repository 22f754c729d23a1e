#pragma once

namespace hm {

void RegisterCoinShops();
void RegisterBoosterStores();
void RegisterRoulettes();
void RegisterBonusBoxes();
void RegisterInvitations();

/// The popups in which coins and boosters are won and spent.
inline void RegisterEconomyContent() {
    RegisterCoinShops();
    RegisterBoosterStores();
    RegisterRoulettes();
    RegisterBonusBoxes();
    RegisterInvitations();
}

}  // namespace hm
