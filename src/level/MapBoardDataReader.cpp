/*
 * Parses the text fields of a level record into a board: cells, colour weights, drop lists and
 * tutorial cells. The constructor hands each field to its own reader, and the cells register the
 * generators whose lists the drop reader then fills. A cell code is split at its colons into a
 * head and marks, and the start of a mark decides which method reads it. Text that lacks a needed
 * part is rejected through Require, while unknown letters and unknown plain marks are passed over.
 */
#include <algorithm>
#include <utility>

#include "level/MapData.h"
#include "level/RecordField.h"

namespace hm {
namespace {

using namespace code;

constexpr std::pair<char, Powerup> kPowerupLetters[] = {
    {'H', Powerup::ColorHBomb},  {'V', Powerup::ColorVBomb},  {'B', Powerup::SimpleBomb},
    {'W', Powerup::RainbowBomb}, {'L', Powerup::CandyChip},   {'D', Powerup::BringDownObject},
    {'R', Powerup::Chameleon},   {'O', Powerup::OreoCracker},
};

constexpr std::pair<char, DropDirection> kDirectionLetters[] = {
    {'R', DropDirection::Right}, {'L', DropDirection::Left}, {'U', DropDirection::Up}, {'D', DropDirection::Down}};

// A mark listed here sets one flag and must match in full. A new name must not begin with a prefix
// that ReadMark checks earlier, such as D, O or R, or it will never reach this table.
constexpr std::pair<std::string_view, Grid<bool> MapBoardData::*> kFlagMarks[] = {
    {"MK", &MapBoardData::milkTile},       {"WH", &MapBoardData::wallsH},
    {"WV", &MapBoardData::wallsV},         {"BDS", &MapBoardData::bringDownGenerator},
    {"BDE", &MapBoardData::bringDownGoal},
};

// Leaves the value alone for a letter that the table lacks.
template <typename Table, typename Value>
void ReadLetter(const Table& table, char letter, Value& value) {
    for (const auto& [known, meaning] : table) {
        if (known == letter) value = meaning;
    }
}

// Reads one cell code, a head and its marks, into the board.
class CellReader {
public:
    CellReader(MapBoardData& board, BoardPosition cell) : board_(board), cell_(cell) {}

    void Read(std::string_view token) {
        const auto parts = Split(token, ':');
        const std::string_view head = parts.front();
        Require(!head.empty(), token, "is a cell without a head");
        board_.slots[cell_] = head != "0";
        if (!board_.slots[cell_]) return;

        // Heads that start with another letter change nothing here. The R that the writer uses for
        // a random chip is one of them, so such a cell keeps the chip value the board began with.
        if (head[0] == 'E') board_.chips[cell_] = kNoChip;
        if (head[0] == 'N') ReadChipHead(head);
        if (head[0] == 'O') board_.blocks[cell_] = MapData::GetBlockTypeFromString(head);
        // The part after a number chocolate's code is its place in the order, as in a code
        // followed by :2. The loop below visits that part again, but a bare number fits no mark
        // and has no effect.
        if (MapData::IsNumberChocolate(board_.blocks[cell_]) && parts.size() > 1) {
            board_.inOrder[cell_] = IntOrZero(parts[1]);
        }
        for (const std::string_view mark : std::span(parts).subspan(1)) {
            Require(!mark.empty(), token, "has an empty mark");
            ReadMark(mark);
        }
    }

private:
    void ReadChipHead(std::string_view head) {
        // Has to be tested first, because the single character read as the colour would be the
        // minus sign. The cell's chip and power-up stay as they were.
        if (head == "N-1") return;
        // The colour is one character, and a third one names the power-up: N3H stores 3 and
        // ColorHBomb. An unknown third letter leaves the power-up unchanged.
        const auto color = ToInt(head.substr(1, 1));
        Require(color.has_value(), head, "names no colour");
        board_.chips[cell_] = *color;
        if (head.size() > 2) ReadLetter(kPowerupLetters, head[2], board_.powerUps[cell_]);
    }

    void ReadMark(std::string_view mark) {
        // The long prefixes have to come before the single letters. RBN05 and RAIL45 also start
        // with R and would otherwise go to ReadFigure, which ignores them.
        if (mark.starts_with("RBN")) return ReadRibbon(mark);
        if (mark.starts_with("YARN")) return ReadYarn(mark);
        if (mark.starts_with("RAIL")) return ReadRail(mark);
        if (mark.starts_with("TN")) return ReadTunnel(mark);
        if (mark.starts_with('D')) return ReadDirection(mark);
        if (mark.starts_with('O')) return ReadBlock(mark);
        if (mark.starts_with('R')) return ReadFigure(mark);
        ReadPlainMark(mark);
    }

    void ReadPlainMark(std::string_view mark) {
        // SAFE and J are recognised by their start, so whatever follows them is ignored; the other
        // marks here must match in full.
        if (mark.starts_with("SAFE")) board_.safeObsSlot[cell_] = true;
        if (mark.starts_with('J')) board_.jellyTile[cell_] = true;
        if (mark == "G") board_.AddGeneratorDropList(cell_);
        if (mark == "GS") board_.AddGeneratorSpecialDropList(cell_);
        if (mark == "B1" || mark == "B2") board_.rockCandyTile[cell_] = DigitAt(mark, 1);
        for (const auto& [name, grid] : kFlagMarks) {
            if (mark == name) (board_.*grid)[cell_] = true;
        }
    }

    // RBN05 or, with a knot, RBN05.2
    void ReadRibbon(std::string_view mark) {
        Require(mark.size() >= 5, mark, "lacks the ribbon's number");
        board_.ribbon[cell_] = IntOrZero(mark.substr(3, 2));
        // The knot is read only at the exact length of RBN05.2, where character 6 is its digit.
        // Any other ending is ignored.
        if (mark.size() == 7) board_.knot[cell_] = DigitAt(mark, 6);
    }

    // YARN or, with a button, YARN.1
    void ReadYarn(std::string_view mark) {
        board_.yarn[cell_] = true;
        if (mark.size() == 6) board_.clothButton[cell_] = DigitAt(mark, 5);
    }

    // RAIL45 or, with a picture, RAIL4507
    void ReadRail(std::string_view mark) {
        Require(mark.size() >= 6, mark, "lacks the next cell");
        // Each coordinate takes one character, so RAIL4507 leads to cell (4, 5) with picture 7.
        // Going through the setter keeps the rail flag and the link in step.
        board_.SetRailNextPosition(cell_.x, cell_.y, DigitAt(mark, 4), DigitAt(mark, 5));
        if (mark.size() == 8) board_.railImage[cell_] = IntOrZero(mark.substr(6));
    }

    // TN3
    void ReadTunnel(std::string_view mark) {
        Require(mark.size() >= 3, mark, "lacks the tunnel's number");
        board_.tunnel[cell_] = DigitAt(mark, 2);
    }

    // DR or, locked, DRL
    void ReadDirection(std::string_view mark) {
        Require(mark.size() >= 2, mark, "lacks a direction");
        // An unknown letter leaves the direction as it was, yet a following L still sets the lock.
        ReadLetter(kDirectionLetters, mark[1], board_.dropDirection[cell_]);
        if (mark.size() == 3 && mark[2] == 'L') board_.dropLock[cell_] = true;
    }

    // O1, or a pastry bag with its numbers: O6.3.2
    void ReadBlock(std::string_view mark) {
        board_.blocks[cell_] = MapData::GetBlockTypeFromString(mark);
        // The numbers matter for a pastry bag alone. They are read from a mark and never from a
        // head, so the writer has to put them in a mark too.
        if (board_.blocks[cell_] != IBlockType::PastryBag) return;
        const auto parts = Split(mark, '.');
        Require(parts.size() >= 3, mark, "lacks the pastry bag's two numbers");
        board_.param1[cell_] = IntOrZero(parts[1]);
        board_.param2[cell_] = IntOrZero(parts[2]);
    }

    // RB24
    void ReadFigure(std::string_view mark) {
        const int width = DigitAt(mark, 2);
        const int height = DigitAt(mark, 3);
        // RB24 means two wide and four high. A mark of another length or with a zero size is
        // skipped without an error, unlike a short ribbon or rail.
        if (mark.size() == 4 && width != 0 && height != 0) board_.SetRescueBear(cell_.x, cell_.y, width, height);
    }

    MapBoardData& board_;
    BoardPosition cell_;
};

void ReadCells(MapBoardData& board, std::string_view text) {
    // Text with n commas has n + 1 cells, so the count of commas must stay below the number of
    // cells. Shorter text is accepted and leaves the remaining cells as they were.
    Require(std::cmp_less(std::ranges::count(text, ','), kBoardCellCount), text, "has more cells than the board");
    int index = 0;
    for (const std::string_view token : Split(text, ',')) {
        // The cells run row by row: the first kBoardWidth codes fill y = 0, and the next code is
        // cell (0, 1).
        CellReader(board, {index % kBoardWidth, index / kBoardWidth}).Read(token);
        ++index;
    }
}

void ReadColorWeights(MapBoardData& board, std::string_view text) {
    const auto weights = Split(text, ',');
    Require(weights.size() <= board.dropBlockProb.size(), text, "has more weights than there are colours");
    // When the text has fewer weights than there are colours, the later colours keep their earlier
    // values, and the check below covers those as well.
    std::ranges::transform(weights, board.dropBlockProb.begin(), IntOrZero);
    MapBoardData::RequirePoolFits(board.dropBlockProb);
}

// The entries of a drop list, which follow its cell and one separator.
std::vector<std::string_view> DropEntries(std::string_view list, std::size_t prefixLength) {
    // Without a colon, find returns npos, and min turns that into the length of the list. The
    // first colon must lie behind the prefix, or the cut would start inside the entries.
    Require(std::min(list.find(':'), list.size()) >= prefixLength, list, "is cut short");
    return Split(After(list, prefixLength), ':');
}

// GS|40=N1-30:N1H-5
void ReadWeightedDrops(MapBoardData& board, std::string_view list) {
    Require(list.size() >= 5, list, "lacks the generator's cell");
    const BoardPosition cell(DigitAt(list, 3), DigitAt(list, 4));
    if (!board.dicGeneratorSpecialDropBlock.contains(cell)) return;

    for (const std::string_view entry : DropEntries(list, 6)) {
        const auto parts = Split(entry, '-');
        // The chip code decides the slot, not the position in the text. Entries may come in any
        // order, and a later one for the same slot replaces the earlier.
        const int slot = GetGeneratorSpecialBlockIndex(parts[0]);
        Require(slot >= 0 && parts.size() > 1, entry, "is not a chip code with a weight");
        board.SetGeneratorSpecialDropBlock(cell, slot, parts[0], IntOrZero(parts[1]));
    }
    // The sum can be judged only after the loop, when the list holds its final weights.
    Require(board.dicGeneratorSpecialDropBlock[cell].SumOfWeights() < kMaxDrawWeight, list, "has too much weight");
}

// 45=N1:0:0:N0D:0:0:0
void ReadFixedDrops(MapBoardData& board, std::string_view list) {
    const BoardPosition cell(DigitAt(list, 0), DigitAt(list, 1));
    if (!board.dicGeneratorDropBlock.contains(cell)) return;

    int index = 0;
    for (const std::string_view entry : DropEntries(list, 3)) {
        Require(index < kFixedDropCount, list, "has too many entries");

        // Here the position decides the slot, so a 0 is counted but changes nothing: in
        // 45=N1:0:0:N0D, the last entry goes to index 3.
        if (entry != "0") board.SetGeneratorDropBlock(cell, index, entry);
        ++index;
    }
}

void ReadDrops(MapBoardData& board, std::string_view text) {
    for (const std::string_view list : Split(text, ',')) {
        // Three characters hold at most a cell and its separator, as in 45=, so there is no entry
        // to read.
        if (list.size() <= 3) continue;
        if (list.starts_with("GS|")) {
            ReadWeightedDrops(board, list);
        } else {
            ReadFixedDrops(board, list);
        }
    }
}

// Tutorial:3,4,4,4
void ReadParameters(MapBoardData& board, std::string_view text) {
    for (const std::string_view item : Split(text, '/')) {
        const auto parts = Split(item, ':');
        // Items that are not a complete tutorial are skipped without an error. Tutorial:3,4,4,4
        // gives the cells (3, 4) and (4, 4).
        if (!item.starts_with("Tutorial") || parts.size() != 2) continue;
        const auto numbers = Split(parts[1], ',');
        if (numbers.size() != 4) continue;
        board.tutorial1X = IntOrZero(numbers[0]);
        board.tutorial1Y = IntOrZero(numbers[1]);
        board.tutorial2X = IntOrZero(numbers[2]);
        board.tutorial2Y = IntOrZero(numbers[3]);
    }
}

}  // namespace

// The cells come first, because a drop list is kept only for a cell that is marked as a generator.
MapBoardData::MapBoardData(const PacketGameLevelData& packetData) {
    const int gid = packetData.gid;
    ReadRecordField(gid, "board_data", packetData.board_data, *this, ReadCells);
    ReadRecordField(gid, "drop_block_prob", packetData.drop_block_prob, *this, ReadColorWeights);
    ReadRecordField(gid, "drop", packetData.drop, *this, ReadDrops);
    ReadRecordField(gid, "map_param", packetData.map_param, *this, ReadParameters);
}

}  // namespace hm
