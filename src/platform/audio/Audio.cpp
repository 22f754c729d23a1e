/*
 * Plays sound effects through the device's loudspeaker and remembers the music's name and volume.
 * One shared Mixer owns each source from the request until its end. A source without a delay gets
 * its voice at once; a delayed one waits with voice -1 until Step, which runs once in each
 * Requests phase, finds it due. Step also notices the voices that have finished and drops the
 * ended sources.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/scene/Application.h"
#include "platform/scene/Device.h"
#include "platform/scene/Time.h"

namespace hm {
namespace {

// The most sources of one group that may wait or sound together.
constexpr int kGroupCap = 3;
// Copies of a clip that start closer together than this only sound louder.
constexpr double kGroupSpacingSeconds = 0.05;

AudioOutput& Output() { return Application::Current().device().Loudspeaker(); }

}  // namespace

/// Keeps the sources that wait or play.
class Mixer {
public:
    bool effectsOn = true;
    float musicVolume = 1;
    std::string music;

    Mixer() {
        Application::Current().On(FramePhase::Requests, [this] { Step(); });
    }

    Ref<AudioSource> Play(std::string_view clip, std::string_view group, EffectOptions options) {
        // A refused request makes no source, so its `onEnd` is not called.
        if (clip.empty() || !effectsOn) return nullptr;
        AudioSource& source = *sources_.emplace_back(std::make_unique<AudioSource>());
        source.clip_ = clip;
        source.group_ = group;
        source.options_ = std::move(options);
        source.askedAt_ = Time::UnscaledNow();
        // When the output cannot play the clip, `onEnd` runs in here, before the caller has its
        // reference.
        if (source.options_.delay <= 0) Begin(source);
        return source;
    }

    // Delayed sources that still wait count too. With three live ones there is no room, and with
    // one asked for 0.02 seconds ago there is none either, however few they are.
    bool HasRoomIn(std::string_view group) const {
        int sounding = 0;
        for (const auto& source : sources_) {
            if (!source->IsAlive() || source->group_ != group) continue;
            if (Time::UnscaledNow() - source->askedAt_ < kGroupSpacingSeconds) return false;
            ++sounding;
        }
        return sounding < kGroupCap;
    }

    // Only marks the sources as ended; they stay in the list until Step erases them, so an end
    // callback may call this while Step walks the list.
    void StopAll() {
        for (const auto& source : sources_) source->Stop();
    }

private:
    static void Begin(AudioSource& source) {
        const EffectOptions& options = source.options_;
        source.voice_ = Output().Play(source.clip_, options.loop, options.volume, options.pitch).value_or(-1);
        if (source.voice_ < 0) End(source);
    }

    // Expires the source before the callback, so the callback already finds it ended. Stop alone
    // does not call `onEnd`.
    static void End(AudioSource& source) {
        source.Stop();
        source.options_.onEnd();
    }

    void Step() {
        for (std::size_t i = 0; i < sources_.size(); ++i) {  // an end callback may play more
            // The reference outlives a growing list, because the list holds pointers and not the
            // sources themselves.
            AudioSource& source = *sources_[i];
            if (!source.IsAlive()) continue;
            if (source.voice_ >= 0) {
                if (!Output().IsPlaying(source.voice_)) End(source);
            } else if (Time::UnscaledNow() >= source.askedAt_ + source.options_.delay) {
                Begin(source);
            }
        }
        // Erasing waits until the loop is over, so no index shifts and no source vanishes under
        // its own callback.
        std::erase_if(sources_, [](const auto& source) { return !source->IsAlive(); });
    }

    std::vector<std::unique_ptr<AudioSource>> sources_;
};

void AudioSource::Stop() {
    // A source that still waits has no voice to silence and only expires.
    if (IsAlive() && voice_ >= 0) Output().Stop(voice_);
    Expire();
}

Ref<AudioSource> Audio::PlayEffect(std::string_view clip, EffectOptions options) {
    // The empty group keeps these sounds out of every cap, since PlayCapped never asks about an
    // empty group unless the clip is empty too.
    return Service<Mixer>().Play(clip, {}, std::move(options));
}

Ref<AudioSource> Audio::PlayCapped(std::string_view clip, std::string_view group) {
    if (group.empty()) group = clip;
    return Service<Mixer>().HasRoomIn(group) ? Service<Mixer>().Play(clip, group, {}) : nullptr;
}

void Audio::StopEffects() { Service<Mixer>().StopAll(); }

void Audio::SetEffectsOn(bool on) {
    Service<Mixer>().effectsOn = on;
    if (!on) StopEffects();
}

void Audio::PlayMusic(std::string_view name) {
    std::string& music = Service<Mixer>().music;
    // The name is stored even while effects are off, as that switch does not touch music.
    if (music != name) Output().SetMusic(music = name);
}

void Audio::StopMusic() { PlayMusic({}); }
void Audio::SetMusicVolume(float volume) { Output().SetMusicVolume(Service<Mixer>().musicVolume = volume); }
float Audio::MusicVolume() { return Service<Mixer>().musicVolume; }

}  // namespace hm
