/*
 * Edits one cell of the level that `EditedBoard()` returns; the cell's content lives in that
 * board, indexed by `boardPosition`, and the slot keeps no copy of it. Obstacles, chips, ribbons
 * and yarn can displace one another, so a setter first clears what may not stay, often through
 * `RemoveObs`. Generators and number chocolates are also registered with the manager, so board and
 * manager have to change together. The only state of the slot that changes here is the list of
 * pictures painted while the cell is absent, which decides what a toggle regards as visible.
 * Nothing is drawn until `Redraw` runs.
 */
#include "editor/MapToolSlot.h"

#include "editor/EditedBoard.h"
#include "editor/MapToolManager.h"
#include "platform/data/Strings.h"

namespace hm {
namespace {

// The number that ends a key such as "TN3" or "KNOT.2".
int NumberOf(std::string_view key) {
    // In "TN3" the last character that is no digit is at 1, so the text from 2 on, "3", is read.
    // For a key of digits alone the search gives npos, and npos + 1 wraps to 0, which takes the
    // whole key. A key without a number at its end counts as 0.
    return Strings::ToInt(key.substr(key.find_last_not_of("0123456789") + 1)).value_or(0);
}

// Whatever the layer holds goes; only an empty layer takes the key.
bool ToggleLayer(int& layer, std::string_view key) {
    // With layer 2 and key "TN3" the result is 0, not 3: changing a number takes two calls, one to
    // clear and one to set. A key that gives 0 leaves the layer empty, and the caller is told
    // false.
    layer = layer > 0 ? 0 : NumberOf(key);
    return layer > 0;
}

// Assigns and returns the new value, so the caller learns whether the layer is there now.
bool Flip(bool& layer) { return layer = !layer; }

// The pair -1, -1 stands for "no cell". A pair that names another cell is left alone, so a slot
// can clear only its own mark.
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

// `RemoveAllObject` leaves the direction and the presence of the cell as they are, so both are set
// separately.
void MapToolSlot::Reset() {
    RemoveAllObject();
    SetDirection(DropDirection::Down, false);
    SetNull(false);
}

void MapToolSlot::RemoveAllObject() {
    MapBoardData& board = EditedBoard();
    const BoardPosition cell = boardPosition;
    // `RemoveObs` keeps the chip of an obstacle that includes one, and does not touch a chip that
    // stands alone, hence the separate `SetEraseChip`.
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

bool MapToolSlot::IsNull() const { return !EditedBoard().slots[boardPosition]; }

// The list of painted pictures is emptied in both directions: a cell that becomes absent starts
// with none revealed, and a present one does not need the list.
void MapToolSlot::SetNull(bool newSetValue) {
    EditedBoard().slots[boardPosition] = !newSetValue;
    paintedWhileAbsent_.clear();
}

// A present cell reveals every picture; an absent one reveals only those in the list.
bool MapToolSlot::Reveals(Picture picture) const {
    return !IsNull() || std::ranges::find(paintedWhileAbsent_, picture) != paintedWhileAbsent_.end();
}

// The same picture may be added more than once, which does no harm because `Reveals` stops at the
// first match.
void MapToolSlot::RevealWhileAbsent(Picture picture) {
    if (IsNull()) paintedWhileAbsent_.push_back(picture);
}

void MapToolSlot::Place(bool& layer, Picture picture) {
    layer = true;
    RevealWhileAbsent(picture);
}

// Goes by what is seen, not by what is held. Take a cell that had a wall before it became absent:
// the first call finds the wall hidden, keeps the layer true and reveals it; the second finds it
// shown and clears it. On a present cell this is a plain flip.
bool MapToolSlot::Toggle(bool& layer, Picture picture) {
    if (Shows(layer, picture)) return layer = false;
    Place(layer, picture);
    return true;
}

void MapToolSlot::SetChip(ChipType newChipType, int newChipID) {
    // Has to come before the new chip is written, since removing an obstacle that includes no chip
    // erases the chip as well.
    if (!MapData::IsBlockTypeIncludingChip(EditedBoard().blocks[boardPosition])) RemoveObs();
    EditedBoard().SetChip(boardPosition.x, boardPosition.y, newChipType, newChipID);
}

// An erased cell gets the random chip rather than `kNoChip`; without a power-up that draws no
// picture, whereas `kNoChip` draws "E".
void MapToolSlot::SetEraseChip() {
    EditedBoard().chips[boardPosition] = kRandomChip;
    EditedBoard().powerUps[boardPosition] = Powerup::None;
}

void MapToolSlot::SetBlock(ChipType chipType, int chipID, IBlockType iBlockType) {
    // Without this, `SetObs` would only remove an obstacle of another kind and would place
    // nothing. Once the cell is empty it goes on to place the new one.
    RemoveObs();
    SetEraseChip();
    iBlockType == IBlockType::None ? SetChip(chipType, chipID) : SetObs(iBlockType);
}

// "Red" is at index 0 and gives 1, "Purple" at index 5 gives 6, which leaves 0 free for a name
// that is not found.
int MapToolSlot::GetChipIdByColorName(std::string_view name) {
    const auto found = std::ranges::find(chipColors, name);
    return found == chipColors.end() ? 0 : int(found - chipColors.begin()) + 1;
}

void MapToolSlot::SetObs(IBlockType blockType) {
    const IBlockType present = EditedBoard().blocks[boardPosition];
    // Painting the same obstacle again changes nothing, so its parameters and its place in the
    // number chocolate order survive.
    if (present == blockType) return;
    if (present != IBlockType::None) return RemoveObs();

    EditedBoard().SetBlock(boardPosition.x, boardPosition.y, blockType);
    // The chip goes only when the new obstacle cannot include one; otherwise it stays inside the
    // obstacle.
    if (!MapData::IsBlockTypeIncludingChip(blockType)) SetEraseChip();
    if (MapData::IsNumberChocolate(blockType)) manager_->AddNumberChocolateInOrder(*this);
}

void MapToolSlot::RemoveObs() {
    MapBoardData& board = EditedBoard();
    // The old kind is kept while the board is cleared, because it decides whether the chip goes
    // too.
    const IBlockType removed = std::exchange(board.blocks[boardPosition], IBlockType::None);
    if (removed != IBlockType::None && !MapData::IsBlockTypeIncludingChip(removed)) SetEraseChip();
    board.param1[boardPosition] = board.param2[boardPosition] = 0;
    // Relies on the stored order number and not on the block kind, so it still works after the
    // block has been cleared above.
    RemoveNumberChocolate();
}

void MapToolSlot::RemoveNumberChocolate() {
    if (NumberChocolateIndex() != 0) manager_->DeleteNumberChocolateInOrder(*this);
}

int MapToolSlot::NumberChocolateIndex() const { return EditedBoard().inOrder[boardPosition]; }

void MapToolSlot::SetRockCandyTile(int level) { EditedBoard().rockCandyTile[boardPosition] = level; }
// Sets and never clears: painting twice leaves the jelly there. On an absent cell it also makes
// the picture visible.
void MapToolSlot::SetJellyTile() { Place(EditedBoard().jellyTile[boardPosition], &MapToolSlot::objJellyTile); }
void MapToolSlot::RemoveJellyTile() { EditedBoard().jellyTile[boardPosition] = false; }
bool MapToolSlot::ShowsJellyTile() const {
    return Shows(EditedBoard().jellyTile[boardPosition], &MapToolSlot::objJellyTile);
}

void MapToolSlot::SetMilkTile() { Place(EditedBoard().milkTile[boardPosition], &MapToolSlot::objMilkTile); }
void MapToolSlot::RemoveMilkTile() { EditedBoard().milkTile[boardPosition] = false; }
bool MapToolSlot::ShowsMilkTile() const {
    return Shows(EditedBoard().milkTile[boardPosition], &MapToolSlot::objMilkTile);
}

// The layer and its picture are chosen by the same flag and must stay a pair, or an absent cell
// would judge one wall by the other's picture.
void MapToolSlot::SetWall(bool isH) {
    Toggle((isH ? EditedBoard().wallsH : EditedBoard().wallsV)[boardPosition],
           isH ? &MapToolSlot::objWallH : &MapToolSlot::objWallV);
}

void MapToolSlot::RemoveWall(bool isH) { (isH ? EditedBoard().wallsH : EditedBoard().wallsV)[boardPosition] = false; }
bool MapToolSlot::SetSafeObs() { return Toggle(EditedBoard().safeObsSlot[boardPosition], &MapToolSlot::objSafeObs); }

void MapToolSlot::SetRescueGingerMan(std::string_view sizeName) {
    const int size = NumberOf(sizeName);
    // The tens and the units are passed separately: a name ending in 23 gives 2 and 3.
    EditedBoard().SetRescueBear(boardPosition.x, boardPosition.y, size / 10, size % 10);
}

void MapToolSlot::RemoveRescueGingerMan() { EditedBoard().RemoveRescueBear(boardPosition.x, boardPosition.y); }

// There are three outcomes: a visible mark is removed, a hidden one on an absent cell is revealed,
// and an unmarked cell takes a free place if there is one.
bool MapToolSlot::SetTutorial() {
    MapBoardData& board = EditedBoard();
    if (Shows(IsTutorialCell(), &MapToolSlot::objTutorial)) {
        RemoveTutorial();
        return false;
    }
    if (!IsTutorialCell()) {
        if (board.HasTutorial()) return false;
        // The first pair is used whenever it is free, even if the second is taken, so removing the
        // first mark lets the next one fill its place.
        const bool first = board.tutorial1X == -1;
        SetTo(first ? board.tutorial1X : board.tutorial2X, first ? board.tutorial1Y : board.tutorial2Y, boardPosition);
    }
    RevealWhileAbsent(&MapToolSlot::objTutorial);
    return true;
}

bool MapToolSlot::IsTutorialCell() const {
    const MapBoardData& board = EditedBoard();
    return boardPosition == BoardPosition(board.tutorial1X, board.tutorial1Y) ||
           boardPosition == BoardPosition(board.tutorial2X, board.tutorial2Y);
}

bool MapToolSlot::RemoveTutorial() {
    MapBoardData& board = EditedBoard();
    // Stopping at the first match is enough, because `SetTutorial` does not write a cell that
    // already has a mark.
    return UnsetIfAt(board.tutorial1X, board.tutorial1Y, boardPosition) ||
           UnsetIfAt(board.tutorial2X, board.tutorial2Y, boardPosition);
}

bool MapToolSlot::SetRibbon(std::string_view key) {
    const bool placed = ToggleLayer(EditedBoard().ribbon[boardPosition], key);
    // The knot goes whether the ribbon was placed or taken away, because it belonged to the
    // previous ribbon. The obstacle goes only when a ribbon is placed.
    EditedBoard().knot[boardPosition] = 0;
    if (placed) RemoveObs();
    return placed;
}

bool MapToolSlot::SetKnot(std::string_view key) {
    int& knot = EditedBoard().knot[boardPosition];
    // A knot that is there can be taken off whatever the ribbon's shape; a new one needs "H" or
    // "V". When refused, the layer is untouched and the result is false.
    return (knot > 0 || GetRibbonName() == "H" || GetRibbonName() == "V") && ToggleLayer(knot, key);
}

bool MapToolSlot::SetYarn() {
    const bool placed = Flip(EditedBoard().yarn[boardPosition]);
    // A button needs yarn beneath it, so it is cleared on either flip.
    EditedBoard().clothButton[boardPosition] = 0;
    if (placed) RemoveObs();
    return placed;
}

bool MapToolSlot::SetClothButton(std::string_view key) {
    return EditedBoard().yarn[boardPosition] && ToggleLayer(EditedBoard().clothButton[boardPosition], key);
}

// The exchange clears the layer and yields its old value, which tells `RemoveLink` whether there
// was anything to take the obstacle along with.
void MapToolSlot::RemoveRibbon() { RemoveLink(std::exchange(EditedBoard().ribbon[boardPosition], 0) > 0); }
void MapToolSlot::RemoveKnot() { RemoveLink(std::exchange(EditedBoard().knot[boardPosition], 0) > 0); }
void MapToolSlot::RemoveYarn() { RemoveLink(std::exchange(EditedBoard().yarn[boardPosition], false)); }
void MapToolSlot::RemoveClothButton() { RemoveLink(std::exchange(EditedBoard().clothButton[boardPosition], 0) > 0); }

void MapToolSlot::RemoveLink(bool wasThere) {
    if (wasThere) RemoveObs();
}

std::string_view MapToolSlot::GetRibbonName() const {
    // Number 3 gives index 2, "BL". Number 0 gives -1, which becomes a huge unsigned value, so the
    // single upper bound check also covers a cell without a ribbon.
    const auto index = std::size_t(EditedBoard().ribbon[boardPosition] - 1);
    return index < kRibbonShapes.size() ? kRibbonShapes[index] : "";
}

void MapToolSlot::SetDirection(DropDirection dir, bool isLock) {
    EditedBoard().dropDirection[boardPosition] = dir;
    EditedBoard().dropLock[boardPosition] = isLock;
}

bool MapToolSlot::SetTunnel(std::string_view key) { return ToggleLayer(EditedBoard().tunnel[boardPosition], key); }
void MapToolSlot::RemoveTunnel() { EditedBoard().tunnel[boardPosition] = 0; }
bool MapToolSlot::SetRailImage(std::string_view key) {
    return ToggleLayer(EditedBoard().railImage[boardPosition], key);
}

bool MapToolSlot::SetRailInfo() {
    // An absent cell answers false and so gets no rail. Nothing is written here for a new rail;
    // `SetNextRail` does that.
    if (!isRail()) return !IsNull();
    EditedBoard().RemoveRail(boardPosition.x, boardPosition.y);
    return false;
}

bool MapToolSlot::isRail() const {
    return EditedBoard().rail[boardPosition] ||
           (manager_->isReadyNextRail && manager_->selectedRailPosition == boardPosition);
}

void MapToolSlot::SetNextRail(int x, int y) {
    EditedBoard().SetRailNextPosition(boardPosition.x, boardPosition.y, x, y);
}

void MapToolSlot::SetBringDown(bool isStart) {
    MapBoardData& board = EditedBoard();
    // The chosen mark flips and the opposite one is cleared in any case, so a cell cannot be both
    // start and goal.
    Flip((isStart ? board.bringDownGenerator : board.bringDownGoal)[boardPosition]);
    (isStart ? board.bringDownGoal : board.bringDownGenerator)[boardPosition] = false;
}

void MapToolSlot::SetRoadGate(bool isGateEnter) {
    MapBoardData& board = EditedBoard();
    // Clears this cell's entrance and exit first, so it cannot be both. The level has one pair of
    // coordinates for each, so a gate set here also leaves the cell that had it before.
    RemoveRoadGate();
    SetTo(isGateEnter ? board.gateEnterX : board.gateExitX, isGateEnter ? board.gateEnterY : board.gateExitY,
          boardPosition);
}

void MapToolSlot::RemoveRoadGate() {
    UnsetIfAt(EditedBoard().gateEnterX, EditedBoard().gateEnterY, boardPosition);
    UnsetIfAt(EditedBoard().gateExitX, EditedBoard().gateExitY, boardPosition);
}

void MapToolSlot::SetGenerator() {
    // A generator of the other kind is only removed too; a second call then adds this kind.
    if (RemoveGenerator()) return;
    EditedBoard().AddGeneratorDropList(boardPosition);
    manager_->AddGeneratorList(*this);
}

void MapToolSlot::SetGeneratorSpecial() {
    if (RemoveGenerator()) return;
    EditedBoard().AddGeneratorSpecialDropList(boardPosition);
    manager_->AddGeneratorSpecialList(*this);
}

bool MapToolSlot::RemoveGenerator() {
    // Has to be read first, since the calls below erase the entries that it is read from.
    const bool wasThere = isGenerator() || isGeneratorSpecial();
    if (isGenerator()) manager_->RemoveGeneratorList(GeneratorIndex());
    if (isGeneratorSpecial()) manager_->RemoveGeneratorSpecialList(GeneratorSpecialIndex());
    // Both lists are dropped whatever the kind: a cell in both counts as special only, and its
    // plain list would otherwise remain and turn it into a plain generator.
    EditedBoard().RemoveGeneratorDropList(boardPosition);
    EditedBoard().RemoveGeneratorSpecialDropList(boardPosition);
    return wasThere;
}

// Of a cell with both lists, the record keeps the weighted one.
bool MapToolSlot::isGenerator() const {
    return EditedBoard().dicGeneratorDropBlock.contains(boardPosition) && !isGeneratorSpecial();
}

bool MapToolSlot::isGeneratorSpecial() const {
    return EditedBoard().dicGeneratorSpecialDropBlock.contains(boardPosition);
}
int MapToolSlot::GeneratorIndex() const { return manager_->listGeneratorSlot.NumberOf(boardPosition); }
int MapToolSlot::GeneratorSpecialIndex() const { return manager_->listGeneratorSpecialSlot.NumberOf(boardPosition); }

}  // namespace hm
