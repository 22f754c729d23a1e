#pragma once

#include <string>
#include <vector>

#include "autoplay/LevelDriver.h"
#include "board/BoardManager.h"
#include "board/blocks/BlockInterface.h"
#include "board/cells/Slot.h"
#include "board/chips/Chip.h"
#include "level/MapData.h"
#include "play/GameMain.h"
#include "support/TestApp.h"

namespace hm {

// One text for each row, the top row first, with cell codes set apart by spaces. The last row is y = 0, and all that
// is not drawn is a hole. No chip comes in unless a cell is a generator ("R:G").
using Drawing = std::vector<std::string>;

struct LevelOptions {
    // Where the constructor stops.
    enum class Start {
        Settled,      // the first turn is ready
        Built,        // the board is built and the goal message sent away, but no frame has run
        GoalMessage,  // the board is built and the goal message is on its way in
    };

    std::string goals;  // such as "N1:10,J:4"; a level without goals is never won
    GoalTarget target = GoalTarget::Score;
    int moves = 30;
    std::string drop;     // the record's texts of the same names
    std::string weights;  // of the six colours
    std::string mode;
    int number = 1;  // it becomes the player's frontier level
    std::uint64_t seed = 1;
    bool shuffles = false;  // off, so that a board without moves stays as it is drawn
    bool tutorial = false;  // the level's tutorial page has not been seen yet
    Start start = Start::Settled;
    std::function<void()> inLobby;  // runs just before the level is entered
    LevelDriver::Edit edit;         // for what a record cannot carry: sections, teleports, drop walls
};

PacketGameLevelData RecordOf(const Drawing& rows, const LevelOptions& options = {});

// The real game, booted on the headless device and playing a drawn level. Whatever settles also checks the board's
// invariants, and throws when the game is stuck.
//
//     Level level({"0  0  N1 0",
//                  "N1 N1 N2 N1"});
//     level.Swap({2, 1}, {2, 0});
//     EXPECT_EQ(level.CodeAt(2, 0), "N1V");
class Level {
public:
    explicit Level(const Drawing& rows, const LevelOptions& options = {});
    explicit Level(std::initializer_list<const char*> rows, const LevelOptions& options = {})
        : Level(Drawing(rows.begin(), rows.end()), options) {}

    TestApp app;                     // Step, Run and RunUntil
    LevelDriver driver{app.device};  // Drag, Tap and AimBooster, which do not settle

    // These three settle.
    void Swap(BoardPosition from, BoardPosition to);
    void Crush(int x, int y, const CrushHit& hit = {});     // as a board event of its own, without spending a move
    void UseBooster(BoosterType type, BoardPosition cell);  // the player is given it first
    void Settle() { driver.Settle(); }
    // Spends a move without touching a chip, so that the obstacles take their turn; and settles.
    void PassTurn();

    // What stands in the cell, without the floor and the marks: "N1V", "O2.1", "N3:O1" in a jail, "E" or "0".
    std::string CodeAt(int x, int y) const;
    // The same for all that was drawn, with single spaces. Compare it with Tidy({...}).
    Drawing Rows() const;
    static Drawing Tidy(const Drawing& rows);

    GameMain& game() const { return *GameMain::main; }
    BoardManager& board() const { return *BoardManager::main; }
    Slot& SlotAt(int x, int y) const { return *Ref<Slot>(board().GetSlot(x, y)); }
    Chip* ChipAt(int x, int y) const { return SlotAt(x, y).GetChip(); }
    template <class T = BlockInterface>
    T* BlockAt(int x, int y) const {
        return dynamic_cast<T*>(SlotAt(x, y).GetBlock());
    }
    int Score() const { return game().score; }
    int Needed(CollectBlockType goal) const { return game().countOfEachTargetCount[goal]; }

private:
    std::vector<int> rowLengths_;  // the top row first
};

}  // namespace hm
