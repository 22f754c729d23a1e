#include "ui/lobby/UILevelBall.h"

#include <charconv>

#include "economy/profile/PlayerDataManager.h"
#include "frame/scenes/LobbyManager.h"
#include "frame/scenes/SceneLobby.h"
#include "frame/sound/SoundSFX.h"
#include "platform/widgets/Text.h"

namespace hm {

void UILevelBall::UpdateItem(int idx) {
    const int level = idx + 1, frontier = PlayerDataManager::Instance().CurrentLevelNo;
    GameObject& ball = gameObject();
    ball.name = std::to_string(level);
    ball.Find("TextLevel")->Get<Text>()->text = ball.name;
    ball.Find("Cleared")->SetActive(level < frontier);
    ball.Find("Current")->SetActive(level == frontier);
    ball.Find("Disabled")->SetActive(level > frontier);
    ball.Find("RewardBox")->SetActive(false);
    ball.Find("SeasonEvent")->SetActive(false);
}

void UILevelBallButtonEvent::OnPressLevelBallButton() {
    const std::string& name = gameObject().name;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), level);
    if (error != std::errc() || end != name.data() + name.size()) return;
    if (level > PlayerDataManager::Instance().CurrentLevelNo) return;

    SoundSFX::Play(SFXIndex::ButtonClick);
    GameStart();
}

void UILevelBallButtonEvent::GameStart() const { LobbyManager::StartLevel(level); }

void UILevelBallList::onUpdateItem(int idx) {
    gameObject().name = std::to_string(idx + 1);
    _idx = SceneLobby::kLevelsPerRow * idx;
    if (ObjTrailIn) ObjTrailIn->SetActive(idx > 0);
    UpdateLevelBall(_idx);
}

void UILevelBallList::UpdateLevelBall(int idx) const {
    for (const Ref<UILevelBall>& ball : _levelBall) ball->OnPressButton(false, idx++);
}

}  // namespace hm
