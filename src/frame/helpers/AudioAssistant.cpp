/*
 * Plays sound effects with a short pause between repeats, and fades music out and in through one
 * shared level. A request for other music stops the running fade and starts a new one from the
 * level reached so far.
 */
#include "frame/helpers/AudioAssistant.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

namespace hm {
namespace {

constexpr double kRepeatSeconds = 0.05;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void AudioAssistant::Shot(const std::string& name) {
    const std::vector<std::string>& clips = sounds[name];
    if (mute_ || clips.empty()) return;
    const std::string& clip = clips[std::size_t(Random::Cosmetic().Below(int(clips.size())))];
    // The pause belongs to the clip, not the name, so another clip of the same name may still
    // sound.
    if (Time::UnscaledNow() < silentUntil_[clip]) return;
    silentUntil_[clip] = Time::UnscaledNow() + kRepeatSeconds;
    Audio::PlayEffect(clip);
}

void AudioAssistant::SetMute(bool mute) {
    mute_ = mute;
    // The level survives muting, so a fade continues silently and unmuting picks up its current
    // volume.
    Audio::SetMusicVolume(mute ? 0 : level_);
}

void AudioAssistant::FadeTo(const std::string& music) {
    if (std::exchange(music_, music) == music) return;
    fade_.Stop();
    fade_ = StartRoutine(CrossFade());
}

Routine AudioAssistant::CrossFade() {
    co_await FadeLevel(0);
    Audio::PlayMusic(music_);
    co_await FadeLevel(1);
}

Routine AudioAssistant::FadeLevel(float target) {
    while (level_ != target) {
        const float step = Time::UnscaledDelta() / kFadeSeconds;
        // Clamping the target to one step around the level lands exactly on it, which lets the
        // loop's equality test end.
        level_ = std::clamp(target, level_ - step, level_ + step);
        SetMute(mute_);
        co_await NextFrame();
    }
}

}  // namespace hm
