// A chip's answers to landing, to a tap and to the hint.

#include "board/chips/Chip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "play/GameMain.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

constexpr float kClickSeconds = 0.5f;

constexpr Vec3 kLookScale{1.4f, 1.4f, 1};
constexpr float kLookSeconds = 0.5f;
// Each pass goes one way, so an even number ends at the starting scale: 8 passes of 0.5 s take 4
// s.
constexpr int kLookPasses = 8;

constexpr float kLeanScale = 1.3f;
constexpr float kLeanScaleSeconds = 0.3f;
constexpr float kLeanDistance = 14;
constexpr float kLeanSeconds = 0.5f;
// With the scaling before and after, the whole lean lasts 0.3 + 6 * 0.5 + 0.3 = 3.6 s.
constexpr int kLeanPasses = 6;

}  // namespace

void Chip::SetBoundEffect() {
    if (aniController && !isBouncePlaying && gameObject().ActiveInHierarchy()) {
        if (!IsEffect()) aniController->SetTrigger("setBounce");
        isBouncePlaying = true;
        StartOnSecondScheduler(EndBounce());
    }
    GameMain::main->PlaySoundBlockDrop();
}

// Answers true only if a bounce was running; without an Animator the flag is left alone.
bool Chip::StopBounceEffect() { return aniController && std::exchange(isBouncePlaying, false); }

Routine Chip::EndBounce() {
    co_await Seconds(GameMain::BounceTweenTime);
    isBouncePlaying = false;
}

void Chip::OnClick() {
    if (!aniController || isPlayingClickAnimation || PopupManager::Instance().CurrentPopup) return;
    aniController->SetTrigger("setClick");
    isPlayingClickAnimation = true;
    // The tap ends a hint, but brings on no shuffle check.
    GameMain::main->EventCounter();
    ++GameMain::main->shuffleOrder;
    StartRoutine(EndClick());
}

Routine Chip::EndClick() {
    co_await Seconds(kClickSeconds);
    EndOfClickAnimation();
}

void Chip::Flashing(int eventCount) {
    // The routine uses the Animator without a test, so a chip without one does not flash.
    if (aniController) StartOnSecondScheduler(FlashingRoutine(eventCount));
}

void Chip::LookAtMe(int eventCount) { StartOnSecondScheduler(LookAtMeRoutine(eventCount)); }
void Chip::CloseToYou(int eventCount, Vec3 dir) { StartRoutine(CloseToYouRoutine(eventCount, dir)); }

// Returns at once if the count has already moved on, and also ends when the controller is gone.
Routine Chip::WaitForNextEvent(int eventCount) {
    while (GameMain::main && GameMain::main->eventCount == eventCount) co_await NextFrame();
}

Routine Chip::FlashingRoutine(int eventCount) {
    aniController->SetBool("isHint", true);
    co_await WaitForNextEvent(eventCount);
    aniController->SetBool("isHint", false);
}

Routine Chip::LookAtMeRoutine(int eventCount) {
    // Taken before the tween starts, so the old pose can be restored wherever the tween is cut
    // off.
    const Vec3 scale = transform().LocalScale();
    const Vec3 angles = transform().LocalEulerAngles();
    const Tween pulse = Tweens::Scale(gameObject(), kLookScale, kLookSeconds).SetLoops(kLookPasses, LoopType::Yoyo);

    co_await WaitForNextEvent(eventCount);

    pulse.Kill();
    transform().SetLocalScale(scale);
    transform().SetLocalEulerAngles(angles);
}

Routine Chip::CloseToYouRoutine(int eventCount, Vec3 dir) {
    const Vec3 scale = transform().LocalScale();
    const Vec3 angles = transform().LocalEulerAngles();
    // The flag notes that this chip holds the lock, so OnDespawned can release it if the chip
    // leaves during the hint.
    GameMain::main->isLockDrop = locksDropForHint_ = true;
    const Tween lean = Tweens::Sequence(gameObject());
    lean.Append(Tweens::Scale(gameObject(), kLeanScale, kLeanScaleSeconds));
    // Local zero is the cell's own place: with dir (1, 0, 0) a resting chip sways to x 14 and
    // back.
    lean.Append(
        Tweens::LocalMove(gameObject(), dir * kLeanDistance, kLeanSeconds).SetLoops(kLeanPasses, LoopType::Yoyo));
    lean.Append(Tweens::Scale(gameObject(), scale, kLeanScaleSeconds));

    co_await WaitForNextEvent(eventCount);

    lean.Kill();
    GameMain::main->isLockDrop = locksDropForHint_ = false;
    // The position is not reset here: Update finds the chip off its cell and RunDrop brings it
    // home.
    transform().SetLocalScale(scale);
    transform().SetLocalEulerAngles(angles);
}

}  // namespace hm
