#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Callback.h"

namespace hm {

struct EffectOptions {
    bool loop = false;
    float delay = 0;  ///< Unscaled seconds.
    float volume = 1;
    float pitch = 1;
    Action onEnd;  ///< Not called for a sound that is stopped.
};

/// One sound effect from the moment it is asked for. References to it empty when it ends.
class AudioSource final : public Object {
public:
    void Stop();

private:
    friend class Mixer;

    std::string clip_;
    std::string group_;
    EffectOptions options_;
    double askedAt_ = 0;
    int voice_ = -1;
};

/// Sound effects and music by clip name. An empty name plays nothing.
namespace Audio {

Ref<AudioSource> PlayEffect(std::string_view clip, EffectOptions options = {});
/// Plays nothing when the group (by default, the clip itself) has just sounded or is sounding often enough already.
Ref<AudioSource> PlayCapped(std::string_view clip, std::string_view group = {});
void StopEffects();

/// Switching effects off also stops those that play.
void SetEffectsOn(bool on);

/// Loops the music. It plays on undisturbed when it is already playing.
void PlayMusic(std::string_view name);
void StopMusic();
void SetMusicVolume(float volume);
float MusicVolume();

}  // namespace Audio
}  // namespace hm
