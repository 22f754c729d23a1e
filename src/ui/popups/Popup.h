#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"
#include "ui/popups/PopupType.h"

namespace hm {

struct TweeningPopupObject {
    Ref<GameObject> obj;
    float delay = 0.25f;
    float duration = 0.26f;
};

struct PopupLayout {
    LayoutType type = LayoutType::None;
    Ref<GameObject> obj;
    std::array<float, 4> posAndScale{};  ///< Local x and y, width and height; all zeros leave the object as it is.
};

/// Base of every window. It reports how it was left through three callbacks, which run after it has left the stack,
/// so a callback may open the next popup at once. A popup only ever closes itself, whatever lies on top of it.
class Popup : public Component {
public:
    virtual void Open(PopupType popupType, Action actionEvent, Action actionNegativeEvent, Action actionCloseEvent,
                      bool holdOK, bool holdNegative);
    virtual void SoundPlayShow();
    virtual void SoundPlayHide() {}

    virtual void OnEventOK();
    virtual void OnEventNegative();
    /// The close button, a tap on the blocker and the back key all end here.
    virtual void OnEventClose();

    void StartPopupTween();
    void TweenScaleObject(GameObject& obj, float duration, float delay);

    void SetLayout(LayoutType type, GameObject& obj, std::array<float, 4> posAndScale);
    void ChangeLayout(LayoutType type);

    // Set by the template.
    bool ShowOpenCloseTweenEffect = true;
    float tweenTimeToOpen = 0.4f;
    bool DontDestroy = false;  ///< Closing only hides it, and it animates whenever it is shown.
    bool UseClosingByBlocker = true;
    std::vector<Ref<GameObject>> DefaultTweeningButtons, CloseTweeningButtons, ListTweenObjects;
    std::vector<TweeningPopupObject> tweeningObjects;
    float listTweenObjectsDelay = 0;
    std::vector<Ref<GameObject>> layoutObjects;
    std::vector<PopupLayout> layouts;

    // Set when it is opened.
    PopupType m_PopupType = PopupType::PopupNone;
    Action eventOK, eventNegative, eventClose;
    bool holdEventOK = false, holdEventNegative = false;  ///< That result leaves the popup open.
    bool enableBackBlockingClose = false;
    bool EnableOverlapPopup = false;
    bool DisableBackKey = false;

protected:
    void Start() override;
    void OnEnable() override;

private:
    Vec3 BaseScaleOf(GameObject& obj);
    void SlideIn();

    std::vector<std::pair<Ref<GameObject>, Vec3>> dicTweeningBaseScale;
    float tweeningMaxDelay = 0;
};

}  // namespace hm
