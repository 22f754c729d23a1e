/*
 * Registers a view with the promotion and, when called back, puts the banner into its image and
 * tells the lobby.
 */
#include "analytics/services/LuCrossPromotionImage.h"

#include "frame/SceneControlManager.h"
#include "frame/scenes/SceneLobby.h"
#include "platform/widgets/Image.h"

namespace hm {

void LuCrossPromotionImage::Start() {
    // IsEnable stays false until the record arrives, so an early view starts hidden and SetImage
    // shows it later.
    if (TargetObject) TargetObject->SetActive(LuCrossPromotion::Instance().IsEnable);
    LuCrossPromotion::Instance().AddObserver(*this);
}

void LuCrossPromotionImage::SetImage() {
    if (TargetObject) TargetObject->SetActive(true);
    if (TargetImage) {
        TargetImage->sprite = LuCrossPromotion::Instance().GetTexture();
        TargetImage->SetEnabled(true);
    }
    const SceneControlManager& scenes = SceneControlManager::Instance();
    // Null outside the lobby, where only the image changes.
    const auto* lobby = dynamic_cast<const SceneLobby*>(scenes.CurrentScene.get());
    if (lobby && scenes.CurrentSceneType == SceneType::Lobby) lobby->SetLevelBallScrollViewCrossPromotion();
}

}  // namespace hm
