/*
 * Reads a text score into clips and writes a clip out again in Csound's form. A line that begins
 * with "clip" opens a new clip, and later lines add phrases to the newest one. Beats become
 * seconds while a phrase is read, so the tempo must already stand in the heading. The Csound text
 * has one event per note and a last one for the room.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace hm::sound {
namespace {

constexpr double kRoomTailSeconds = 4;

// "A4" is 440.
double Hertz(const std::string& pitch) {
    // The position in the string is the number of semitones above C, with blanks where the sharps
    // lie: A is at 9. "C4" gives 440 * 2^(-9/12), about 261.6.
    const std::size_t semitone = std::string_view("C D EF G A B").find(pitch.at(0));
    if (semitone == std::string_view::npos) throw std::runtime_error("no such note: " + pitch);
    return 440 * std::exp2(std::stoi(pitch.substr(1)) - 4 + (double(semitone) - 9) / 12);
}

Clip ReadHeading(std::istream& words) {
    Clip clip;
    words >> clip.name;
    for (std::string option; words >> option;) {
        // Evaluated only for options that carry a number; tempo=120 makes a beat 60 / 120 = 0.5
        // seconds.
        const auto value = [&option] { return std::stod(option.substr(option.find('=') + 1)); };
        if (option.starts_with("level="))
            clip.level = value();
        else if (option.starts_with("room="))
            clip.room = value();
        else if (option.starts_with("tempo="))
            clip.secondsPerBeat = 60 / value();
        else if (option.starts_with("loop="))
            clip.loopBeats = value();
        else if (option == "stereo")
            clip.stereo = true;
        else
            throw std::runtime_error("no such option: " + option);
    }
    return clip;
}

// The note is taken by value as a pattern: "C4+E4+G4" adds three notes that differ only in pitch.
void AddChord(Clip& clip, Note note, const std::string& chord) {
    std::istringstream pitches(chord);
    for (std::string pitch; std::getline(pitches, pitch, '+');) {
        note.firstHertz = Hertz(pitch);
        // "C4>G4" glides from C4 to G4. Without a ">" find gives npos, and adding 1 wraps it to 0,
        // so the whole pitch is read again and the note stays level.
        note.lastHertz = Hertz(pitch.substr(pitch.find('>') + 1));
        clip.notes.push_back(note);
    }
}

void ReadPhrase(Clip& clip, const std::string& instrument, std::istream& words) {
    double beat = 0, step = 0, length = 0, loudness = 0;
    if (!(words >> beat >> step >> length >> loudness))
        throw std::runtime_error("four numbers must follow the instrument");
    // A bar line takes no time, while "." is a rest that still moves on by one step. From beat 0
    // with step 0.5, "C4 . E4" sounds at beats 0 and 1. Length is separate from step, so notes may
    // overlap.
    for (std::string chord; words >> chord;) {
        if (chord == "|") continue;
        if (chord != ".")
            AddChord(clip, {instrument, beat * clip.secondsPerBeat, length * clip.secondsPerBeat, loudness}, chord);
        beat += step;
    }
}

void ReadLine(std::vector<Clip>& clips, const std::string& line) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first.starts_with('#')) return;
    if (first == "clip") return clips.push_back(ReadHeading(words));
    if (clips.empty()) throw std::runtime_error("notes before the first clip");
    ReadPhrase(clips.back(), first, words);
}

// Low notes stand to the left and high ones to the right, as on a keyboard.
double Pan(const Note& note) { return std::clamp(0.5 + std::log2(note.firstHertz / 330) / 8, 0.35, 0.65); }

}  // namespace

std::vector<Clip> ReadScore(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::vector<Clip> clips;
    int number = 0;
    try {
        // The count goes up before the line is read, so an error names the line being parsed,
        // starting from 1.
        for (std::string line; ++number, std::getline(stream, line);) ReadLine(clips, line);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
    }
    return clips;
}

std::string CsoundScore(const Clip& clip) {
    std::string score;
    double end = 0;
    for (const Note& note : clip.notes) {
        score += fmt::format("i \"{}\" {:f} {:f} {:f} {:f} {:f} {:f}\n", note.instrument, note.start, note.seconds,
                             note.loudness, note.firstHertz, note.lastHertz, Pan(note));
        // Takes the latest end, since phrases may overlap and the last note written need not be
        // the last to finish.
        end = std::max(end, note.start + note.seconds);
    }
    return score + fmt::format("i \"room\" 0 {:f} {:f}\ne\n", end + kRoomTailSeconds, clip.room);
}

}  // namespace hm::sound
