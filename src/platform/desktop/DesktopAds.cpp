/*
 * Shows dialogs in place of advertisements and reports through Finish how each one ended. A plain
 * one has a single close button and earns nothing. A rewarded one counts down on the dialog's
 * ticks, and its one button ends it at any moment, with a reward only once the time is up.
 */
#include "platform/desktop/DesktopAds.h"

#include <cmath>

#include <fmt/core.h>

#include "platform/data/Strings.h"
#include "platform/desktop/SystemDialog.h"
#include "platform/services/SystemTexts.h"

namespace hm {
namespace {

constexpr double kRewardedSeconds = 3;

// Rounds up, so 2.4 seconds left show as 3 and the text does not reach 0 before the time is over.
std::string Countdown(double secondsLeft) {
    return Strings::ReplaceAll(SystemTexts::Get("SYSTEM_AD_VIDEO_DESC"), "{0}",
                               fmt::format("{:.0f}", std::ceil(secondsLeft)));
}

}  // namespace

bool DesktopAds::Present(AdKind kind) {
    if (kind == AdKind::Rewarded) {
        PresentRewarded();
    } else {
        SystemDialog::Open({SystemTexts::Get("SYSTEM_AD_TAG"),
                            SystemTexts::Get("SYSTEM_AD_BREAK_TITLE"),
                            SystemTexts::Get("SYSTEM_AD_BREAK_DESC"),
                            {{SystemTexts::Get("SYSTEM_AD_CLOSE"), [this, kind] { Finish(kind, false); }}}});
    }
    return true;
}

void DesktopAds::PresentRewarded() {
    // Otherwise an earlier advertisement's reward would count when this one is left before its
    // first tick.
    earned_ = false;
    // Reads `earned_` when the button is pressed, not when the dialog opens.
    const Action leave = [this] { Finish(AdKind::Rewarded, earned_); };
    SystemDialog& dialog = SystemDialog::Open({SystemTexts::Get("SYSTEM_AD_TAG"),
                                               SystemTexts::Get("SYSTEM_AD_VIDEO_TITLE"),
                                               Countdown(kRewardedSeconds),
                                               {{SystemTexts::Get("SYSTEM_AD_VIDEO_LEAVE"), leave}}});
    dialog.SetProgress(0);
    dialog.onTick = [this, &dialog](double seconds) {
        earned_ = seconds >= kRewardedSeconds;
        // After 1.5 of the 3 seconds the bar stands at 0.5.
        dialog.SetProgress(float(seconds / kRewardedSeconds));
        dialog.SetMessage(earned_ ? SystemTexts::Get("SYSTEM_AD_VIDEO_DONE") : Countdown(kRewardedSeconds - seconds));
        if (earned_) dialog.SetLabel(0, SystemTexts::Get("SYSTEM_AD_CLOSE"));
    };
}

}  // namespace hm
