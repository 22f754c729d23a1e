#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "frame/BoosterType.h"
#include "level/MapDataCollectBlock.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace hm {

class Booster;
class InGameUICollectBlock;
class RectTransform;
class Slider;
class Text;
enum class ItemEarnedBy;
enum class SpawnStringEffectType;

enum class OrientationType { Portrait, Landscape };

/// The counters of a level's goals, in the order shown.
class GoalCounters {
public:
    using Entry = std::pair<CollectBlockType, Ref<InGameUICollectBlock>>;

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool contains(CollectBlockType type) const { return Find(type) != nullptr; }
    const Entry* Find(CollectBlockType type) const;
    void Set(CollectBlockType type, Ref<InGameUICollectBlock> counter);

private:
    std::vector<Entry> entries_;
};

/// What the head-up display shows and where: its texts, star gauges, goal counters and booster buttons.
class InGameUIOrientationVariable : public Component {
public:
    virtual void InitUITween();
    /// The intro, in which everything slides to its place.
    virtual void ShowUITween();
    virtual void HideUITween();
    virtual void Reset(std::span<const MapDataCollectBlock> collectBlocks, const std::array<int, 3>& starPoint,
                       int gid);

    /// Fills the gauges, and gives the level a star for each that is full.
    void UpdateStarPoint(int score);
    void UpdateCollect(CollectBlockType collectBlockType, int count);
    void SetEnableCreateCollectEffect() { enableCreateCollectEffect = true; }
    Vec3 GetCollectObjectPosition(CollectBlockType collectBlockType) const;
    static Vec3 GetGameCameraPosition(const GameObject& obj);
    void UpdateTextBoosterCount();

    /// Grants bought moves or boosters in its first step.
    Routine BuyEffect(SpawnStringEffectType EffectType, Ref<GameObject> effTargetObject, int NumOfItem,
                      ItemEarnedBy earnedBy, bool gameContinue, Vec3 startPos = Vec3(0));
    Routine DoShake(BoosterType boosterType);

    bool IsInit = false;
    OrientationType orientationType = OrientationType::Portrait;
    std::vector<Ref<Booster>> boosterUI;
    GoalCounters dicCollectObjs;

    Ref<Text> TextLevel, TextScore, TextMoveCount, textStep;
    std::array<Ref<Slider>, 3> starGauges;
    Ref<GameObject> boosterRoot, ObjCollectParent, throwingTarget;
    std::string CollectTemplate;
    Ref<RectTransform> TweenValueOption, TweenValueBoosterButton;

protected:
    void Start() override;

    /// A point of the interface as the main camera sees it; zero when either camera is missing.
    static Vec3 ToMainCamera(Vec3 point);

    static constexpr int kX = 0, kY = 1;
    /// Moves the rectangle along one axis, and says where it was.
    static float PutAside(RectTransform& rect, int axis, float hidden);
    /// In whole units.
    static Tween SlideIn(RectTransform& rect, int axis, float rest, Ease ease, float delay = 0.8f);

private:
    void AddBoosterButton(BoosterType type);
    bool AddGoalCounter(const MapDataCollectBlock& goal);
    Routine AllowCollectEffectSoon();

    bool enableCreateCollectEffect = true;
    bool isShowUITween = false;
    float tweenValueOptionStartX = 0, tweenValueBoosterButtonStartX = 0;
    bool playedShakeBooster = false;
    Ref<GameObject> shakeBoosterImage;
    Vec3 shakeBoosterOrgPosition{0};
};

}  // namespace hm
