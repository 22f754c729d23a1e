/*
 * Plays effects and music through SDL_mixer. Card opens the sound card on the first Play or
 * SetMusic, and the SoundCard then owns the loaded clips, the music and the table that maps
 * channels to voices. Play loads or reuses a clip, takes a free channel and hands out a new voice
 * number, by which IsPlaying and Stop find the channel again.
 */
#include "platform/desktop/DesktopAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <span>
#include <vector>

#include "platform/scene/Log.h"
#include "platform/storage/Resources.h"

namespace hm {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 32;
constexpr int kStopFadeMilliseconds = 30;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

std::string ClipPath(const std::string& name) { return Resources::Path("sound/" + name + ".ogg"); }
// Scales 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64.
int MixerVolume(float volume) { return int(volume * MIX_MAX_VOLUME); }

// The clip as it sounds when played `pitch` times as fast.
std::vector<Sint16> Resample(const Mix_Chunk& chunk, float pitch) {
    const std::span source(reinterpret_cast<const Sint16*>(chunk.abuf), chunk.alen / sizeof(Sint16));
    std::vector<Sint16> samples;
    // The condition keeps the next frame within the source, since each output sample blends two
    // frames. At pitch 1.5 a clip of four frames is read at 0 and 1.5, and the latter is half of
    // frame 1 and half of frame 2. The least step of 0.1 keeps a zero or negative pitch from
    // looping forever.
    for (double frame = 0; std::size_t(frame + 2) * kChannels <= source.size(); frame += std::max(pitch, 0.1f)) {
        for (std::size_t i = std::size_t(frame) * kChannels, end = i + kChannels; i < end; ++i) {
            samples.push_back(Sint16(std::lerp(source[i], source[i + kChannels], frame - std::floor(frame))));
        }
    }
    return samples;
}

}  // namespace

struct DesktopAudio::SoundCard {
    struct Clip {
        // Mix_QuickLoad_RAW does not copy the samples, so this buffer must live as long as the
        // chunk. Declared first, it is destroyed last.
        std::vector<Sint16> resampled;
        Chunk chunk{nullptr, &Mix_FreeChunk};
    };

    std::map<std::pair<std::string, float>, Clip> clips;  // by name and pitch
    Music music{nullptr, &Mix_FreeMusic};

    // A voice's number is never used again, so that a late question cannot be answered for its channel's next sound.
    std::map<int, int> voiceOnChannel;
    int lastVoice = 0;

    // Channels halt before their chunks go, and chunks and music go before the mixer closes. Left
    // to the members' own destructors, they would be freed after it.
    ~SoundCard() {
        Mix_HaltChannel(-1);
        clips.clear();
        music.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Chunk* Load(const std::string& name, float pitch) {
        // A clip that failed to load leaves a null chunk here, so the next request tries again.
        auto& [resampled, chunk] = clips[{name, pitch}];
        if (chunk) return chunk.get();
        chunk.reset(Mix_LoadWAV(ClipPath(name).c_str()));
        if (chunk && pitch != 1) {
            resampled = Resample(*chunk, pitch);
            chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(resampled.data()),
                                          Uint32(resampled.size() * sizeof(Sint16))));
        }
        if (!chunk) Log::Missing("clip", name);
        return chunk.get();
    }

    // Nothing once another sound has taken the channel: if voice 12 replaced voice 7 on channel 3,
    // asking for 7 finds no entry.
    std::optional<int> ChannelOf(int voice) const {
        for (const auto& [channel, current] : voiceOnChannel) {
            if (current == voice) return channel;
        }
        return std::nullopt;
    }
};

DesktopAudio::DesktopAudio() = default;
DesktopAudio::~DesktopAudio() = default;

DesktopAudio::SoundCard* DesktopAudio::Card() {
    // Opening is tried once. After a failure `card_` stays null, and later calls return that
    // without another attempt.
    if (std::exchange(triedToOpen_, true)) return card_.get();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
        Log::Info("No sound: {}", SDL_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(kVoices);
    // Applies a volume that was set before the card was open.
    Mix_VolumeMusic(MixerVolume(musicVolume_));
    card_ = std::make_unique<SoundCard>();
    return card_.get();
}

std::optional<int> DesktopAudio::Play(const std::string& clip, bool loop, float volume, float pitch) {
    Mix_Chunk* chunk = Card() ? card_->Load(clip, pitch) : nullptr;
    // Channel -1 asks for any free one; when all 32 are busy the sound is dropped. A loop count of
    // -1 repeats without end.
    const int channel = chunk ? Mix_PlayChannel(-1, chunk, loop ? -1 : 0) : -1;
    if (channel < 0) return std::nullopt;
    Mix_Volume(channel, MixerVolume(volume));
    return card_->voiceOnChannel[channel] = ++card_->lastVoice;
}

bool DesktopAudio::IsPlaying(int voice) const {
    // Needs a voice that Play returned, because only then is `card_` sure to be set.
    const std::optional<int> channel = card_->ChannelOf(voice);
    return channel && Mix_Playing(*channel);
}

void DesktopAudio::Stop(int voice) {
    // The voice still counts as playing during the fade.
    if (IsPlaying(voice)) Mix_FadeOutChannel(*card_->ChannelOf(voice), kStopFadeMilliseconds);
}

void DesktopAudio::SetMusic(const std::string& name) {
    if (!Card()) return;
    // Freeing the old music also stops it, which is all that an empty name needs.
    card_->music.reset();
    if (name.empty()) return;
    card_->music.reset(Mix_LoadMUS(ClipPath(name).c_str()));
    if (!card_->music) return Log::Missing("clip", name);
    Mix_PlayMusic(card_->music.get(), -1);
}

void DesktopAudio::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    if (card_) Mix_VolumeMusic(MixerVolume(volume));
}

void DesktopAudio::SetPaused(bool paused) {
    // Pausing does not open the card.
    if (!card_) return;
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace hm
