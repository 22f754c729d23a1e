/*
 * Brings the four info blocks of the upright layout in from the sides and finds the centre for the
 * board. InitUITween puts each block aside and keeps the coordinate that ShowUITween later slides
 * it with, so it has to run first.
 */
#include "ui/hud/InGameUIOrientationPortrait.h"

#include "economy/profile/PlayerDataManager.h"
#include "level/MapData.h"
#include "platform/render/Camera.h"
#include "play/GameMain.h"

namespace hm {

void InGameUIOrientationPortrait::Start() {
    constexpr int kLevelsBetweenBoxes = 10;
    InGameUIOrientationVariable::Start();
    orientationType = OrientationType::Portrait;

    const PlayerDataManager& player = PlayerDataManager::Instance();
    const int level = MapData::main->gid;
    // The box appears on each tenth level while it is the player's current one: on level 20 for a
    // player at 20, but not when one at 35 plays 20 again.
    if (!player.AllLevelCleared && level == player.CurrentLevelNo && level % kLevelsBetweenBoxes == 0) {
        ObjBonusLevelRewardBox->SetActive(true);
    }
}

Vec3 InGameUIOrientationPortrait::GetBoardPosition() const {
    if (!AnchorBoardPositionTop || !AnchorBoardPositionBottom) return Vec3(0);
    Vec3 middle = AnchorBoardPositionTop->transform().Position();
    // The top anchor supplies x and z, and just the height is averaged: 900 and 300 give 600.
    middle.y = (middle.y + AnchorBoardPositionBottom->transform().Position().y) / 2;
    return ToMainCamera(middle);
}

void InGameUIOrientationPortrait::InitUITween() {
    InGameUIOrientationVariable::InitUITween();
    tweenValueScoreInfoStartX = PutAside(*TweenValueScoreInfo, kX, 580);
    tweenValueCollectInfoStartX = PutAside(*TweenValueCollectInfo, kX, 500);
    tweenValueMoveInfoStartY = PutAside(*TweenValueMoveInfo, kY, 510);
    tweenValueLevelInfoStartX = PutAside(*TweenValueLevelInfo, kX, -70);
}

void InGameUIOrientationPortrait::ShowUITween() {
    GameMain::main->UIGameCamera->gameObject().SetActive(true);
    InGameUIOrientationVariable::ShowUITween();
    SlideIn(*TweenValueScoreInfo, kX, tweenValueScoreInfoStartX, Ease::OutQuart);
    SlideIn(*TweenValueCollectInfo, kX, tweenValueCollectInfoStartX, Ease::OutQuart);
    SlideIn(*TweenValueMoveInfo, kY, tweenValueMoveInfoStartY, Ease::OutBack, 0.9f);
    SlideIn(*TweenValueLevelInfo, kX, tweenValueLevelInfoStartX, Ease::OutQuart);

    // Read before the enlargement, so the tween, which starts after 0.1 seconds, shrinks the
    // layout from 1.3 back to its own scale.
    const Vec3 scale = transform().LocalScale();
    transform().SetLocalScale({1.3f, 1.3f, 1});
    Tweens::Scale(gameObject(), scale, 0.8f).SetDelay(0.1f);
}

}  // namespace hm
