/*
 * Builds the list of pictures of shops, offers, prizes and seasonal popups. An entry pairs a name
 * with a function that drives a fresh application to its screen, so nothing runs while the list is
 * being made. Opened covers a popup that needs only the lobby behind it, and After extends another
 * shot with a click and a wait. The remaining functions prepare the player's state or start a
 * level first, then end on the popup through the same shared helpers.
 */
#include "economy/profile/PlayerDataManager.h"
#include "economy/shops/PopupBoosterShop.h"
#include "economy/shops/PopupInGameItemStore.h"
#include "platform/storage/Preferences.h"
#include "screens/Shots.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/level/PopupGameStart.h"

namespace hm {
namespace {

using enum PopupType;

constexpr int kNewcomer = 14, kVeteran = PlayerDataManager::nonPayingUserLevelThreshold;

// The settling time passes before the reference is returned, so a caller's SetPopup runs on a
// popup that has already opened. The local Ref ends with the return; the reference is good only
// while something else keeps the popup alive.
template <class T = Popup>
T& Show(Tour& tour, PopupType type) {
    const Ref<T> popup = PopupManager::Instance().Open<T>(type);
    tour.Await(type, 1.5);
    return *popup;
}

// The application boots with level 14 whatever the frontier is. The frontier is put in place
// afterwards, so it affects only what reads CurrentLevelNo from then on.
void InLobby(Tour& tour, int frontier) {
    tour.Lobby(kNewcomer, 1250);
    PlayerDataManager::Instance().CurrentLevelNo = frontier;
}

// The lambda captures by value because it runs long after this call has returned.
Shot Opened(std::string name, PopupType type, int frontier = kNewcomer) {
    return {std::move(name), [=](Tour& tour) {
                InLobby(tour, frontier);
                Show(tour, type);
            }};
}

// The same, some seconds after a click.
Shot After(const Shot& shot, const std::string& click, double seconds) {
    // Holds its own copy of the shot and the path, so temporaries may be passed in. The click
    // comes on top of the time that the inner reach has already waited.
    return {shot.name, [=](Tour& tour) {
                shot.reach(tour);
                tour.Click(click);
                tour.Wait(seconds);
            }};
}

void CoinShop(Tour& tour) {
    tour.Lobby(kNewcomer, 1250);
    tour.Click("AddCoins");
    tour.Await(PopupShopCoin);
}

void VeteransCoinShop(Tour& tour) {
    PlayerDataManager::SetFreeCoinReceived();
    InLobby(tour, kVeteran);
    Show(tour, PopupShopCoin);
}

// The hm:: is needed in the template argument: `using enum PopupType` brings in an enumerator with
// the same name as the class, and it would be found first.
void BoosterShop(Tour& tour, BoosterType type) {
    tour.Playing(2);
    Show<hm::PopupBoosterShop>(tour, PopupType::PopupBoosterShop).SetPopup(type);
}

void PackStore(Tour& tour, BoosterType type, int frontier) {
    tour.Playing(2);
    // Set once the level is running, so level 2 is what is played while the store sees the given
    // frontier.
    PlayerDataManager::Instance().CurrentLevelNo = frontier;
    Show<hm::PopupInGameItemStore>(tour, PopupType::PopupInGameItemStore).SetPopup(type, false);
    tour.Wait(0.1);
}

void ReturningToTheSale(Tour& tour) {
    // The key carries the current year, as in "Christmas2030" during 2030, and is stored before
    // the lobby boots.
    Preferences::SetBool("Christmas" + std::to_string(DateTime::Now().Year()), true);
    InLobby(tour, kNewcomer);
    Show(tour, PopupSeansonSpinEventChristmas);
}

void LevelStart(Tour& tour) {
    InLobby(tour, kNewcomer);
    Show<hm::PopupGameStart>(tour, PopupType::PopupGameStart).SetPopupLevelStart(kNewcomer);
}

}  // namespace

Shots EconomyShots() {
    // Kept as a variable because the next shot starts from its reach: spin, 6.5 seconds, then
    // "Claim" and 1.5 seconds more.
    const Shot dailyPrize = After(Opened("daily-spin-prize", PopupEventDailySpinReward), "Spin", 6.5);
    return {
        Opened("daily-spin", PopupEventDailySpinReward),
        dailyPrize,
        After({"daily-spin-advertisement", dailyPrize.reach}, "Claim", 1.5),
        {"coin-shop", CoinShop},
        {"coin-shop-veteran", VeteransCoinShop},
        Opened("coin-shop-double", PopupCoinDoubleShop),
        {"booster-shop", [](Tour& tour) { BoosterShop(tour, BoosterType::Hammer); }},
        {"booster-shop-cross", [](Tour& tour) { BoosterShop(tour, BoosterType::HVBomb); }},
        {"booster-shop-rainbow", [](Tour& tour) { BoosterShop(tour, BoosterType::Rainbow); }},
        {"booster-packs-cross", [](Tour& tour) { PackStore(tour, BoosterType::HVBomb, kNewcomer); }},
        {"booster-packs", [](Tour& tour) { PackStore(tour, BoosterType::Hammer, kNewcomer); }},
        {"booster-packs-veteran", [](Tour& tour) { PackStore(tour, BoosterType::Rainbow, kVeteran); }},
        Opened("season-black-friday", PopupSeansonSpinEventBlackFriday),
        After({"season-christmas-discount", ReturningToTheSale}, "Spin", 7.5),
        Opened("season-valentine", PopupSeansonSpinEventValentine),
        Opened("bonus-boxes", PopupBonusLevelClearReward),
        After(Opened("bonus-boxes-opening", PopupBonusLevelClearReward), "PopupBonusLevelClearReward/1", 1.6),
        After(Opened("bonus-boxes-priced", PopupBonusLevelClearReward), "PopupBonusLevelClearReward/1", 3),
        After(Opened("bonus-boxes-veteran", PopupBonusLevelClearReward, kVeteran), "PopupBonusLevelClearReward/1", 3),
        Opened("offer-starter", PopupStarterPack),
        Opened("offer-christmas-1", PopupBoosterChristmasPack1),
        Opened("offer-christmas-2", PopupBoosterChristmasPack2),
        Opened("offer-valentine-1", PopupBoosterValentinePack1),
        Opened("offer-valentine-2", PopupBoosterValentinePack2),
        Opened("cross-promotion", PopupTarnwickCrossPromotion),
        {"level-start", LevelStart},
    };
}

}  // namespace hm
