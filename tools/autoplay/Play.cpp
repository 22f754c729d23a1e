/*
 * Plays one level from launch to result and reports it as a record that can be written as JSON.
 * Play() makes a Player, whose Run() boots the game, checks the level, and lets PlayLevel() take
 * turns from a given list or from the policy. Each swap settles before the next and feeds a
 * digest, so two plays can be compared by one number. Exceptions raised while playing become the
 * outcome Stuck.
 */
#include "autoplay/Play.h"

#include <ctime>
#include <nlohmann/json.hpp>
#include <sstream>

#include "analytics/AppEventManager.h"
#include "autoplay/LiveBoard.h"
#include "board/BoardManager.h"
#include "economy/profile/PlayerDataManager.h"
#include "level/MapData.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/scene/Application.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "play/GameMain.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

// Indexed by Outcome, so the order must match the enum's.
constexpr std::array kOutcomeNames = {"won", "lost", "playing", "rejected", "stuck"};
constexpr double kSecondsUntilShuffle = 5;

// FNV-1a
class Digest {
public:
    void Add(std::string_view text) {
        // The cast keeps bytes above 127 from being sign-extended, which would disturb the upper
        // bits. Calls run on into each other: "1" then "23" hashes like "12" then "3", so callers
        // put separators between numbers.
        for (const char c : text) value = (value ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    }

    std::uint64_t value = 0xcbf29ce484222325;
};

// One play, on an application of its own.
class Player {
public:
    // The device needs its seed before the application starts on it, so the application is an
    // optional that is filled last. The policy draws from a stream of its own, seeded with the
    // complement, and so leaves the game's random numbers alone.
    explicit Player(const PlayOptions& options) : options_(options), random_(~options.seed) {
        device_.seed = options.seed;
        application_.emplace(device_);
    }

    PlayResult Run() {
        PlayResult result{.level = options_.level, .seed = options_.seed};
        try {
            driver_.Boot();
            // The list must be in place before WhyUnplayable() looks the level up.
            if (options_.levelList) MapData::ReceiveServerGameData(*options_.levelList);
            result.reason = WhyUnplayable();
            result.outcome = result.reason.empty() ? PlayLevel() : Outcome::Rejected;
        } catch (const std::exception& error) {
            result.outcome = Outcome::Stuck;
            result.reason = error.what();
        }
        // A play that ended before its board was built has nothing to describe and keeps the
        // default values.
        if (GameMain::main && BoardManager::main->slotGroup) DescribeLevel(result);
        result.frames = Time::FrameCount();
        result.gameSeconds = Time::UnscaledNow();
        digest_.Add(fmt::format("{} {} {}", result.board, result.score, result.frames));
        result.hash = digest_.value;
        return result;
    }

private:
    std::string WhyUnplayable() const {
        if (!MapData::dicServerGameData->contains(options_.level)) return "the level list has no such level";
        try {
            // Built just to see whether the record can be read. Exceptions of other types pass on
            // to Run() and count as Stuck.
            const MapData level(options_.level);
            return {};
        } catch (const LevelRecordError& error) {
            return error.what();
        }
    }

    Outcome PlayLevel() {
        // Seeding at this point makes the level independent of how many numbers the boot has
        // drawn.
        Random::Seed(options_.seed);
        driver_.Enter(options_.level, options_.edit);
        driver_.AwaitFirstTurn();
        for (std::size_t turn = 0; !IsDecided(); ++turn) {
            // Asked after IsDecided(), so a last listed move that wins or loses still gets its
            // result. An empty list gives Playing without a swap, unless the level is already
            // decided.
            if (options_.moves && turn == options_.moves->size()) return Outcome::Playing;
            options_.moves ? Swap((*options_.moves)[turn]) : TakeTurn();
        }
        const GameMain& game = *GameMain::main;
        const PopupManager& popups = PopupManager::Instance();
        const auto isOver = [&] { return game.outOfGame || popups.CurrentPopupType == PopupType::PopupGameOver; };
        driver_.RunUntil(isOver, "the result");
        return game.outOfGame ? Outcome::Won : Outcome::Lost;
    }

    static bool IsDecided() {
        GameMain& game = *GameMain::main;
        return game.isGameResult || game.moveCount == 0 || game.IsGameSuccess(true);
    }

    void TakeTurn() {
        // A booster takes the place of the swap. The number is drawn even when the chance is 0.
        if (random_.Value() < options_.boosterChance) return UseRandomBooster();
        const std::optional<SwapMove> move = ChooseSwap(options_.policy, random_);
        if (!move) return AwaitShuffle();
        const int movesSpent = SpentMoves();
        Swap(*move);
        // A swap that spent no move counts as refused, unless the level is decided. Refusals add
        // up over the whole play: the twentieth is let pass, the twenty-first throws.
        if (SpentMoves() == movesSpent && !IsDecided() && ++refusals_ > kToleratedRefusals) {
            throw Stuck(
                fmt::format("the swap {},{}>{},{} was refused", move->from.x, move->from.y, move->to.x, move->to.y));
        }
    }

    void Swap(SwapMove move) {
        driver_.Drag(move.from, move.to);
        driver_.Settle();
        digest_.Add(fmt::format("{} {} ", GameMain::main->score, Time::FrameCount()));
    }

    void UseRandomBooster() {
        const auto& types = PlayerDataManager::enableBoosterIndexes;
        const BoosterType type = types[std::size_t(random_.Below(int(types.size())))];
        // Stocks one, so that the button has something to use.
        PlayerDataManager::Instance().BoosterCount[type] = 1;
        driver_.AimBooster(type, kAllBoardPositions[std::size_t(random_.Below(int(kBoardCellCount)))]);
        UIManager::Instance().CancelBooster();  // the aim goes on after a miss
        driver_.Settle();
    }

    // Yarn that is still unravelling can change the board before the shuffle does.
    void AwaitShuffle() {
        const auto isChanging = [] { return !GameMain::main->isPlaying || !GameMain::main->CanIWait(); };
        // If nothing changes within this time, RunUntil() throws and the play ends as Stuck.
        driver_.RunUntil(isChanging, "a board without moves to be shuffled", kSecondsUntilShuffle);
        driver_.Settle();
    }

    static void DescribeLevel(PlayResult& result) {
        const GameMain& game = *GameMain::main;
        const bool won = result.outcome == Outcome::Won;
        result.score = game.score;
        result.stars = won ? std::max(1, game.StarPoint) : game.StarPoint;
        result.movesLeft = won ? game.remainMoveCount : game.moveCount;
        result.board = LiveBoard().GetBoardJsonFormat(MapData::main->target);
        for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
            const CollectBlockType kind = goal.GetCollectBlockType();
            if (goal.count <= 0 || kind == CollectBlockType::Null) continue;
            result.goals.emplace_back(goal.blockType, game.countOfEachTargetCount[kind]);
        }
    }

    static int SpentMoves() { return AppEventManager::m_TempBox->UsedMoveCount; }

    // An obstacle can act just as the pointer goes down.
    static constexpr int kToleratedRefusals = 20;

    const PlayOptions& options_;
    HeadlessDevice device_;
    std::optional<Application> application_;
    LevelDriver driver_{device_};
    RandomStream random_;
    Digest digest_;
    int refusals_ = 0;
};

// With perUnit 100, 12.3456 becomes 1235 and then 12.35.
double Rounded(double value, double perUnit) { return std::round(value * perUnit) / perUnit; }

}  // namespace

PlayResult Play(const PlayOptions& options) {
    const std::clock_t start = std::clock();
    // The Player is gone at the end of this statement, so the measured time includes its shutdown
    // and its application no longer runs.
    PlayResult result = Player(options).Run();
    result.cpuSeconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    return result;
}

std::string PlayResult::ToJson() const {
    auto needed = nlohmann::ordered_json::object();
    for (const auto& [code, count] : goals) needed[code] = count;
    // The hash goes out as 16 hex digits in a string, since many JSON readers hold numbers as
    // doubles and would lose bits.
    const nlohmann::ordered_json line = {
        {"level", level},
        {"seed", seed},
        {"result", kOutcomeNames[std::size_t(outcome)]},
        {"score", score},
        {"stars", stars},
        {"moves_left", movesLeft},
        {"goals", needed},
        {"frames", frames},
        {"game_seconds", Rounded(gameSeconds, 100)},
        {"cpu_seconds", Rounded(cpuSeconds, 10'000)},
        {"board", board},
        {"hash", fmt::format("{:016x}", hash)},
    };
    return line.dump();
}

std::optional<std::vector<SwapMove>> ParseMoves(const std::string& text) {
    std::vector<SwapMove> moves;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        constexpr std::string_view kForm = "x,y>x,y";
        if (word.size() != kForm.size() || word[1] != ',' || word[3] != '>' || word[5] != ',') return std::nullopt;
        // A character that is no digit gives a number outside 0 to 9, which is left to IsOnBoard()
        // to refuse.
        const BoardPosition from(word[0] - '0', word[2] - '0'), to(word[4] - '0', word[6] - '0');
        // The distances along both axes must add up to 1: "3,4>3,5" passes, while a diagonal gives
        // 2 and a cell with itself 0.
        const bool areNeighbours = std::abs(from.x - to.x) + std::abs(from.y - to.y) == 1;
        if (!from.IsOnBoard() || !to.IsOnBoard() || !areNeighbours) return std::nullopt;
        moves.push_back({from, to});
    }
    return moves;
}

}  // namespace hm
