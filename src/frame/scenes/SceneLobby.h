#pragma once

#include "frame/SceneClass.h"
#include "platform/scene/PerLaunch.h"

namespace hm {

class Image;
class RectTransform;
class RecyclingList;
class ScrollRect;

/// The lobby's root: it fills the level map, scrolls it to the frontier and offers the daily spin.
class SceneLobby final : public SceneClass {
public:
    static constexpr int kLevelsPerRow = 4;
    static constexpr float kRowHeight = 150;

    /// The daily spin opens by itself at most once a launch.
    static inline PerLaunch<bool> firstLobby{true};

    Ref<ScrollRect> LevelBallScrollRect;
    Ref<RectTransform> RTLevelBallScrollPanel;
    Ref<RecyclingList> scrollView;
    Ref<GameObject> ObjScrollItems;
    Ref<GameObject> ObjDailyBonusButton;
    Ref<GameObject> ObjNoAdsButton;
    Ref<GameObject> BaseEpisodeListItem;
    Ref<GameObject> LuCPBannerListItem;
    Ref<Image> ImageTarnwickCrossPromotionButtonIcon;

    void OnSceneHideEnd() override;

    /// Makes room above the map for the cross-promotion banner.
    void SetLevelBallScrollViewCrossPromotion() const;

    static void OnPressTarnwickPromotion();
    static void OnPressDailySpin();
    static void OnPressCrossPromotionBanner();
    static void OnPressNoAds() {}
    static void OnPressEpisodeListItem(const GameObject&) {}

protected:
    void Start() override { StartRoutine(Open()); }

private:
    Routine Open();
    void ShowDailyBonusButton() const;
    void ScrollToFrontier() const;
};

}  // namespace hm
