#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/widgets/controls/RecyclingList.h"

namespace hm {

/// A level on the map: cleared, current or locked. Its object is named after the level, and its parts are the children
/// "TextLevel", "Cleared", "Current", "Disabled", "RewardBox" and "SeasonEvent".
class UILevelBall final : public Component {
public:
    /// `idx` counts the levels from 0.
    void UpdateItem(int idx);
    void OnPressButton(bool /*doNotTween*/, int idx) { UpdateItem(idx); }
};

/// Starts the level that its object is named after, unless that is locked.
class UILevelBallButtonEvent final : public Component {
public:
    void OnPressLevelBallButton();
    void GameStart() const;

    int level = 1;
};

/// One row of the map.
class UILevelBallList final : public Component, public RecyclingItem {
public:
    void onUpdateItem(int idx) override;
    /// Shows the levels from `idx` on, counted from 0.
    void UpdateLevelBall(int idx) const;

    std::vector<Ref<UILevelBall>> _levelBall;
    Ref<GameObject> ObjTrailIn;  ///< The way from the row above, which the first row lacks.

private:
    int _idx = 0;
};

}  // namespace hm
