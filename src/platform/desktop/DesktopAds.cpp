#include "platform/desktop/DesktopAds.h"

#include <fmt/core.h>

#include "platform/desktop/SystemDialog.h"

namespace hm {
namespace {

constexpr double kRewardedSeconds = 3;
constexpr const char* kTag = "TEST ADVERTISEMENT";

std::string Countdown(double secondsLeft) {
    return fmt::format("On a phone a video would play here.\nReward in {:.0f}…", std::ceil(secondsLeft));
}

}  // namespace

bool DesktopAds::Present(AdKind kind) {
    if (kind == AdKind::Rewarded) {
        PresentRewarded();
    } else {
        SystemDialog::Open({kTag,
                            "A short break",
                            "On a phone an advertisement would appear here.",
                            {{"Close", [this, kind] { Finish(kind, false); }}}});
    }
    return true;
}

void DesktopAds::PresentRewarded() {
    earned_ = false;
    const Action leave = [this] { Finish(AdKind::Rewarded, earned_); };
    SystemDialog& dialog = SystemDialog::Open(
        {kTag, "Rewarded video", Countdown(kRewardedSeconds), {{"Leave without the reward", leave}}});
    dialog.SetProgress(0);
    dialog.onTick = [this, &dialog](double seconds) {
        earned_ = seconds >= kRewardedSeconds;
        dialog.SetProgress(float(seconds / kRewardedSeconds));
        dialog.SetMessage(earned_ ? "Thank you for watching.\nThe reward is yours."
                                  : Countdown(kRewardedSeconds - seconds));
        if (earned_) dialog.SetLabel(0, "Close");
    };
}

}  // namespace hm
