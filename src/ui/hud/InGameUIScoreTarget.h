#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace hm {

class Image;
class Text;

/// The next score to reach in a bonus level, and its reward.
class InGameUIScoreTarget final : public Component {
public:
    /// One reward for each threshold. Without any, it stays as it is.
    void SetData(std::vector<int> starPoint, std::vector<int> bonusRewardItemIndex);
    /// Moves on by at most one threshold.
    void UpdateScore(int score);
    void ChangeTarget(int targetPointIndex);

    Ref<Image> ImageRewardItemTarget;
    Ref<Text> TextTargetScore;

private:
    void Show(std::size_t index);

    std::vector<int> scoreTargetPoint, itemIndex;
    int reachedTargetPointIndex = 0;
};

}  // namespace hm
