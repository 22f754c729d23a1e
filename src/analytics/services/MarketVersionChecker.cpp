/*
 * Compares the running version with the one in the store page's text. Initialize must come first,
 * as it fills in the two static values and sends the request. The answer passes through
 * ReadStorePage and FindVersion to versionReady, which stores it and lets UpdateVersionState
 * choose the state and perhaps open the banner. If no version is found, the chain stops and the
 * state stays as it was.
 */
#include "analytics/services/MarketVersionChecker.h"

#include "frame/SceneControlManager.h"
#include "frame/settings/GlobalSetting.h"
#include "frame/settings/KovalGameSettings.h"
#include "platform/data/Regex.h"
#include "platform/data/Strings.h"
#include "platform/net/Http.h"
#include "ui/banners/BannerManager.h"

namespace hm {
namespace {

// The pattern is only tried on short stretches from its opening words, and on few of them, so that no page can make
// the match take a noticeable part of a frame.
constexpr std::string_view kOpening = "Current Version</div><span";
constexpr std::size_t kStretchLength = 2048;
constexpr int kMostStretches = 16;

std::optional<std::string> FindVersion(std::string_view page) {
    const Regex pattern(MarketVersionChecker::AndroidRegex);
    std::size_t at = page.find(kOpening);
    // The next search starts one character on, so the same opening is not found twice. The pattern
    // sees at most 16 * 2048 = 32768 characters in all.
    for (int tried = 0; tried < kMostStretches && at != page.npos; ++tried, at = page.find(kOpening, at + 1)) {
        if (const auto groups = pattern.Match(page.substr(at, kStretchLength))) return std::string(groups->at(1));
    }
    return std::nullopt;
}

std::optional<std::array<int, 3>> Numbers(std::string_view version) {
    const auto parts = Strings::Split(version, '.');
    if (parts.size() < 3) return std::nullopt;
    const auto number = [&parts](std::size_t index) { return Strings::ToInt(parts[index]).value_or(0); };
    return std::array{number(0), number(1), number(2)};
}

}  // namespace

std::string MarketVersionChecker::iOSUrl() { return Settings::Get("iOSUrl"); }

void MarketVersionChecker::Initialize() {
    appBundleId = KovalGameSettings::BundleName();
    currentVersion = GlobalSetting::ConfigData->AppVersion;
    // The map tool gets the two static values but sends no request.
    if (SceneControlManager::Instance().CurrentSceneType == SceneType::MapTool) return;
    storeVersion.clear();
    Http::Get(KovalGameSettings::StorePageURL(*appBundleId), {this, &MarketVersionChecker::ReadStorePage});
}

std::optional<std::string> MarketVersionChecker::GetStoreVersion() const {
    return storeVersionReady ? std::optional(storeVersion) : std::nullopt;
}

void MarketVersionChecker::ReadStorePage(const HttpResponse& page) {
    if (const auto version = page.Ok() ? FindVersion(page.body) : std::nullopt) versionReady(*version);
}

void MarketVersionChecker::versionReady(std::string version) {
    std::erase(version, ' ');
    storeVersion = std::move(version);
    storeVersionReady = true;
    UpdateVersionState();
}

void MarketVersionChecker::UpdateVersionState() {
    CurrentVersionState = VersionState::None;
    const auto store = Numbers(storeVersion);
    const auto own = Numbers(*currentVersion);
    // Arrays compare from the left and by number: store 1.10.0 is newer than own 1.9.5, since 10 >
    // 9, although as text it would sort lower. An own version ahead of the store leaves the state
    // at None.
    if (!store || !own || *store < *own) return;
    CurrentVersionState = *store == *own ? VersionState::EqualMarketVersion : VersionState::OldVersion;
    if (CurrentVersionState == VersionState::OldVersion) BannerManager::Instance().Open(BannerType::BannerUpdate);
}

}  // namespace hm
