#include "frame/scenes/SceneTitle.h"

#include <fmt/core.h>

#include "analytics/services/BuildNumber.h"
#include "frame/SceneControlManager.h"
#include "frame/settings/GlobalSetting.h"
#include "platform/widgets/Text.h"

namespace hm {

void SceneTitle::Start() {
    TextVersion->text = fmt::format("Ver : {}-{}.{}", GlobalSetting::ConfigData->AppVersion,
                                    BuildNumber::GetJenkinsBuildVersion(), BuildNumber::GetGitLashHash());
    SceneControlManager::Instance().LoadScene(SceneType::Lobby, SceneChangeEffect::None);
}

}  // namespace hm
