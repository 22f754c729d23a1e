#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/MonoSingleton.h"

namespace hm {

class Texture;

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

    bool IsEnable = false;     ///< The record says that the promotion is on.
    bool IsCompleted = false;  ///< The picture is loaded.
    LuCPData data;

    void LoadData();
    /// The view is served once, in the first frame in which the picture is there.
    void AddObserver(ILuCrossPromotionObserver& obj);
    void OnPressBanner() const;

private:
    std::vector<Ref<ILuCrossPromotionObserver>> listObserver;
};

}  // namespace hm
