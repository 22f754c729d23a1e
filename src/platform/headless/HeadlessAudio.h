/*
 * Reduces a voice to an end time on the unscaled clock: `Play` appends one, and its index is the
 * voice number that the other voice calls look up.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/scene/Time.h"

namespace hm {

/// Writes down what it is asked to play. Every clip that does not loop lasts `kClipSeconds`.
class HeadlessAudio final : public AudioOutput {
public:
    static constexpr double kClipSeconds = 0.5;

    std::vector<std::string> played;
    std::string music;
    float musicVolume = 1;
    bool paused = false;

    std::optional<int> Play(const std::string& clip, bool loop, float, float) override {
        played.push_back(clip);
        // A clip begun at 2.0 plays until just before 2.5.
        endTimes_.push_back(loop ? kNever : Time::UnscaledNow() + kClipSeconds);
        return int(endTimes_.size()) - 1;
    }
    bool IsPlaying(int voice) const override { return Time::UnscaledNow() < endTimes_[voice]; }
    // The entry stays in the list, so other voice numbers do not shift; an end time of 0 is
    // already past.
    void Stop(int voice) override { endTimes_[voice] = 0; }
    void SetMusic(const std::string& name) override { music = name; }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void SetPaused(bool isPaused) override { paused = isPaused; }

private:
    static constexpr double kNever = 1e300;

    std::vector<double> endTimes_;
};

}  // namespace hm
