#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioOutput.h"

namespace hm {

/// Plays the shipped clips through the sound card, which it opens on first use. Without one it stays silent.
class DesktopAudio final : public AudioOutput {
public:
    DesktopAudio();
    ~DesktopAudio() override;

    std::optional<int> Play(const std::string& clip, bool loop, float volume, float pitch) override;
    bool IsPlaying(int voice) const override;
    void Stop(int voice) override;
    void SetMusic(const std::string& name) override;
    void SetMusicVolume(float volume) override;
    void SetPaused(bool paused) override;

private:
    struct SoundCard;

    /// Null when there is none.
    SoundCard* Card();

    std::unique_ptr<SoundCard> card_;
    bool triedToOpen_ = false;
    float musicVolume_ = 1;
};

}  // namespace hm
