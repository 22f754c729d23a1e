#pragma once

#include <string>

#include "platform/scene/PerLaunch.h"
#include "ui/popups/Popup.h"

namespace hm {

class Text;

/// A message that slides down into the screen, rests, slides on out and closes itself.
class PopupGameMessage : public Popup {
public:
    void SoundPlayShow() override {}
    /// Sends a resting message on its way; one that is sliding takes no notice.
    void OnEventClose() override;

    Ref<GameObject> ObjectMainView;
    Ref<Text> TextMessage;
    float tweenValueInTime = 1.4f;
    float tweenValueShowingTime = 1.2f;
    float tweenValueOutTime = 1.0f;

protected:
    void Start() override;

    bool isShowing = false;

private:
    Routine Show();
    Routine SlideOut();

    float fromY = 0;
    bool stopShowDelay = false;
    bool tweenIsOver = false;
};

/// Shows the level's goals. The level begins when it has closed.
class PopupGameMessageStart final : public PopupGameMessage {
public:
    /// The player earned three more moves on this message.
    static inline PerLaunch<bool> GetMoveCountByAD;

    void OnPressButtonAddMoveCountByAD();
    static bool GetFreeMoveBoosterFlag();

    Ref<GameObject> TargetList;
    std::string TargetTemplate;
    Ref<GameObject> ObjAddMoveCountByAD;

protected:
    void Start() override;

private:
    void OnAdRewarded();
};

class PopupGameMessageClear final : public PopupGameMessage {};

}  // namespace hm
