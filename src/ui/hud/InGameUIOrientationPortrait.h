/*
 * Declares the upright layout, which ties four sliding info blocks to the two anchors that the
 * board is centred between.
 */
#pragma once

#include "ui/hud/InGameUIOrientationVariable.h"

namespace hm {

class InGameUIOrientationPortrait final : public InGameUIOrientationVariable {
public:
    void InitUITween() override;
    void ShowUITween() override;
    /// Midway between the two anchors, in the main camera's world.
    Vec3 GetBoardPosition() const;

    // If either is unset, GetBoardPosition returns the origin.
    Ref<GameObject> AnchorBoardPositionTop, AnchorBoardPositionBottom;
    Ref<GameObject> ObjBonusLevelRewardBox;
    Ref<RectTransform> TweenValueScoreInfo, TweenValueCollectInfo, TweenValueMoveInfo, TweenValueLevelInfo;

protected:
    void Start() override;

private:
    // Each holds one coordinate on the axis its block slides along, and stays 0 until InitUITween
    // fills it.
    float tweenValueScoreInfoStartX = 0, tweenValueCollectInfoStartX = 0;
    float tweenValueMoveInfoStartY = 0, tweenValueLevelInfoStartX = 0;
};

}  // namespace hm
