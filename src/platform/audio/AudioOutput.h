#pragma once

#include <optional>
#include <string>

namespace hm {

/// The device's loudspeaker.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// The voice that now plays the clip; nothing when it cannot be played.
    virtual std::optional<int> Play(const std::string& clip, bool loop, float volume, float pitch) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void Stop(int voice) = 0;

    /// An empty name stops the music.
    virtual void SetMusic(const std::string& name) = 0;
    virtual void SetMusicVolume(float volume) = 0;

    virtual void SetPaused(bool paused) = 0;
};

}  // namespace hm
