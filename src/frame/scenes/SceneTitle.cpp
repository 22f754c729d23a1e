/*
 * Fills in the version label and asks at once for the lobby, without a change effect.
 */
#include "frame/scenes/SceneTitle.h"

#include "frame/SceneControlManager.h"
#include "frame/settings/GlobalSetting.h"
#include "platform/widgets/Text.h"

namespace hm {

void SceneTitle::Start() {
    TextVersion->text = GlobalSetting::VersionLabel();
    SceneControlManager::Instance().LoadScene(SceneType::Lobby, SceneChangeEffect::None);
}

}  // namespace hm
