// Turns a score into one Ogg Vorbis file a clip: Csound plays it, this program masters it, oggenc packs it.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include <fmt/core.h>

#include "Score.h"

namespace hm::sound {
namespace {

namespace fs = std::filesystem;
using Samples = std::vector<float>;

constexpr int kSampleRate = 44100;
// The window holds 0.05 * 44100 = 2205 samples in mono, and 4410 in stereo.
constexpr double kLoudnessWindowSeconds = 0.05;
constexpr double kHighestPeak = 0.5;  // leaves room for several clips at once
constexpr double kSilence = 0.0005;

// Takes the words by value because posix_spawnp wants writable strings and a list closed by a null
// pointer. The status starts at -1, so a program that cannot be started is reported like one that
// fails. The last word should be the input file, as the error message names it.
void Execute(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = -1;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0)
        waitpid(child, &status, 0);
    if (status != 0) throw std::runtime_error(command[0] + " failed on " + command.back());
}

// Left and right samples in turn.
Samples Perform(const Clip& clip, const fs::path& orchestra, const fs::path& scratch) {
    const fs::path score = scratch / (clip.name + ".sco"), raw = scratch / (clip.name + ".f32");
    // The temporary stream closes at the end of this statement, so the score is completely written
    // before Csound opens it.
    std::ofstream(score) << CsoundScore(clip);
    Execute({"csound", "--logfile=null", "--nodisplays", "--noheader", "--format=float", "-o", raw, orchestra, score});
    Samples samples(fs::file_size(raw) / sizeof(float));
    std::ifstream(raw, std::ios::binary)
        .read(reinterpret_cast<char*>(samples.data()), std::streamsize(fs::file_size(raw)));
    fs::remove(raw);
    return samples;
}

// Adds the two sides without halving them. The sum may pass 1, which does no harm in floating
// point because SetLevel scales it afterwards.
Samples ToMono(const Samples& stereo) {
    Samples mono(stereo.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = stereo[2 * i] + stereo[2 * i + 1];
    return mono;
}

// What rings on past the loop's end is heard over its start, so that the seam is just another moment.
void FoldIntoLoop(Samples& samples, std::size_t length) {
    // With a length of 100, sample 250 is added to sample 50. The length must be above zero and a
    // whole number of frames, or left and right would mix. A performance shorter than the loop is
    // padded with silence by the resize.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

// Keeps a running sum of squares over the window and scales the clip by its loudest stretch. At
// -22 decibels the target is about 0.079, so a loudest stretch of 0.2 gives a gain near 0.4. With
// a peak of 2 the limit 0.5 / 2 = 0.25 is smaller and wins. A silent clip would divide by zero.
void SetLevel(Samples& samples, double decibels, int channels) {
    const auto window = std::size_t(kLoudnessWindowSeconds * kSampleRate * channels);
    double energy = 0, mostEnergy = 0, peak = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += std::pow(samples[i], 2) - (i >= window ? std::pow(samples[i - window], 2) : 0);
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, double(std::abs(samples[i])));
    }
    const double gain = std::pow(10, decibels / 20) / std::sqrt(mostEnergy / double(window));
    for (float& sample : samples) sample *= float(std::min(gain, kHighestPeak / peak));
}

void TrimSilence(Samples& samples, int channels) {
    while (!samples.empty() && std::abs(samples.back()) < kSilence) samples.pop_back();
    // Completes the last frame and leaves at least one zero at the end: in stereo, 5 samples
    // become 6, and 4 also become 6.
    samples.resize((samples.size() / channels + 1) * channels);
}

void Encode(const Samples& samples, int channels, const fs::path& raw, const fs::path& target) {
    std::vector<std::int16_t> words;
    // SetLevel has held the peak to about 0.5, so the rounded value fits in 16 bits.
    for (float sample : samples) words.push_back(std::int16_t(std::lround(sample * INT16_MAX)));
    std::ofstream(raw, std::ios::binary)
        .write(reinterpret_cast<const char*>(words.data()), std::streamsize(words.size() * 2));
    Execute({"oggenc", "--quiet", "--quality=4", "--serial=1", "--raw", fmt::format("--raw-chan={}", channels), "-o",
             target, raw});
    fs::remove(raw);
}

void Compile(const Clip& clip, const fs::path& orchestra, const fs::path& scratch, const fs::path& folder) {
    const int channels = clip.stereo ? 2 : 1;
    Samples samples = Perform(clip, orchestra, scratch);
    // Checked before mastering because SetLevel divides by the clip's energy and peak.
    if (std::ranges::none_of(samples, [](float sample) { return sample > kSilence; })) {
        throw std::runtime_error(clip.name + " is silent");
    }
    if (!clip.stereo) samples = ToMono(samples);
    // Rounded to whole frames before the channels are counted in: 8 beats of 0.5 seconds are
    // 176400 frames, or 352800 stereo samples.
    const auto loopLength = std::size_t(std::lround(clip.loopBeats * clip.secondsPerBeat * kSampleRate) * channels);
    if (loopLength > 0) FoldIntoLoop(samples, loopLength);
    // Follows the fold, which adds sound to the start and can raise the loudest moment.
    SetLevel(samples, clip.level, channels);
    // A loop is left untrimmed, since its exact length keeps the beat across the seam.
    if (loopLength == 0) TrimSilence(samples, channels);
    Encode(samples, channels, scratch / (clip.name + ".s16"), folder / (clip.name + ".ogg"));
}

}  // namespace
}  // namespace hm::sound

int main(int argc, char** argv) try {
    if (argc != 5) {
        fmt::print(stderr, "usage: sound-compiler ORCHESTRA SCORE SCRATCH-FOLDER OUTPUT-FOLDER\n");
        return 2;
    }
    std::filesystem::create_directories(argv[3]);
    std::filesystem::create_directories(argv[4]);
    // The first clip that fails ends the run; files already encoded stay in the output folder.
    for (const auto& clip : hm::sound::ReadScore(argv[2])) hm::sound::Compile(clip, argv[1], argv[3], argv[4]);
} catch (const std::exception& error) {
    fmt::print(stderr, "sound-compiler: {}\n", error.what());
    return 1;
}
