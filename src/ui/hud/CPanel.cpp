/*
 * Shows and hides a panel, with a clip if one is named. SetActive starts the clip, Update advances
 * it, and EndClip pairs each increment of the shared uiAnimation with one decrement, also when a
 * clip is cut short or the panel is destroyed.
 */
#include "ui/hud/CPanel.h"

#include "platform/scene/Time.h"

namespace hm {

void CPanel::SetActive(bool a) {
    if (gameObject().ActiveSelf() == a) return;
    EndClip();
    const std::string& clip = a ? show : hide;
    // A panel with a hide clip stays active here, since Update has to run the clip before
    // switching it off.
    if (a || clip.empty()) gameObject().SetActive(a);
    if (!clip.empty()) Play(clip);
}

void CPanel::Play(const std::string& clip) {
    clips.at(clip).Sample(gameObject(), 0);
    currentClip = clip;
    clipTime_ = 0;
    ++*uiAnimation;
}

void CPanel::Update() {
    if (currentClip.empty()) return;
    const Clip& clip = clips.at(currentClip);
    clipTime_ += Time::UnscaledDelta();
    clip.Sample(gameObject(), clipTime_);
    if (clipTime_ < clip.Length()) return;

    // Must be read before EndClip, which clears currentClip.
    const bool hiding = currentClip == hide;
    EndClip();
    if (hiding) gameObject().SetActive(false);
}

void CPanel::EndClip() {
    if (!std::exchange(currentClip, {}).empty()) --*uiAnimation;
}

}  // namespace hm
