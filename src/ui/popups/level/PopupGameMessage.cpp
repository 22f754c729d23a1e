/*
 * Takes a message through its stages: Start puts it above the screen, Show slides it in and lets
 * it rest, and SlideOut carries it off below and closes it. Three flags tell OnEventClose which
 * stage has been reached, so an early close starts SlideOut just once. The start message adds the
 * level's goals and an offer of extra moves.
 */
#include "ui/popups/level/PopupGameMessage.h"

#include "analytics/AppEventManager.h"
#include "economy/ads/AdNetworkManager.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/SceneControlManager.h"
#include "frame/settings/GlobalSetting.h"
#include "frame/sound/SoundSFX.h"
#include "level/MapData.h"
#include "platform/animation/Tween.h"
#include "platform/render/Screen.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "ui/overlays/UISceneLoading.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/level/GoalIcons.h"

namespace hm {

void PopupGameMessage::Start() {
    constexpr float kBeyondEdge = 300;
    Popup::Start();
    Time::SetTargetFrameRate(GlobalSetting::FPS);
    // With a screen height of 1920 this is 960 + 300 = 1260: the message enters from 1260 and
    // leaves to -1260.
    fromY = std::trunc(Screen::Height() / 2) + kBeyondEdge;
    ObjectMainView->transform().SetLocalPosition(Vec3(0, fromY, 0));
    StartRoutine(Show());
}

Routine PopupGameMessage::Show() {
    // The first message waits for the loading screen to fade, or its slide would begin behind it.
    if (m_PopupType == PopupType::PopupGameMessageStart) co_await Seconds(UISceneLoading::FadeOutDefaultTimes);

    Tweens::LocalMoveY(*ObjectMainView, 0, tweenValueInTime).SetEase(Ease::OutCubic);
    SoundSFX::Play(SFXIndex::SlidePopupShow);
    co_await Seconds(tweenValueInTime);

    isShowing = true;
    co_await Seconds(tweenValueShowingTime);
    isShowing = false;
    // A close during the rest has already started SlideOut; a second one would close the message
    // twice.
    if (!stopShowDelay) StartRoutine(SlideOut());
}

// The level must not begin behind a window that was opened over the message.
Routine PopupGameMessage::SlideOut() {
    Tweens::LocalMoveY(*ObjectMainView, -fromY, tweenValueOutTime).SetEase(Ease::InCubic);
    co_await Seconds(tweenValueOutTime * 0.25f);
    SoundSFX::Play(SFXIndex::SlidePopupHide);
    co_await Seconds(tweenValueOutTime * 0.75f);
    while (PopupManager::Instance().CurrentPopup != this) co_await NextFrame();

    // Must be set before OnEventClose, which does not close the window without it.
    tweenIsOver = true;
    // Outside the game scene there is no level to begin, so the close callback is dropped.
    if (SceneControlManager::Instance().CurrentSceneType != SceneType::Game) eventClose = nullptr;
    OnEventClose();
}

void PopupGameMessage::OnEventClose() {
    if (isShowing && !stopShowDelay) {
        stopShowDelay = true;
        StartRoutine(SlideOut());
        return;
    }
    if (tweenIsOver) Popup::OnEventClose();
    Time::SetTargetFrameRate(GlobalSetting::LOW_FPS);
}

void PopupGameMessageStart::Start() {
    PopupGameMessage::Start();
    // Cleared for each start message, so moves earned on an earlier one do not carry over.
    GetMoveCountByAD = false;
    for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
        if (goal.blockType.empty()) continue;
        auto* icon = InstantiateOnly<CollectBlockOnlyIcon>(TargetTemplate, *TargetList);
        if (const Sprite sprite = GoalIcon(goal); icon && sprite) icon->SetData(goal.GetCollectBlockType(), sprite);
    }
}

void PopupGameMessageStart::OnPressButtonAddMoveCountByAD() {
    AdNetworkManager::Instance().ShowRewardAVIAd({this, [this](bool) { OnAdRewarded(); }});
}

void PopupGameMessageStart::OnAdRewarded() {
    GetMoveCountByAD = true;
    AppEventManager::Instance().SendAppEventAdCompleteSimple(AdAccessedBy::PreMoveBooster);
    // Ends the rest early; a message that is already sliding out closes by itself.
    if (isShowing) OnEventClose();
}

bool PopupGameMessageStart::GetFreeMoveBoosterFlag() {
    const PlayerDataManager& player = PlayerDataManager::Instance();
    // Holds on the player's current level, not on a replay of another one.
    return player.IsHighLevelNonPayingUser() && MapData::main->gid == player.CurrentLevelNo;
}

}  // namespace hm
