#pragma once

#include "ui/popups/Popup.h"
#include "ui/popups/level/IAppEventAdWatchingFunnel.h"

namespace hm {

class Text;

/// A level's number and a button that starts or restarts it. The game does not open it: the map starts levels.
class PopupGameStart final : public Popup, public IAppEventAdWatchingFunnel {
public:
    static constexpr AdAccessedBy accessedBy = AdAccessedBy::Levelball_from_Lobby;

    void SetPopupLevelStart(int level);
    void OnEventButtonGamePlay(bool forceStart);

    void SetAdCompletedStepReached(AdCompletedStepReached step) override { adCompletedStepReached = step; }
    void SendAppEventAdWatchingFunnel(int beforeLife, AdCompletedStepReached step) override;

    Ref<Text> TextLevel;
    int nStartLevel = 0;
    AdCompletedStepReached adCompletedStepReached = AdCompletedStepReached::None;

protected:
    void OnEnable() override;
};

}  // namespace hm
