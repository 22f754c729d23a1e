#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace hm::sound {

struct Note {
    std::string instrument;
    double start = 0, seconds = 0;
    double loudness = 1;
    double firstHertz = 0, lastHertz = 0;
};

struct Clip {
    std::string name;
    double level = -22;  ///< Of its loudest moment, in decibels below full scale.
    double room = 0.15;
    double secondsPerBeat = 1;
    double loopBeats = 0;  ///< 0 for a clip that plays once.
    bool stereo = false;
    std::vector<Note> notes;
};

/// Throws, naming the line, when the file is not a score.
std::vector<Clip> ReadScore(const std::filesystem::path& file);

/// The clip as a Csound score, with time for the room to die away.
std::string CsoundScore(const Clip& clip);

}  // namespace hm::sound
