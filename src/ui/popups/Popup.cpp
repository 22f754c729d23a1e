#include "ui/popups/Popup.h"

#include <algorithm>

#include "frame/SceneControlManager.h"
#include "frame/settings/GlobalSetting.h"
#include "frame/sound/SoundSFX.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Time.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

constexpr float kSlideFromY = 945;
constexpr float kPartSeconds = 0.3f;
constexpr float kPartStagger = 0.1f;
constexpr float kPartsAfterSlide = 0.2f;

bool IsShown(const Ref<GameObject>& object) { return object && object->ActiveSelf(); }

}  // namespace

// It stays unseen until its start step has put it where its animation begins.
void Popup::Open(PopupType popupType, Action actionEvent, Action actionNegativeEvent, Action actionCloseEvent,
                 bool holdOK, bool holdNegative) {
    m_PopupType = popupType;
    eventOK = std::move(actionEvent);
    eventNegative = std::move(actionNegativeEvent);
    eventClose = std::move(actionCloseEvent);
    holdEventOK = holdOK;
    holdEventNegative = holdNegative;
    gameObject().GetOrAdd<CanvasGroup>().alpha = 0;
}

void Popup::Start() {
    gameObject().GetOrAdd<CanvasGroup>().alpha = 1;
    if (!DontDestroy) StartPopupTween();
}

void Popup::OnEnable() {
    if (DontDestroy) StartPopupTween();
}

void Popup::SoundPlayShow() {
    if (m_PopupType != PopupType::PopupRewardItems) SoundSFX::Play(SFXIndex::ZoomPopupShow);
}

void Popup::OnEventOK() {
    SoundSFX::Play(SFXIndex::ButtonClick);
    if (!holdEventOK) PopupManager::Instance().Close(*this);
    eventOK();
}

void Popup::OnEventNegative() {
    if (!holdEventNegative) PopupManager::Instance().Close(*this);
    eventNegative();
}

void Popup::OnEventClose() {
    SoundSFX::Play(SFXIndex::PopupHideAfterClick);
    PopupManager::Instance().Close(*this);
    eventClose();
}

void Popup::StartPopupTween() {
    if (ShowOpenCloseTweenEffect) SlideIn();

    for (const Ref<GameObject>& button : DefaultTweeningButtons) {
        if (IsShown(button)) TweenScaleObject(*button, kPartSeconds, 0);
    }
    tweeningMaxDelay = 0;
    for (const TweeningPopupObject& part : tweeningObjects) {
        if (!IsShown(part.obj)) continue;
        tweeningMaxDelay = std::max(tweeningMaxDelay, part.delay);
        TweenScaleObject(*part.obj, part.duration, part.delay);
    }
    for (const Ref<GameObject>& button : CloseTweeningButtons) {
        if (IsShown(button)) TweenScaleObject(*button, kPartSeconds, tweeningMaxDelay + kPartStagger);
    }
    float delay = tweeningMaxDelay + listTweenObjectsDelay;
    for (const Ref<GameObject>& entry : ListTweenObjects) {
        if (IsShown(entry)) TweenScaleObject(*entry, kPartSeconds, delay += kPartStagger);
    }
}

void Popup::SlideIn() {
    Time::SetTargetFrameRate(GlobalSetting::FPS);
    RectTransform& rect = RectTransform::Of(gameObject());
    const float restY = rect.AnchoredPosition().y;
    rect.SetAnchoredY(kSlideFromY);
    Tweens::Run(gameObject(), tweenTimeToOpen,
                [&rect, restY](float progress, bool) { rect.SetAnchoredY(Lerp(kSlideFromY, restY, progress)); })
        .SetEase(Ease::OutBack)
        .OnComplete([] {
            if (SceneControlManager::Instance().CurrentSceneType == SceneType::Game) {
                Time::SetTargetFrameRate(GlobalSetting::LOW_FPS);
            }
        });
}

void Popup::TweenScaleObject(GameObject& obj, float duration, float delay) {
    const Vec3 scale = BaseScaleOf(obj);
    obj.transform().SetLocalScale(0);
    Tweens::Scale(obj, scale, duration)
        .SetEase(Ease::OutBack)
        .SetDelay(delay + (ShowOpenCloseTweenEffect ? kPartsAfterSlide : 0));
}

Vec3 Popup::BaseScaleOf(GameObject& obj) {
    for (const auto& [seen, scale] : dicTweeningBaseScale) {
        if (seen == &obj) return scale;
    }
    return dicTweeningBaseScale.emplace_back(obj, obj.transform().LocalScale()).second;
}

void Popup::SetLayout(LayoutType type, GameObject& obj, std::array<float, 4> posAndScale) {
    layouts.push_back({type, obj, posAndScale});
}

void Popup::ChangeLayout(LayoutType type) {
    for (const Ref<GameObject>& object : layoutObjects) object->SetActive(false);
    for (const PopupLayout& layout : layouts) {
        if (layout.type != type) continue;
        layout.obj->SetActive(true);
        const auto [x, y, width, height] = layout.posAndScale;
        if (x * x + y * y + width * width + height * height < 1e-10f) continue;
        RectTransform::Of(*layout.obj).SetSize({width, height});
        layout.obj->transform().SetLocalPosition(Vec3(x, y, 0));
    }
}

}  // namespace hm
