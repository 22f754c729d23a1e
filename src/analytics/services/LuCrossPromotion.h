#pragma once

#include <string>
#include <vector>

#include "frame/MonoSingleton.h"
#include "frame/settings/KovalGameSettings.h"
#include "platform/render/Sprite.h"

namespace hm {

struct HttpResponse;

namespace LuXPM {
using hm::MonoSingleton;
}

/// The promotion record; the field names are its JSON keys.
struct LuCPData {
    int enable = 0;
    int version = 0;  ///< Of the banner picture.
    std::string game;
    std::string android_bundle;
    int ios_id = 0;
};

enum class LuXPMSource { Icon, Banner, Popup, Message };

class ILuCrossPromotionObserver : public Component {
public:
    virtual void SetImage() = 0;
};

/// Fetches the banner for another of our games, keeps it in the data folder and hands it to the views that wait for it.
class LuCrossPromotion : public MonoSingleton<LuCrossPromotion> {
public:
    static constexpr const char* FileExt = ".jpg";

    const std::string APP_KEY = KovalGameSettings::LuCrossPromotionAppID();
    std::vector<LuXPMSource> listEnableSource{LuXPMSource::Banner, LuXPMSource::Popup};

    bool IsEnable = false;     ///< The record says that the promotion is on.
    bool IsCompleted = false;  ///< The picture is loaded.
    LuCPData data;

    /// Asks for the record and returns at once. Without a usable one the promotion stays off.
    void LoadData();
    /// The view is served once, in the first frame in which the picture is there.
    void AddObserver(ILuCrossPromotionObserver& obj);
    const Sprite& GetTexture() const { return textureBanner; }
    /// Opens the promoted game's page in the store.
    void OnPressBanner() const;

protected:
    void Update() override;

private:
    void OnRecord(const HttpResponse& response);
    bool LoadCachedPicture();
    void OnPicture(const HttpResponse& response);

    Sprite textureBanner;
    std::vector<Ref<ILuCrossPromotionObserver>> listObserver;
};

/// Starts the promotion with its scene.
class LuCrossPromotionDemo final : public Component {
public:
    static void Test() { LuCrossPromotion::Instance().OnPressBanner(); }

protected:
    void Start() override { LuCrossPromotion::Instance().LoadData(); }
};

}  // namespace hm
