/*
 * Turns a drawn board into a level record, boots the real game with it and reads the live board
 * back in the same notation. The constructor puts the record in the game's level table, enters the
 * level through the driver and returns at the requested stage. The actions then work on the game's
 * singletons and settle, while `Rows` uses the row lengths kept from the drawing to give back the
 * same shape.
 */
#include "support/Level.h"

#include <fmt/format.h>

#include <iterator>
#include <sstream>

#include "autoplay/LiveBoard.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/SceneControlManager.h"
#include "platform/scene/Random.h"
#include "platform/storage/Preferences.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

std::vector<std::string> CodesOf(const std::string& row) {
    std::istringstream words(row);
    return {std::istream_iterator<std::string>(words), {}};
}

// Cuts the code at its first colon, which drops what follows, and adds the jail back from the
// block table, so a jailed N3 reads "N3:O1".
std::string ContentCode(const MapBoardData& data, int x, int y) {
    const std::string code = data.GetSlotInfoJsonFormat(x, y, GoalTarget::Score);
    return code.substr(0, code.find(':')) + (data.blocks(x, y) == IBlockType::ChocolateJail ? ":O1" : "");
}

}  // namespace

PacketGameLevelData RecordOf(const Drawing& rows, const LevelOptions& options) {
    std::vector<std::string> cells(kBoardCellCount, "0");
    for (std::size_t y = 0; y < rows.size(); ++y) {
        std::size_t index = y * kBoardWidth;
        // Drawings start at the top but records at y = 0, so the last text fills the first cells.
        // With two rows, the third code of the upper one lands at kBoardWidth + 2. A row must not
        // exceed kBoardWidth, or it would run on into the cells of the next.
        for (const std::string& code : CodesOf(rows[rows.size() - 1 - y])) cells.at(index++) = code;
    }
    PacketGameLevelData record{MapData()};
    record.gid = options.number;
    record.board_data = fmt::format("{}", fmt::join(cells, ","));
    record.collect_data = options.goals;
    record.game_mode = int(options.target);
    record.move_count = options.moves;
    record.drop = options.drop;
    record.drop_block_prob = options.weights;
    record.map_mode = options.mode;
    return record;
}

Level::Level(const Drawing& rows, const LevelOptions& options) {
    for (const std::string& row : rows) rowLengths_.push_back(int(CodesOf(row).size()));
    driver.Boot();
    (*MapData::dicServerGameData)[options.number] = RecordOf(rows, options);
    PlayerDataManager::Instance().CurrentLevelNo = options.number;
    // The stored flag means that the tutorial has been seen, hence the negation.
    Preferences::SetBool(fmt::format("LevelTutorial_{}", options.number), !options.tutorial);
    if (options.inLobby) options.inLobby();

    // Seeded after `inLobby`, so that random numbers drawn there do not change the board.
    Random::Seed(options.seed);
    driver.Enter(options.number, options.edit);
    // Half the maximum is far out of reach, yet leaves room to count up without overflow.
    if (!options.shuffles) game().shuffleOrder = std::numeric_limits<int>::max() / 2;
    if (options.start == LevelOptions::Start::GoalMessage) return;
    PopupManager::Instance().CloseAllPopup(false);
    game().OnMessageStartCompleted();
    if (options.start == LevelOptions::Start::Built) return;
    driver.RunUntil([] { return !SceneControlManager::Instance().IsLoadingScene; }, "the fade to lift");
    Settle();
}

void Level::Swap(BoardPosition from, BoardPosition to) {
    driver.Drag(from, to);
    Settle();
}

void Level::Crush(int x, int y, const CrushHit& hit) {
    game().EventCounter();
    board().SlotCrush(x, y, hit);
    Settle();
}

void Level::UseBooster(BoosterType type, BoardPosition cell) {
    ++PlayerDataManager::Instance().BoosterCount[type];
    driver.AimBooster(type, cell);
    Settle();
}

void Level::PassTurn() {
    game().EventCounter();
    game().TurnStart();
    game().TurnEnd();
    Settle();
}

std::string Level::CodeAt(int x, int y) const { return ContentCode(LiveBoard(), x, y); }

Drawing Level::Rows() const {
    const MapBoardData data = LiveBoard();
    Drawing rows;
    // The lengths run from the top while y counts from the bottom, so y starts high and falls:
    // lengths 4 and 2 read four cells at y = 1, then two at y = 0.
    for (int y = int(rowLengths_.size()) - 1; const int length : rowLengths_) {
        std::string row;
        for (int x = 0; x < length; ++x) row += ContentCode(data, x, y) + " ";
        rows.push_back(row);
        --y;
    }
    return Tidy(rows);
}

Drawing Level::Tidy(const Drawing& rows) {
    Drawing tidy;
    for (const std::string& row : rows) tidy.push_back(fmt::format("{}", fmt::join(CodesOf(row), " ")));
    return tidy;
}

}  // namespace hm
