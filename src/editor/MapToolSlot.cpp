#include "editor/MapToolSlot.h"

#include "editor/MapToolManager.h"

namespace hm {
namespace {

MapBoardData& Board() { return MapData::main->listBoardData; }

// The number that ends a key such as "TN3" or "KNOT.2".
int NumberOf(std::string_view key) {
    return ParseWholeNumber(key.substr(key.find_last_not_of("0123456789") + 1)).value_or(0);
}

// Whatever the layer holds goes; only an empty layer takes the key.
bool Toggle(int& layer, std::string_view key) {
    layer = layer > 0 ? 0 : NumberOf(key);
    return layer > 0;
}

bool Flip(bool& layer) { return layer = !layer; }

bool UnsetIfAt(int& x, int& y, BoardPosition cell) {
    if (BoardPosition(x, y) != cell) return false;
    x = y = -1;
    return true;
}

void SetTo(int& x, int& y, BoardPosition cell) {
    x = cell.x;
    y = cell.y;
}

}  // namespace

MapToolSlot::MapToolSlot(MapToolManager& manager, BoardPosition pos, GameObject& cell)
    : boardPosition(pos), objParent(cell), manager_(manager) {}

void MapToolSlot::Reset() {
    RemoveAllObject();
    SetDirection(DropDirection::Down, false);
    Board().slots[boardPosition] = true;
}

void MapToolSlot::RemoveAllObject() {
    MapBoardData& board = Board();
    const BoardPosition cell = boardPosition;
    RemoveObs();
    SetEraseChip();
    RemoveGenerator();
    RemoveRoadGate();
    RemoveTutorial();
    RemoveRescueGingerMan();
    RemoveTunnel();
    RemoveWall(true);
    RemoveWall(false);
    board.RemoveRail(cell.x, cell.y);
    board.rockCandyTile[cell] = board.ribbon[cell] = board.knot[cell] = board.clothButton[cell] = 0;
    board.jellyTile[cell] = board.milkTile[cell] = board.yarn[cell] = board.safeObsSlot[cell] = false;
    board.bringDownGenerator[cell] = board.bringDownGoal[cell] = false;
}

bool MapToolSlot::IsNull() const { return !Board().slots[boardPosition]; }

void MapToolSlot::SetNull(bool newSetValue) {
    if (newSetValue) Reset();
    Board().slots[boardPosition] = !newSetValue;
}

void MapToolSlot::SetChip(ChipType newChipType, int newChipID) {
    if (!MapData::IsBlockTypeIncludingChip(Board().blocks[boardPosition])) RemoveObs();
    Board().SetChip(boardPosition.x, boardPosition.y, newChipType, newChipID);
}

void MapToolSlot::SetEraseChip() {
    Board().chips[boardPosition] = kRandomChip;
    Board().powerUps[boardPosition] = Powerup::None;
}

int MapToolSlot::GetChipIdByColorName(std::string_view name) {
    const auto found = std::ranges::find(chipColors, name);
    return found == chipColors.end() ? 0 : int(found - chipColors.begin()) + 1;
}

void MapToolSlot::SetObs(IBlockType blockType) {
    const IBlockType present = Board().blocks[boardPosition];
    if (present == blockType) return;
    if (present != IBlockType::None) return RemoveObs();

    Board().SetBlock(boardPosition.x, boardPosition.y, blockType);
    if (!MapData::IsBlockTypeIncludingChip(blockType)) SetEraseChip();
    if (MapData::IsNumberChocolate(blockType)) manager_->AddNumberChocolateInOrder(*this);
}

void MapToolSlot::RemoveObs() {
    MapBoardData& board = Board();
    const IBlockType removed = std::exchange(board.blocks[boardPosition], IBlockType::None);
    if (removed != IBlockType::None && !MapData::IsBlockTypeIncludingChip(removed)) SetEraseChip();
    board.param1[boardPosition] = board.param2[boardPosition] = 0;
    RemoveNumberChocolate();
}

void MapToolSlot::RemoveNumberChocolate() {
    if (NumberChocolateIndex() != 0) manager_->DeleteNumberChocolateInOrder(*this);
}

int MapToolSlot::NumberChocolateIndex() const { return Board().inOrder[boardPosition]; }

void MapToolSlot::SetRockCandyTile(int level) { Board().rockCandyTile[boardPosition] = level; }
void MapToolSlot::SetJellyTile() { Board().jellyTile[boardPosition] = true; }
void MapToolSlot::RemoveJellyTile() { Board().jellyTile[boardPosition] = false; }
void MapToolSlot::SetMilkTile() { Board().milkTile[boardPosition] = true; }
void MapToolSlot::RemoveMilkTile() { Board().milkTile[boardPosition] = false; }
void MapToolSlot::SetWall(bool isH) { Flip((isH ? Board().wallsH : Board().wallsV)[boardPosition]); }
void MapToolSlot::RemoveWall(bool isH) { (isH ? Board().wallsH : Board().wallsV)[boardPosition] = false; }
bool MapToolSlot::SetSafeObs() { return Flip(Board().safeObsSlot[boardPosition]); }

void MapToolSlot::SetRescueGingerMan(std::string_view sizeName) {
    const int size = NumberOf(sizeName);
    Board().SetRescueBear(boardPosition.x, boardPosition.y, size / 10, size % 10);
}

void MapToolSlot::RemoveRescueGingerMan() { Board().RemoveRescueBear(boardPosition.x, boardPosition.y); }

bool MapToolSlot::SetTutorial() {
    MapBoardData& board = Board();
    if (RemoveTutorial() || board.HasTutorial()) return false;
    const bool first = board.tutorial1X == -1;
    SetTo(first ? board.tutorial1X : board.tutorial2X, first ? board.tutorial1Y : board.tutorial2Y, boardPosition);
    return true;
}

bool MapToolSlot::RemoveTutorial() {
    MapBoardData& board = Board();
    return UnsetIfAt(board.tutorial1X, board.tutorial1Y, boardPosition) ||
           UnsetIfAt(board.tutorial2X, board.tutorial2Y, boardPosition);
}

bool MapToolSlot::SetRibbon(std::string_view key) {
    const bool placed = Toggle(Board().ribbon[boardPosition], key);
    Board().knot[boardPosition] = 0;
    if (placed) RemoveObs();
    return placed;
}

bool MapToolSlot::SetKnot(std::string_view key) {
    int& knot = Board().knot[boardPosition];
    return (knot > 0 || GetRibbonName() == "H" || GetRibbonName() == "V") && Toggle(knot, key);
}

bool MapToolSlot::SetYarn() {
    const bool placed = Flip(Board().yarn[boardPosition]);
    Board().clothButton[boardPosition] = 0;
    if (placed) RemoveObs();
    return placed;
}

bool MapToolSlot::SetClothButton(std::string_view key) {
    return Board().yarn[boardPosition] && Toggle(Board().clothButton[boardPosition], key);
}

void MapToolSlot::RemoveRibbon() { RemoveLink(std::exchange(Board().ribbon[boardPosition], 0) > 0); }
void MapToolSlot::RemoveKnot() { RemoveLink(std::exchange(Board().knot[boardPosition], 0) > 0); }
void MapToolSlot::RemoveYarn() { RemoveLink(std::exchange(Board().yarn[boardPosition], false)); }
void MapToolSlot::RemoveClothButton() { RemoveLink(std::exchange(Board().clothButton[boardPosition], 0) > 0); }

void MapToolSlot::RemoveLink(bool wasThere) {
    if (wasThere) RemoveObs();
}

std::string_view MapToolSlot::GetRibbonName() const {
    const auto index = std::size_t(Board().ribbon[boardPosition] - 1);
    return index < kRibbonShapes.size() ? kRibbonShapes[index] : "";
}

void MapToolSlot::SetDirection(DropDirection dir, bool isLock) {
    Board().dropDirection[boardPosition] = dir;
    Board().dropLock[boardPosition] = isLock;
}

bool MapToolSlot::SetTunnel(std::string_view key) { return Toggle(Board().tunnel[boardPosition], key); }
void MapToolSlot::RemoveTunnel() { Board().tunnel[boardPosition] = 0; }
bool MapToolSlot::SetRailImage(std::string_view key) { return Toggle(Board().railImage[boardPosition], key); }
void MapToolSlot::SetNextRail(int x, int y) { Board().SetRailNextPosition(boardPosition.x, boardPosition.y, x, y); }

void MapToolSlot::SetBringDown(bool isStart) {
    MapBoardData& board = Board();
    Flip((isStart ? board.bringDownGenerator : board.bringDownGoal)[boardPosition]);
    (isStart ? board.bringDownGoal : board.bringDownGenerator)[boardPosition] = false;
}

void MapToolSlot::SetRoadGate(bool isGateEnter) {
    MapBoardData& board = Board();
    RemoveRoadGate();
    SetTo(isGateEnter ? board.gateEnterX : board.gateExitX, isGateEnter ? board.gateEnterY : board.gateExitY, boardPosition);
}

void MapToolSlot::RemoveRoadGate() {
    UnsetIfAt(Board().gateEnterX, Board().gateEnterY, boardPosition);
    UnsetIfAt(Board().gateExitX, Board().gateExitY, boardPosition);
}

void MapToolSlot::SetGenerator() {
    if (RemoveGenerator()) return;
    Board().AddGeneratorDropList(boardPosition);
    manager_->AddGeneratorList(*this);
}

void MapToolSlot::SetGeneratorSpecial() {
    if (RemoveGenerator()) return;
    Board().AddGeneratorSpecialDropList(boardPosition);
    manager_->AddGeneratorSpecialList(*this);
}

bool MapToolSlot::RemoveGenerator() {
    const bool wasThere = IsGenerator() || IsGeneratorSpecial();
    if (IsGenerator()) manager_->RemoveGeneratorList(GeneratorIndex());
    if (IsGeneratorSpecial()) manager_->RemoveGeneratorSpecialList(GeneratorSpecialIndex());
    Board().RemoveGeneratorDropList(boardPosition);
    Board().RemoveGeneratorSpecialDropList(boardPosition);
    return wasThere;
}

// Of a cell with both lists, the record keeps the weighted one.
bool MapToolSlot::IsGenerator() const {
    return Board().dicGeneratorDropBlock.contains(boardPosition) && !IsGeneratorSpecial();
}

bool MapToolSlot::IsGeneratorSpecial() const { return Board().dicGeneratorSpecialDropBlock.contains(boardPosition); }
int MapToolSlot::GeneratorIndex() const { return manager_->listGeneratorSlot.NumberOf(boardPosition); }
int MapToolSlot::GeneratorSpecialIndex() const { return manager_->listGeneratorSpecialSlot.NumberOf(boardPosition); }

}  // namespace hm
