#pragma once

#include <string>
#include <vector>

#include "platform/scene/PerLaunch.h"
#include "ui/popups/Popup.h"
#include "ui/popups/level/IAppEventAdWatchingFunnel.h"

namespace hm {

class AudioSource;
class Text;

/// The last window of a won level: counts the score up, awards the stars and offers the next level.
class PopupGameClearNew final : public Popup, public IAppEventAdWatchingFunnel {
public:
    static inline PerLaunch<AdAccessedBy> accessedBy{AdAccessedBy::Levelball_from_Lobby};

    void SetPopupLevelSuccess(int score, int level, int starCount);

    /// The next level.
    void OnEventOK() override;
    /// Back to the lobby.
    void OnEventClose() override;
    /// The next level, with three more moves for an advertisement.
    void OnPressNextByAD();

    Routine waitPopupOpenCompletely(Ref<GameObject> waitingObj);

    void SetAdCompletedStepReached(AdCompletedStepReached step) override { adCompletedStepReached = step; }
    void SetAdCompletedStepReachedForGuestBonus(AdCompletedStepReached step) {
        adCompletedStepReachedForGuestAds = step;
    }
    void SendAppEventAdWatchingFunnel(int beforeLife, AdCompletedStepReached step) override;
    void SendAppEventAdWatchingFunnelForGuestBonus(int beforeLife, AdCompletedStepReached step);
    void SendAppEventAdWatchingFunnelForPreBooster(int beforeLife, AdCompletedStepReached step);
    void SendAppEventAdWatchingFunnelForStar(int beforeLife, AdCompletedStepReached step);

    Ref<Text> TextLevel, TextScore;
    std::vector<Ref<GameObject>> ObjsStar;  ///< The burst shows each star land; its own image comes on after that.
    std::string StarBurstTemplate;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Routine CountScore(int score);
    Routine waitGetStarEffect(float delay, int starCount);
    void OnAdResult(bool rewarded);
    void HideStars() const;
    void StopCountSound();

    int nStartLevel = 0;
    std::vector<Ref<GameObject>> objGetStarEffect;
    Ref<AudioSource> countSound_;
    AdCompletedStepReached adCompletedStepReached = AdCompletedStepReached::None;
    AdCompletedStepReached adCompletedStepReachedForGuestAds = AdCompletedStepReached::None;
};

}  // namespace hm
