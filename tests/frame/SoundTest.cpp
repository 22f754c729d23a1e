/*
 * Checks the shipped sound files themselves and then the rules for playing them. The first half
 * decodes clips with the oggdec tool and measures peak level, loudness and the join of loops. The
 * second half plays sounds in a test app, where the audio device lists what was really started, so
 * delayed, capped and silenced sounds can be told apart by time and count.
 */
#include <gmock/gmock.h>

#include <cstdio>

#include "frame/sound/SoundSFX.h"
#include "platform/scene/Component.h"
#include "platform/storage/Resources.h"
#include "support/TestApp.h"

namespace hm {
namespace {

using testing::ElementsAre;

constexpr int kSampleRate = 44100;

// Gives samples from -1 up to just below 1, with the channels of a stereo clip interleaved. If the
// decoder cannot run or read the clip the list is empty, so callers check for that first.
std::vector<double> Decode(std::string_view clip) {
    const std::string command =
        fmt::format("oggdec --quiet --raw -o - '{}'", Resources::Path(fmt::format("sound/{}.ogg", clip)));
    // Owning the pipe this way closes it with pclose on every way out.
    const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    std::vector<double> samples;
    for (std::int16_t word = 0; std::fread(&word, sizeof word, 1, pipe.get()) == 1;) samples.push_back(word / 32768.0);
    return samples;
}

// Full scale, 1.0, is 0 dB and half of it is about -6 dB. Zero gives minus infinity.
double Decibels(double amplitude) { return 20 * std::log10(amplitude); }

// Slides a window of 2,205 samples, 50 ms of a mono clip, adding the newest square and subtracting
// the one that drops out. The sum is always divided by the full window, so a shorter clip counts
// as if padded with silence.
double LoudestMoment(const std::vector<double>& samples) {
    constexpr std::size_t kWindow = kSampleRate / 20;
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i] - (i < kWindow ? 0 : samples[i - kWindow] * samples[i - kWindow]);
        most = std::max(most, energy);
    }
    return Decibels(std::sqrt(most / kWindow));
}

TEST(Sound, EveryNamedClipShipsAtAnEvenLevelWithoutClipping) {
    // These three are added by name alongside the indexed clips. The set drops names shared by
    // several indexes, and the empty name is taken out because there is no file to decode.
    std::set<std::string_view> clips{"BGM", "QV_Lobby_wheel_loop", "QV_Lobby_wheel_end"};
    for (int i = 0; i <= int(SFXIndex::CookieGet); ++i) clips.insert(SoundSFX::ClipName(SFXIndex(i)));
    clips.erase("");
    for (const std::string_view clip : clips) {
        const std::vector<double> samples = Decode(clip);
        ASSERT_FALSE(samples.empty()) << clip;
        const auto [low, high] = std::ranges::minmax(samples);
        // The lowest sample can be further from zero than the highest, so both are considered. -5
        // dB is an amplitude of about 0.56.
        EXPECT_LT(Decibels(std::max(-low, high)), -5) << clip;
        EXPECT_NEAR(LoudestMoment(samples), -24, 7) << clip;
    }
}

TEST(Sound, LoopsJoinAsSmoothlyAsTheyPlay) {
    const std::pair<const char*, std::size_t> kChannelsOf[] = {
        {"BGM", 2}, {"QV_Lobby_wheel_loop", 1}, {"QV_ingame_sfx_15_loop", 1}, {"QV_ingame_sfx_count_loop", 1}};
    for (const auto& [clip, channels] : kChannelsOf) {
        const std::vector<double> samples = Decode(clip);
        ASSERT_FALSE(samples.empty()) << clip;
        // Compares the first sample with the last one of the same channel: for stereo that is the
        // last but one, since the final sample belongs to the other channel.
        EXPECT_LT(std::abs(samples.front() - samples[samples.size() - channels]), 0.01) << clip;
    }
    // Two channels of 44,100 samples for sixty seconds, so the music runs for more than a minute.
    EXPECT_GT(Decode("BGM").size(), 60u * 2 * kSampleRate);
}

TEST(Sound, ACappedClipSoundsOnceAMomentAndThriceAtMost) {
    TestApp app;
    // There are 180 requests in 20 frames. The nine of the first frame give one sound, and all of
    // them together give three.
    for (int frame = 0; frame < 20; ++frame, app.Step()) {
        for (int chip = 0; chip < 9; ++chip) SoundSFX::PlayCap(SFXIndex::JellyMake);
        if (frame == 0) {
            EXPECT_THAT(app.device.audio.played, ElementsAre("QV_ingame_obj_jelly"));
        }
    }
    EXPECT_EQ(app.device.audio.played.size(), 3u);
}

TEST(Sound, DelaysEndsAndSilences) {
    TestApp app;
    int ends = 0;
    const Ref<AudioSource> click = SoundSFX::Play(SFXIndex::ButtonClick, false, 1, [&ends] { ++ends; });
    EXPECT_FALSE(SoundSFX::Play(SFXIndex::PopupShow));
    auto& doomed = GameObject::Create().Add<Component>();
    // The delayed sound belongs to the component, so destroying its object before the half second
    // is up must cancel it.
    SoundSFX::PlayCapDelay(doomed, 0.5f, SFXIndex::JellyMake);
    doomed.gameObject().Destroy();
    // Stops after the cancelled sound was due and before the click's delay of one second ends, so
    // silence here proves both.
    app.Run(0.9);
    EXPECT_TRUE(app.device.audio.played.empty());
    app.Run(1);
    EXPECT_EQ(ends, 1);
    // The source is gone once the clip has ended, and the callback has run exactly once.
    EXPECT_FALSE(click);

    Audio::SetEffectsOn(false);
    SoundSFX::Play(SFXIndex::Fusion);
    EXPECT_THAT(app.device.audio.played, ElementsAre("QV_lobby_sfx_click"));
}

}  // namespace
}  // namespace hm
