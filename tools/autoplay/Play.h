#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "autoplay/LevelDriver.h"
#include "autoplay/Policy.h"
#include "level/PacketGameLevelData.h"

namespace hm {

struct PlayOptions {
    int level = 1;
    std::uint64_t seed = 1;
    std::optional<std::span<const PacketGameLevelData>> levelList;  // in place of the shipped one
    Policy policy = Policy::Greedy;
    std::optional<std::vector<SwapMove>> moves;  // in place of the policy's
    float boosterChance = 0;                     // of aiming a booster at a random cell before a swap
    LevelDriver::Edit edit;
};

enum class Outcome { Won, Lost, Playing, Rejected, Stuck };

struct PlayResult {
    int level = 0;
    std::uint64_t seed = 0;
    Outcome outcome = Outcome::Playing;
    std::string reason;  // for Rejected and Stuck
    int score = 0;
    int stars = 0;
    int movesLeft = 0;                               // of a won level, before the end bonus spends them
    std::vector<std::pair<std::string, int>> goals;  // the counts still needed, by goal code
    std::int64_t frames = 0;
    double gameSeconds = 0;
    double cpuSeconds = 0;
    std::string board;
    std::uint64_t hash = 0;  // of the whole course of the play

    std::string ToJson() const;
};

// Launches the game on a fresh headless device and plays one level to its result. No other application may be running.
PlayResult Play(const PlayOptions& options);

// Reads "x,y>x,y x,y>x,y". Nothing when the text has another form, or a pair is not two neighbours on the board.
std::optional<std::vector<SwapMove>> ParseMoves(const std::string& text);

}  // namespace hm
