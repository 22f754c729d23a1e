/*
 * Sets up two pictures of the lobby, one with a promotion and one with an update banner and a
 * toast.
 */
#include "platform/headless/HeadlessDevice.h"
#include "platform/services/Toast.h"
#include "screens/Shots.h"
#include "ui/banners/BannerManager.h"

namespace hm {
namespace {

// No picture is served, so the banner shows its own words.
void LobbyWithPromotion(Tour& tour) {
    // The setting and the answer are in place before the lobby opens, and the answer's address
    // begins with the setting's.
    tour.device.storage.settings["FirebaseDatabaseURL"] = "https://database.test/";
    tour.device.network.Answer("https://database.test/crosspromotion/.json", R"({"enable":1,"game":"Pebbleton"})");
    tour.Lobby();
}

void LobbyWithNotices(Tour& tour) {
    tour.Lobby();
    BannerManager::Instance().Open(BannerType::BannerUpdate);
    Toast::Show("Copied to clipboard.");
    tour.Wait(1);
}

}  // namespace

Shots BannerShots() { return {{"lobby-promotion", LobbyWithPromotion}, {"lobby-update-banner", LobbyWithNotices}}; }

}  // namespace hm
