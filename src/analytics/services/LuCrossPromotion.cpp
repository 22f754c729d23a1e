/*
 * Runs up to two web requests in a chain and serves the waiting views from the frame update.
 * LoadData asks for the record; OnRecord then takes the banner from the data folder or, failing
 * that, downloads it, and both ways end by setting IsCompleted. Update waits for both flags, so a
 * view may register before or after the picture arrives. Two preferences remember which version
 * and game the stored file belongs to.
 */
#include "analytics/services/LuCrossPromotion.h"

#include <algorithm>

#include "platform/data/Json.h"
#include "platform/net/Http.h"
#include "platform/scene/Log.h"
#include "platform/services/SystemServices.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/Preferences.h"

namespace hm {
namespace {

constexpr const char* kVersionKey = "CrossPromotionVersion";
constexpr const char* kGameKey = "CrossPromotionGame";
constexpr std::size_t kLargestPictureBytes = 4 << 20;

std::string FileOf(const std::string& game) { return game + LuCrossPromotion::FileExt; }

// The slashes are written as %2F so that folder and file stay one segment of the path: the game "a
// b" gives "CrossPromotion%2FBanner%2Fa%20b.jpg".
std::string PictureAddress(const std::string& game) {
    return KovalGameSettings::FirebaseStorageURL() + "CrossPromotion%2FBanner%2F" + Http::PercentEncode(FileOf(game)) +
           "?alt=media";
}

}  // namespace

void from_json(const nlohmann::json& json, LuCPData& record) {
    Json::ReadField(json, "enable", record.enable);
    Json::ReadField(json, "version", record.version);
    Json::ReadField(json, "game", record.game);
    Json::ReadField(json, "android_bundle", record.android_bundle);
    Json::ReadField(json, "ios_id", record.ios_id);
}

void LuCrossPromotion::LoadData() {
    Http::Get(KovalGameSettings::FirebaseDatabaseURL() + "crosspromotion/.json", {this, &LuCrossPromotion::OnRecord});
}

void LuCrossPromotion::OnRecord(const HttpResponse& response) {
    const auto record = response.Ok() ? Json::ReadRecord<LuCPData>(response.body) : std::nullopt;
    if (!record) return;
    // The name comes from the web and becomes a file name, so it is checked before `data` changes.
    if (record->enable == 1 && !DataFiles::IsPlainName(FileOf(record->game))) {
        return Log::Warning("The promoted game's name is not a plain file name");
    }
    data = *record;
    IsEnable = data.enable == 1;
    if (!IsEnable || LoadCachedPicture()) return;
    Http::Send({.url = PictureAddress(data.game), .sizeLimit = kLargestPictureBytes},
               {this, &LuCrossPromotion::OnPicture});
}

bool LuCrossPromotion::LoadCachedPicture() {
    // A stored 3 serves records up to version 3; a record with 4 forces a download.
    if (Preferences::GetInt(kVersionKey) < data.version) return false;
    const auto bytes = DataFiles::Read(FileOf(data.game));
    const Sprite picture = bytes ? Sprite::FromFileBytes(*bytes) : Sprite();
    if (!picture) return false;
    textureBanner = picture;
    IsCompleted = true;
    return true;
}

void LuCrossPromotion::OnPicture(const HttpResponse& response) {
    const Sprite picture = response.Ok() ? Sprite::FromFileBytes(response.body) : Sprite();
    // An unreadable picture or a failed write leaves the preferences as they were and the views
    // waiting.
    if (!picture || !DataFiles::Write(FileOf(data.game), response.body)) return;
    // Under the same name the write has already replaced the old file, and removing it would
    // delete the new picture.
    if (const std::string before = Preferences::GetString(kGameKey); before != data.game)
        DataFiles::Remove(FileOf(before));

    const Preferences::Transaction transaction;
    Preferences::SetInt(kVersionKey, data.version);
    Preferences::SetString(kGameKey, data.game);
    textureBanner = picture;
    IsCompleted = true;
}

void LuCrossPromotion::AddObserver(ILuCrossPromotionObserver& obj) {
    std::erase_if(listObserver, [](const auto& view) { return !view; });
    if (std::ranges::none_of(listObserver, [&obj](const auto& view) { return view == &obj; }))
        listObserver.emplace_back(obj);
}

void LuCrossPromotion::Update() {
    if (!IsEnable || !IsCompleted) return;
    // The list is emptied before the calls, so a view that registers from within SetImage goes
    // into the new list and does not disturb this loop.
    for (const auto& view : std::exchange(listObserver, {})) {
        if (view) view->SetImage();
    }
}

void LuCrossPromotion::OnPressBanner() const {
    SystemServices::Current().OpenUrl(KovalGameSettings::StorePageURL(data.android_bundle));
}

}  // namespace hm
