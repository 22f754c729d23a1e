/*
 * Slides a banner in, lets it rest and takes it away again, all in one chain of routines. Start
 * puts the view at its hidden height and launches Show, which awaits Hide unless stopShowDelay is
 * set by the end of the rest. Hide reports to BannerManager before the object destroys itself, so
 * the count of open banners drops once.
 */
#include "ui/banners/Banner.h"

#include "frame/sound/SoundSFX.h"
#include "platform/animation/Tween.h"
#include "platform/render/Screen.h"
#include "platform/services/SystemServices.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/banners/BannerManager.h"

namespace hm {
namespace {

constexpr float kLandscapeInset = 300;

}  // namespace

void Banner::Start() {
    RectTransform::Of(gameObject()).SetAnchoredPosition({0, 0});
    ObjectMainView->transform().SetLocalPosition(Vec3(0, fromY, 0));
    StartRoutine(Show());
}

void Banner::Update() {
    RectTransform& background = *BGRectTransform;
    const float inset = Screen::Width() > Screen::Height() ? kLandscapeInset : 0;
    // With horizontally stretched anchors, an inset of 300 makes the background 600 narrower. The
    // shift below keeps both margins at 300 for any pivot: x becomes 300 at pivot 0, 0 at pivot
    // 0.5 and -300 at pivot 1.
    background.SetSizeDelta({-2 * inset, background.SizeDelta().y});
    background.SetAnchoredX(inset * (1 - 2 * background.Pivot().x));
}

Routine Banner::Show() {
    Tweens::LocalMoveY(*ObjectMainView, -fromY, tweenValueInTime).SetEase(Ease::OutCubic);
    SoundSFX::Play(SFXIndex::SlidePopupShow);
    co_await Seconds(tweenValueInTime);
    isShowing = true;
    co_await Seconds(tweenValueShowingTime);
    isShowing = false;
    if (!stopShowDelay) co_await Hide();
}

Routine Banner::Hide() {
    Tweens::LocalMoveY(*ObjectMainView, fromY, tweenValueOutTime).SetEase(Ease::InCubic);
    // The two waits, a quarter and three quarters, add up to tweenValueOutTime, so the object
    // outlives its own slide.
    co_await Seconds(tweenValueOutTime / 4);
    SoundSFX::Play(SFXIndex::SlidePopupHide);
    co_await Seconds(tweenValueOutTime * 3 / 4);
    CloseBanner();
    gameObject().Destroy();
}

void Banner::CloseBanner() { BannerManager::Instance().Close(); }

void BannerUpdateNotification::PressGoToMarketButton() const {
    SystemServices::Current().OpenUrl(UIManager::StoreURL());
}

}  // namespace hm
