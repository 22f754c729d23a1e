/*
 * Turns pointer events over the board into changes of the edited level. OnSelectSlot finds the
 * cell from the object's name, then clears it or hands it to Paint, which picks a painter by the
 * selected tab and key. The painters work through the slot's own setters, and the cells are
 * redrawn afterwards. A rail takes two clicks, joined by isReadyNextRail and selectedRailPosition.
 */
#include "editor/EditedBoard.h"
#include "editor/MapToolManager.h"
#include "platform/data/Strings.h"
#include "platform/widgets/events/PointerEvent.h"

namespace hm {
namespace {

// Palette keys that stand for a list of entries; Paint answers them with a message and changes
// nothing.
constexpr std::array kSubListHeaders{"O8", "O11", "O13", "ImgRail", "ImgTunnel", "ImgRibbon", "ImgYarn"};
constexpr int kThickRockCandy = 2;

// A cell's object is named by its row, "x" and its column.
std::optional<BoardPosition> CellNamed(std::string_view name) {
    const std::size_t cross = name.find('x');
    if (cross == name.npos) return std::nullopt;
    // The name has the row first but the position takes x first: "3x5" becomes x 5, y 3. A part
    // that is no number turns into -1, which is off the board, so the name yields no cell.
    const BoardPosition cell(Strings::ToInt(name.substr(cross + 1)).value_or(-1),
                             Strings::ToInt(name.substr(0, cross)).value_or(-1));
    return cell.IsOnBoard() ? std::optional(cell) : std::nullopt;
}

// What an absent cell can show. The level would take the other keys there too, and change unseen.
bool PaintsAbsentCells(MenuType tab, std::string_view key) {
    switch (tab) {
        case MenuType::Slot: return key == "J" || key == "MK";
        case MenuType::Direction: return key == "Tutorial" || key == "Safe";
        case MenuType::Obstacle: return key == "WH" || key == "WV";
        case MenuType::Collect: return true;
        default: return false;
    }
}

void RemoveLinks(MapToolSlot& slot) {
    slot.RemoveYarn();
    slot.RemoveClothButton();
    slot.RemoveKnot();
    slot.RemoveRibbon();
}

}  // namespace

void MapToolManager::OnSelectSlot(const PointerEvent& event) {
    // Keys that toggle, such as J, would undo themselves if a second event over the same cell got
    // through. The object is remembered even if it turns out not to be a cell.
    if (!event.current || std::exchange(prevInputDownSlot, event.current) == event.current) return;
    const auto cell = CellNamed(event.current->name);
    if (!cell) return;

    if (event.button == MouseButton::Right) {
        SlotAt(*cell).Reset();
        // The position keeps its last value when no rail waits; the call then does nothing.
        if (*cell == selectedRailPosition) SetRailPending(false);
    } else if (!SelectedSpriteKey.empty()) {
        Paint(SlotAt(*cell));
    }
    RedrawCells();
}

void MapToolManager::OnPressOptionAllBackTile() {
    for (MapToolSlot& slot : SlotsInfo) {
        // Absent cells are left out, in line with ToggleCell, which takes this tile off a cell
        // that becomes absent.
        if (!slot.IsNull()) slot.SetRockCandyTile(kThickRockCandy);
    }
    RedrawCells();
}

void MapToolManager::Paint(MapToolSlot& slot) {
    const std::string_view key = SelectedSpriteKey;
    if (std::ranges::find(kSubListHeaders, key) != kSubListHeaders.end()) {
        return SetMessageLog("Pick an entry of the list to paint with.");
    }
    // Must stand before the test for absent cells, since this key is the one that brings them
    // back.
    if (SelectedMenuType == MenuType::Slot && key == "SLOT") return ToggleCell(slot);
    if (slot.IsNull() && !PaintsAbsentCells(SelectedMenuType, key)) return;

    switch (SelectedMenuType) {
        case MenuType::Slot: return PaintSlotKey(slot, key);
        case MenuType::Direction: return PaintDirectionKey(slot, key);
        case MenuType::Obstacle: return PaintObstacleKey(slot, key);
        case MenuType::Collect: return key == "Eraser" ? slot.RemoveRescueGingerMan() : slot.SetRescueGingerMan(key);
        case MenuType::Block:
            if (key == "Eraser") return slot.SetEraseChip();
            return slot.SetChip(MapData::GetChipTypeFromString(key), MapData::GetChipColorFromString(key));
        case MenuType::Drop:
        case MenuType::Mode: return;
    }
}

void MapToolManager::ToggleCell(MapToolSlot& slot) {
    slot.ChangeNull();
    // A cell that comes back needs no cleaning, and regains nothing: its sections and its tile
    // went when it became absent.
    if (!slot.IsNull()) return;
    EditedBoard().RemoveMovingSlot(slot.boardPosition.x, slot.boardPosition.y);
    EditedBoard().RemoveRotationSlot(slot.boardPosition.x, slot.boardPosition.y);
    slot.RemoveRockCandyTile();
    RedrawSections();
}

void MapToolManager::PaintSlotKey(MapToolSlot& slot, std::string_view key) {
    const BoardPosition cell = slot.boardPosition;
    if (key == "J") return slot.ShowsJellyTile() ? slot.RemoveJellyTile() : slot.SetJellyTile();
    if (key == "MK") return slot.ShowsMilkTile() ? slot.RemoveMilkTile() : slot.SetMilkTile();
    if (key != "B1" && key != "B2") return;
    const int level = key[1] - '0';
    // The digit of the key is the level: B2 on a cell at level 1 raises it to 2, and on a cell
    // already at 2 it removes the tile.
    EditedBoard().rockCandyTile[cell] == level ? slot.RemoveRockCandyTile() : slot.SetRockCandyTile(level);
}

// The tests are no chain, so a key runs every branch it matches. A new key must therefore not
// begin with a prefix already taken, such as RI or TN.
void MapToolManager::PaintDirectionKey(MapToolSlot& slot, std::string_view key) {
    if (key == "Eraser") RemoveLinks(slot);
    if (key == "G") slot.SetGenerator();
    if (key == "GS") slot.SetGeneratorSpecial();
    if (key == "GateEnter" || key == "GateExit") slot.SetRoadGate(key == "GateEnter");
    if (key == "BDS" || key == "BDE") slot.SetBringDown(key == "BDS");
    if (key.starts_with("RBN")) slot.SetRibbon(key);
    if (key.starts_with("KNOT")) slot.SetKnot(key);
    if (key == "YARN") slot.SetYarn();
    if (key.starts_with("CBTN")) slot.SetClothButton(key);
    if (key.starts_with("RI")) slot.SetRailImage(key);
    if (key == "Rail") PaintRail(slot);
    if (key.starts_with("TN")) slot.SetTunnel(key);
    if (key == "Tutorial") slot.SetTutorial();
    if (key == "Safe") slot.SetSafeObs();
    if (const auto drop = std::ranges::find(kDropKeys, key.substr(0, 2)); drop != kDropKeys.end()) {
        // The place in kDropKeys is the DropDirection value, so both must keep the same order. The
        // L behind the two letters is the one OnSelectItem adds for a locked group.
        slot.SetDirection(DropDirection(drop - kDropKeys.begin()), key.substr(2) == "L");
    }
}

void MapToolManager::PaintObstacleKey(MapToolSlot& slot, std::string_view key) {
    // An absent cell shows no ribbon or yarn, so a wall painted there leaves them as they are.
    if (!slot.IsNull()) RemoveLinks(slot);
    // The links went above, so the eraser takes them off together with the obstacle.
    if (key == "Eraser") return slot.RemoveObs();
    if (key == "WH" || key == "WV") return slot.SetWall(key == "WH");
    slot.SetObs(MapData::GetBlockTypeFromString(key));
}

// Clicking (2, 3) and then (2, 4) makes the second cell the successor of the first and ends the
// wait. A second click on the marked cell goes to SetRailInfo instead, so a rail is never made its
// own successor here.
void MapToolManager::PaintRail(MapToolSlot& slot) {
    const BoardPosition cell = slot.boardPosition;
    if (isReadyNextRail && cell != selectedRailPosition) {
        SlotAt(selectedRailPosition).SetNextRail(cell.x, cell.y);
        return SetRailPending(false);
    }
    // Set before SetRailPending, which redraws the cell at this position.
    selectedRailPosition = cell;
    SetRailPending(slot.SetRailInfo());
}

}  // namespace hm
