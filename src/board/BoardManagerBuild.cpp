/*
 * Builds a playable board from the current level data and clears away the one before it.
 * CreateBoard fixes the order: cells come first, since the later steps look them up, then blocks
 * and yarn, walls, chips, power-ups and rails, with jelly and rescue figures only where the level
 * has them. The steps share boardData, which points straight into MapData until DetachFromLevel
 * gives the board a copy of its own. Some steps also write to that data, such as the generator
 * weights and the drop walls.
 */
#include <fmt/core.h>

#include "board/BoardManager.h"
#include "board/blocks/BlockInterface.h"
#include "board/cells/Slot.h"
#include "board/cells/SlotGenerator.h"
#include "board/cells/SlotTeleport.h"
#include "board/cells/Wall.h"
#include "board/chips/Chip.h"
#include "board/spawn/BoardPools.h"
#include "board/spawn/ContentAssistant.h"
#include "level/MapData.h"
#include "platform/scene/Pool.h"
#include "play/GameMain.h"

namespace hm {
namespace {

constexpr float kHalfCell = BoardManager::slotoffset / 2;
constexpr float kMarkerDistance = 48;
constexpr std::array<float, 4> kMarkerAngles = {0, 90, -90, 180};  // By DropDirection.

// The closed sides of the tunnel pieces 1 to 6.
constexpr std::array<std::array<Side, 2>, 6> kTunnelWalls = {{
    {Side::Top, Side::Bottom},
    {Side::Left, Side::Right},
    {Side::Top, Side::Right},
    {Side::Top, Side::Left},
    {Side::Left, Side::Bottom},
    {Side::Right, Side::Bottom},
}};

// Where the cell group stands so that the occupied cells are about centred.
Vec3 CentringOffset(const MapBoardData& data) {
    // Counts the cells per column and finds the lowest occupied row. The count of the fullest
    // column stands for the height of the shape, so gaps inside that column make the result
    // approximate.
    std::array<int, kBoardWidth> cellsInColumn{};
    int lowestRow = kBoardHeight;
    for (BoardPosition position : kAllBoardPositions) {
        if (!data.slots[position]) continue;
        ++cellsInColumn[static_cast<std::size_t>(position.x)];
        lowestRow = std::min(lowestRow, position.y);
    }
    const auto occupied = [](int cells) { return cells > 0; };
    const auto emptyLeft = std::ranges::find_if(cellsInColumn, occupied) - cellsInColumn.begin();
    const auto emptyRight =
        std::find_if(cellsInColumn.rbegin(), cellsInColumn.rend(), occupied) - cellsInColumn.rbegin();

    // The shift is half a cell at most and happens only when the empty margins differ by an odd
    // number. Margins of 1 left and 2 right move the cells right by half a cell; 0 and 2 leave
    // them in place.
    const float x = (emptyRight - emptyLeft) % 2 == 0 ? 0 : emptyRight < emptyLeft ? -kHalfCell : kHalfCell;
    // On a board 9 rows high, a fullest column of 5 and a lowest row of 2 give 9 - 5 - 4 = 0, as
    // two rows are free on either side. With a lowest row of 0 the result is 4 halves, so the
    // cells move up by two.
    return {x, kHalfCell * static_cast<float>(kBoardHeight - std::ranges::max(cellsInColumn) - 2 * lowestRow), 0};
}

// Dividing by slotoffset takes the cell size out of the offset, so upstream is a plain distance
// along it. A negative one puts the marker on the opposite side, which is how the end marker and
// the start marker are kept apart.
void AddMarker(Slot& cell, std::string_view name, float upstream) {
    GameObject& marker = ContentAssistant::main->GetItem(name);
    AttachTo(&marker, cell.gameObject(), cell.UpstreamOffset() / BoardManager::slotoffset * upstream);
    marker.transform().SetLocalAngle(kMarkerAngles[static_cast<std::size_t>(cell.dropDirection)]);
}

void AddBringDownMarkers(Slot& cell, const MapBoardData& data) {
    cell.bringDownEndSlot = data.bringDownGoal(cell.x, cell.y);
    if (cell.bringDownEndSlot) AddMarker(cell, "BringDownEndInfo", -kMarkerDistance);
    if (data.bringDownGenerator(cell.x, cell.y)) AddMarker(cell, "BringDownStartInfo", kMarkerDistance);
}

// Skips the absent cells, so the visitors below need no null test.
template <class Visit>
void ForEachSlot(const BoardManager& board, const Visit& visit) {
    for (BoardPosition position : kAllBoardPositions) {
        if (Slot* cell = board.GetSlot(position)) visit(*cell);
    }
}

}  // namespace

void BoardManager::StartBoard() {
    CurrentMapIndex = 0;
    CreateBoard();
}

void BoardManager::CreateBoard() {
    RemoveBoard();
    boardData = &MapData::main->listBoardData;
    boardData->InitForGamePlay();
    GameMain::ResetBoard();
    // ResetBoard runs for each board, but Reset only for map index 0, which StartBoard sets.
    if (CurrentMapIndex == 0) GameMain::Reset();

    // GeneratePowerups must follow both the blocks and the chips: it asks the block in the cell
    // whether a chip may be there, and AddPowerup takes its colour from the chip it replaces.
    GenerateSlots();
    GenerateBlocks();
    SetYarnBlocks();
    RefreshTunnelWall();
    GenerateWalls();
    GenerateDropWalls();
    GenerateChips();
    GeneratePowerups();
    SetRailSlot();
    if (MapData::main->target == GoalTarget::Jelly) GenerateJelly();
    if (MapData::main->GetRescueGingerManCount() > 0) GenerateRescueGingerMan();

    GameMain::main->SetEnabled(true);
    GameMain::main->EventCounter();
}

void BoardManager::RemoveBoard() {
    listRailStartSlot.clear();
    if (slotGroup) {
        // The pools take their objects back before the group is destroyed, as in the reverse order
        // some could already be gone with their parent. Before the first board there is no group,
        // and the whole step is skipped.
        GameEffectPool().DespawnAll();
        BlocksPool().DespawnAll();
        GamePlayingPool().DespawnAll();
        slotGroup->Destroy();
    }
    if (rescueGingerManGroup) rescueGingerManGroup->Destroy();
}

// The copy is complete before the old detachedData_ is released, so a second call can copy from
// the board's own data. The next CreateBoard points boardData at the level again.
void BoardManager::DetachFromLevel() {
    detachedData_ = std::make_unique<MapBoardData>(*boardData);
    boardData = detachedData_.get();
}

void BoardManager::GenerateSlots() {
    slotGroup = gameObject().AddChild("Slots");
    // The group must be in place before the cells are made, because CreateSlot subtracts its
    // position from theirs.
    slotGroup->transform().SetPosition(CentringOffset(*boardData));

    dicGeneratorDrop.clear();
    dicGeneratorSpecialDrop.clear();
    for (const auto& [position, list] : boardData->dicGeneratorDropBlock) dicGeneratorDrop[position] = position;
    for (auto& [position, list] : boardData->dicGeneratorSpecialDropBlock) {
        dicGeneratorSpecialDrop[position] = position;
        // The list is taken by reference, so the sum is stored in the board data itself.
        list.totalProb = list.SumOfWeights();
    }
    bringDownGenerator = Grid<bool>();
    slots = Grid<Ref<Slot>>();
    for (BoardPosition position : kAllBoardPositions) {
        if (boardData->slots[position]) CreateSlot(position.x, position.y);
    }

    DrawBoardOutline();
    for (auto& section : boardData->listMovingSlot) DrawMovingSlotOutlineEffect(section);
    for (auto& section : boardData->listRotationSlot) DrawRotationSlotOutlineEffect(section);
    // Runs only when the grid is full, so a cell can already find its neighbours while it
    // initialises.
    ForEachSlot(*this, [](Slot& cell) { cell.Initialize(); });
}

void BoardManager::CreateSlot(int x, int y) {
    const MapBoardData& data = *boardData;
    GameObject& object = ContentAssistant::main->GetItem(data.rail(x, y) ? "SlotEmptyRail" : "SlotEmpty");
    object.name = fmt::format("Slot_{}x{}", x, y);
    // GetSlotPosition minus the group's position gives the offset within the group.
    AttachTo(&object, *slotGroup, GetSlotPosition(x, y) - slotGroup->transform().Position());

    Slot& cell = *object.Get<Slot>();
    cell.x = x;
    cell.y = y;
    if (!data.rail(x, y)) {
        // Gives a chequered floor: (2, 3) gets 1 and (3, 3) gets 0. Rail cells have neither this
        // background nor rock candy.
        cell.SetSlotBackground((x + y) % 2);
        cell.GenerateRockCandy(data.rockCandyTile(x, y));
    }
    cell.SetDropDirection(data.dropDirection(x, y));
    cell.SetDropLock(data.dropLock(x, y));
    cell.isSafeObs = data.safeObsSlot(x, y);

    // A cell in both generator lists still gets a single SlotGenerator.
    if (dicGeneratorDrop.contains({x, y}) || dicGeneratorSpecialDrop.contains({x, y})) object.Add<SlotGenerator>();
    bringDownGenerator(x, y) = data.bringDownGenerator(x, y);
    if (data.teleport(x, y) > 0) object.Add<SlotTeleport>(data.teleport(x, y));
    if (MapData::main->target == GoalTarget::BringDown) AddBringDownMarkers(cell, data);
    slots(x, y) = cell;
}

void BoardManager::RefreshTunnelWall() {
    ForEachSlot(*this, [this](Slot& cell) {
        const int tunnel = boardData->tunnel(cell.x, cell.y);
        if (tunnel == 0) return;
        // Any tunnel value but 0 closes the slanted sides. The values 1 to 6 close two straight
        // sides as well: 3 becomes index 2, top and right. A value outside that range, even a
        // negative one, becomes an index too large for the table and stops after the slanted
        // sides.
        for (Side side : Utils::slantedSides) cell.SetWall(side);
        const auto piece = static_cast<std::size_t>(tunnel - 1);
        if (piece >= kTunnelWalls.size()) return;
        for (Side side : kTunnelWalls[piece]) cell.SetWall(side);
    });
}

void BoardManager::GenerateWalls() {
    listWall.clear();
    ForEachSlot(*this, [this](Slot& cell) {
        // A wall needs a cell position beyond it, so those at the last column are left out, and
        // those at the top row below.
        if (boardData->wallsV(cell.x, cell.y) && cell.x + 1 < width) CreateWall(cell.x, cell.y, false);
    });
    ForEachSlot(*this, [this](Slot& cell) {
        if (boardData->wallsH(cell.x, cell.y) && cell.y + 1 < height) CreateWall(cell.x, cell.y, true);
    });
    // The walls are initialised once all of them are in the list. Null entries are erased only
    // afterwards, since erasing inside this loop would upset its iteration.
    for (const Ref<Wall>& wall : listWall) wall->Initialize();
    std::erase(listWall, nullptr);
}

// The cell must exist. The template stands upright on the right edge, so a wall on the top edge is
// moved there and turned by a quarter.
void BoardManager::CreateWall(int x, int y, bool onTop) {
    GameObject& object = ContentAssistant::main->GetItem("Wall");
    object.name = fmt::format("{}{}x{}", onTop ? "WallH_" : "WallV_", x, y);
    AttachTo(&object, GetSlot(x, y)->gameObject(), onTop ? Vec3(0, kHalfCell, 0) : Vec3(kHalfCell, 0, 0));
    if (onTop) object.transform().SetLocalAngle(-90);

    Wall& wall = *object.Get<Wall>();
    wall.x = x;
    wall.y = y;
    wall.h = onTop;
    listWall.emplace_back(wall);
}

void BoardManager::GenerateDropWalls() {
    // The flag refers to the board data, so a drop wall with a cell missing on either side is also
    // cleared there. A valid one is set on both cells, each seen from its own side. That is why
    // the loop below visits absent cells too.
    const auto mark = [this](bool& flag, BoardPosition position, Side across) {
        Slot* own = GetSlot(position);
        Slot* other = GetNearSlot(position.x, position.y, across);
        flag = flag && own && other;
        if (!flag) return;
        own->SetDropWall(across);
        other->SetDropWall(Utils::MirrorSide(across));
    };
    for (BoardPosition position : kAllBoardPositions) {
        mark(boardData->dropWallsH[position], position, Side::Top);
        mark(boardData->dropWallsV[position], position, Side::Right);
    }
}

void BoardManager::GenerateChips() {
    // The colours of the whole board are settled first, and the loop then only reads them with
    // GetChip.
    boardData->FirstChipGeneration();
    ForEachSlot(*this, [this](Slot& cell) {
        const IBlockType kind = boardData->blocks(cell.x, cell.y);
        if (kind != IBlockType::None && !MapData::IsBlockTypeIncludingChip(kind)) return;
        GetNewSimpleChip(cell.x, cell.y, cell.transform().Position(), boardData->GetChip(cell.x, cell.y));
    });
}

// A special under a block that keeps no chip could never be fired, and the end bonus would try for ever.
void BoardManager::GeneratePowerups() {
    ForEachSlot(*this, [this](Slot& cell) {
        const Powerup powerup = boardData->powerUps(cell.x, cell.y);
        // Asks the block that really stands in the cell, not the level data, so yarn laid by
        // SetYarnBlocks counts as well.
        const bool takesChip = !cell.block || MapData::IsBlockTypeIncludingChip(cell.block->blockType);
        if (powerup != Powerup::None && takesChip) AddPowerup(cell.x, cell.y, powerup);
    });
}

void BoardManager::GenerateJelly() {
    // Stays false until GenerateJellyFirst has painted the first jelly, so that pass has to
    // follow.
    Slot::isFirstJellyComplete = false;
    ForEachSlot(*this, [](Slot& cell) { cell.GenerateJellyLayer(); });
}

void BoardManager::GenerateJellyFirst() {
    ForEachSlot(*this, [this](Slot& cell) {
        if (boardData->jellyTile(cell.x, cell.y)) cell.PaintJellyFirst();
    });
    // Also when the level has no jelly to start from: input and the turn-end steps would wait for ever.
    Slot::isFirstJellyComplete = true;
}

// Index 0 turns the empty layer off altogether. Otherwise each cell gets one, but only those under
// a candy factory or a pastry bag have it enabled.
void BoardManager::GenerateEmptyTile() {
    if (Slot::jellyModeTileTestLogicIndex == 0) return;
    ForEachSlot(*this, [](Slot& cell) {
        cell.GenerateEmptyLayer();
        const IBlockType kind = cell.block ? cell.block->blockType : IBlockType::None;
        if (IsCandyFactory(kind) || kind == IBlockType::PastryBag) cell.EnableEmptyLayer();
    });
}

}  // namespace hm
