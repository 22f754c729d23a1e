#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace hm {

/// The sound helper that came before `SoundSFX`: sounds by name, and two pieces of music that fade into each other.
class AudioAssistant final : public Component {
public:
    static inline Ref<AudioAssistant> main;

    /// The clips that a name may play, such as those of a chip or of a bomb.
    std::map<std::string, std::vector<std::string>> sounds;
    std::string menuMusic;
    std::string fieldMusic;

    /// Plays one of the name's clips, unless that clip has only just sounded.
    void Shot(const std::string& name);
    void PlayMenuMusic() { FadeTo(menuMusic); }
    void PlayFieldMusic() { FadeTo(fieldMusic); }
    void SetMute(bool mute);

protected:
    void Awake() override { main = this; }

private:
    void FadeTo(const std::string& music);
    Routine CrossFade();
    Routine FadeLevel(float target);

    std::map<std::string, double> silentUntil_;
    std::string music_;
    RoutineHandle fade_;
    float level_ = 0;
    bool mute_ = false;
};

}  // namespace hm
