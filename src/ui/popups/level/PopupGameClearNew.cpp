/*
 * Runs the window of a won level. SetPopupLevelSuccess starts two routines side by side, one
 * counting the score up and one bringing in the stars; disabling the window stops both. The action
 * by which the window is left lives in the shared analytics box, where it is preset to Close and
 * changed by OK, so it has to be settled before the event that reports it. A rewarded
 * advertisement takes the same way out as OK.
 */
#include "ui/popups/level/PopupGameClearNew.h"

#include <fmt/core.h>

#include "analytics/AppEventManager.h"
#include "economy/ads/AdNetworkManager.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/Utils.h"
#include "frame/sound/SoundSFX.h"
#include "platform/input/Input.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "play/GameMain.h"
#include "ui/UIManager.h"

namespace hm {
namespace {

constexpr float kFirstStarDelay = 0.5f;
constexpr int kExtraMoves = 3;

StageClearPopupClosedAction& ClosedAction() { return AppEventManager::m_TempBox->stageClearedPopupClosedAction; }

// The last step of both OnEventOK and OnEventClose.
void LeaveLevel() {
    UIManager::Instance().HideCoinCurrentMenuLayer();
    AdNetworkManager::Instance().ShowInterstitialAdOrRewardAd(AdAccessedBy::Game_Clear);
}

}  // namespace

void PopupGameClearNew::OnEnable() {
    // The guest step is reset on enabling; the other step is reset by SetPopupLevelSuccess.
    adCompletedStepReachedForGuestAds = AdCompletedStepReached::None;
    transform().SetLocalScale(1);
    Popup::OnEnable();
}

void PopupGameClearNew::OnDisable() {
    StopAllRoutines();
    HideStars();
    // A routine stopped halfway does not reach its own StopCountSound, so the looping sound has to
    // be ended here.
    StopCountSound();
}

// A developer's key, to watch the stars again.
void PopupGameClearNew::Update() {
    if (Input::KeyPressed(CharacterKey('y'))) StartRoutine(waitGetStarEffect(kFirstStarDelay, 3));
}

void PopupGameClearNew::SetPopupLevelSuccess(int score, int level, int starCount) {
    // Stands for a window left by its close button; OnEventOK replaces it unless it has become
    // Invite by then.
    ClosedAction() = StageClearPopupClosedAction::Close;
    adCompletedStepReached = AdCompletedStepReached::None;
    UIManager::Instance().HideCoinCurrentMenuLayer();
    nStartLevel = level;
    TextLevel->text = fmt::format("Level {}", nStartLevel);
    TextScore->text.clear();
    StartRoutine(CountScore(score));
    StartRoutine(waitGetStarEffect(kFirstStarDelay, starCount));
}

Routine PopupGameClearNew::CountScore(int score) {
    constexpr double kShareASecond = 0.8;
    countSound_ = SoundSFX::Play(SFXIndex::GameClearPopupScoreCountLoop, true);
    double progress = 0;
    // The count takes 1 / 0.8 = 1.25 seconds whatever the score: after half a second progress is
    // 0.4, and a score of 1000 shows 400. Capping progress at 1 makes the last number exactly the
    // score, which ends the loop. A score of zero skips the loop and goes straight to the end
    // sound.
    for (int shown = 0; shown < score; progress += kShareASecond * Time::Delta()) {
        shown = int(score * std::min(progress, 1.0));
        TextScore->text = Utils::GetCurrencyNumberString(shown);
        co_await NextFrame();
    }
    StopCountSound();
    SoundSFX::Play(SFXIndex::GameClearPopupScoreCountEnd);
}

Routine PopupGameClearNew::waitGetStarEffect(float delay, int starCount) {
    constexpr float kLandingSeconds = 0.25f, kStarSeconds = 0.5f, kLastBurstSeconds = 0.667f;
    co_await Seconds(delay);
    HideStars();
    objGetStarEffect.clear();

    // A count above the number of star objects is cut down to it. With three stars and a delay of
    // 0.5, the routine lasts about 0.5 + 3 * 0.5 + 0.667 = 2.67 seconds.
    for (int i = 0; i < std::min(starCount, int(ObjsStar.size())); ++i) {
        const Ref<GameObject> star = ObjsStar[std::size_t(i)];
        star->SetActive(true);
        objGetStarEffect.emplace_back(Instantiate(StarBurstTemplate, star.get()));
        // Star i plays the i-th sound after GameClearPopupStar1, so the star sounds must stay next
        // to each other in the enum.
        SoundSFX::Play(SFXIndex(int(SFXIndex::GameClearPopupStar1) + i), false, kLandingSeconds);
        co_await Seconds(kStarSeconds);
        star->Get<Image>()->SetEnabled(true);
    }
    co_await Seconds(kLastBurstSeconds);
}

void PopupGameClearNew::HideStars() const {
    for (const Ref<GameObject>& star : ObjsStar) {
        if (star) star->SetActive(false);
    }
}

void PopupGameClearNew::StopCountSound() {
    // Does nothing before the first count, and may be called again after the count has ended, as
    // OnDisable does.
    if (countSound_) countSound_->Stop();
}

void PopupGameClearNew::OnEventOK() {
    Popup::OnEventOK();
    if (ClosedAction() != StageClearPopupClosedAction::Invite) ClosedAction() = StageClearPopupClosedAction::Next;
    AppEventManager::Instance().SendAppEventPopupLevelCleared();
    LeaveLevel();
}

void PopupGameClearNew::OnEventClose() {
    // With None there is nothing to report, but the window still closes.
    if (ClosedAction() != StageClearPopupClosedAction::None)
        AppEventManager::Instance().SendAppEventPopupLevelCleared();
    Popup::OnEventClose();
    LeaveLevel();
}

void PopupGameClearNew::OnPressNextByAD() {
    AdNetworkManager::Instance().ShowRewardAVIAd({this, &PopupGameClearNew::OnAdResult});
}

void PopupGameClearNew::OnAdResult(bool rewarded) {
    // Without the reward the window stays open and nothing has changed.
    if (!rewarded) return;
    // OnEventOK leads on to the next level, so the flag has to be set before it.
    GameMain::rewardMove3ByADStart = true;
    OnEventOK();

    // The reward is moves, not coins, so the same balance is passed for both coin arguments.
    const int coins = PlayerDataManager::Instance().Coin;
    AppEventManager& events = AppEventManager::Instance();
    events.SendAppEventAdCompleted(coins, coins, AdRewardType::StartMove3, kExtraMoves,
                                   AdAccessedBy::Level_Result_Popup);
    events.SendAppEventAdCompleteSimple(AdAccessedBy::Level_Result_Popup);
}

// Keeps the object hidden while the window opens. If the routine is stopped during the wait, the
// object stays hidden.
Routine PopupGameClearNew::waitPopupOpenCompletely(Ref<GameObject> waitingObj) {
    waitingObj->SetActive(false);
    co_await Seconds(tweenTimeToOpen);
    waitingObj->SetActive(true);
}

void PopupGameClearNew::SendAppEventAdWatchingFunnel(int beforeLife, AdCompletedStepReached step) {
    adCompletedStepReached = step;
    ReportFunnel(beforeLife, step, AdRewardType::PlayWithItem, 1, AdAccessedBy::Levelball_from_Lobby);
}

// The guest bonus keeps its step in a field of its own, so it does not overwrite the step that the
// other three offers share.
void PopupGameClearNew::SendAppEventAdWatchingFunnelForGuestBonus(int beforeLife, AdCompletedStepReached step) {
    adCompletedStepReachedForGuestAds = step;
    ReportFunnel(beforeLife, step, AdRewardType::GuestBonus, 3, AdAccessedBy::Guest_GameStartPopup_RankingUI);
}

void PopupGameClearNew::SendAppEventAdWatchingFunnelForPreBooster(int beforeLife, AdCompletedStepReached step) {
    adCompletedStepReached = step;
    ReportFunnel(beforeLife, step, AdRewardType::PreBooster, 3, AdAccessedBy::Levelball_from_Lobby);
}

void PopupGameClearNew::SendAppEventAdWatchingFunnelForStar(int beforeLife, AdCompletedStepReached step) {
    adCompletedStepReached = step;
    ReportFunnel(beforeLife, step, AdRewardType::Star, 3, AdAccessedBy::Level_Result_Popup);
}

}  // namespace hm
