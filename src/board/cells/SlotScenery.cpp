/*
 * Adds a cell's still pictures once, at Start, as child objects. Start reads the level data and
 * picks the pictures; rails and tunnels first become a straight or bent course, while the milk and
 * the fall marks go directly to AddPicture, which builds the sprite. The fall marks read the
 * cell's drop direction and its neighbour, so both must be set before Start runs.
 */
#include "board/cells/SlotScenery.h"

#include "board/BoardManager.h"
#include "board/DrawOrder.h"
#include "board/cells/Slot.h"
#include "level/RailPictures.h"
#include "platform/render/SpriteRenderer.h"

namespace hm {
namespace {

constexpr float kSpoutDistance = 0.58f;  // In cells from the centre.

// Null unless the two cells share an edge.
Side SideTowards(BoardPosition from, BoardPosition to) {
    const int dx = to.x - from.x, dy = to.y - from.y;
    // A sum of one excludes diagonals, the cell itself and far cells: (3, 4) to (5, 4) gives 2 and
    // so Null, as across a portal.
    return std::abs(dx) + std::abs(dy) == 1 ? Utils::SideOfOffset(dx, dy) : Side::Null;
}

// For a rail cell without a picture number. It runs straight into and out of a portal.
RailPiece PieceFromLinks(const MapBoardData& data, BoardPosition here) {
    RailPiece piece;
    for (const auto& [from, to] : data.dicRailNextPosition) {
        if (from == here) piece.exit = SideTowards(here, to);
        if (to == here) piece.entry = SideTowards(here, from);
    }
    // Without a neighbour leading in, the entry lies opposite the exit: an exit on the Right gives
    // an entry on the Left.
    if (piece.entry == Side::Null) piece.entry = Utils::MirrorSide(piece.exit);
    return piece;
}

// For pictures that are drawn for a downward fall.
float DegreesOf(DropDirection direction) {
    // Indexed by the enum's value, so the angles must keep the order in which DropDirection is
    // declared.
    constexpr float kDegrees[] = {0, 90, -90, 180};
    return kDegrees[static_cast<int>(direction)];
}

}  // namespace

void SlotScenery::Start() {
    Slot& cell = *Get<Slot>();
    if (!BoardManager::main || BoardManager::main->GetSlot(cell.x, cell.y) != &cell) return;
    const MapBoardData& data = *BoardManager::main->boardData;
    if (data.rail(cell.x, cell.y)) ShowRail(data, cell);
    if (const int tunnel = data.tunnel(cell.x, cell.y); tunnel > 0) {
        AddCourse("Tunnel", BoardSprites::CourseOfTunnel(tunnel), DrawOrder::kTunnel);
    }
    if (data.milkTile(cell.x, cell.y)) {
        cell.MilkLayer = AddPicture("Milk", DrawOrder::kJelly, 0);
        cell.MilkLayer->SetEnabled(false);
    }
    ShowFall(data, cell);
}

SpriteRenderer& SlotScenery::AddPicture(std::string_view sprite, int order, float degrees, Vec3 position) {
    GameObject& picture = gameObject().AddChild(std::string(sprite));
    picture.transform().SetLocalPosition(position);
    picture.transform().SetLocalAngle(degrees);
    return picture.Add<SpriteRenderer>(sprite, order);
}

void SlotScenery::AddCourse(std::string_view kind, BoardSprites::Course course, int order) {
    AddPicture(std::string(kind) + (course.bend ? "Bend" : "Straight"), order, course.degrees).flipY = course.flipY;
}

void SlotScenery::ShowRail(const MapBoardData& data, const Slot& cell) {
    RailPiece piece = RailPieceOf(data.railImage(cell.x, cell.y));
    if (piece == RailPiece{}) piece = PieceFromLinks(data, {cell.x, cell.y});
    AddCourse("Rail", BoardSprites::CourseBetween(piece.entry, piece.exit), DrawOrder::kRail);
}

void SlotScenery::ShowFall(const MapBoardData& data, const Slot& cell) {
    const BoardPosition here(cell.x, cell.y);
    const float degrees = DegreesOf(cell.DropDir());
    const bool weighted = data.dicGeneratorSpecialDropBlock.contains(here);
    const bool hasEntryMarker = gameObject().Find("BringDownStartInfo");
    // An entry marker already on the cell takes the generator picture's place, so it must be there
    // before Start.
    if ((weighted || data.dicGeneratorDropBlock.contains(here)) && !hasEntryMarker) {
        AddPicture(weighted ? "GeneratorSpecial" : "Generator", DrawOrder::kMarker, degrees,
                   cell.UpstreamOffset() * kSpoutDistance);
    }
    const Slot* next = cell.GetNearSlotDropDown();
    // A plain downward column gets no arrows; one appears where this cell or the next falls
    // another way.
    if (next && (cell.DropDir() != DropDirection::Down || next->DropDir() != DropDirection::Down)) {
        // The negative factor puts the arrow on the downstream edge.
        AddPicture("FallArrow", DrawOrder::kFallArrow, degrees, cell.UpstreamOffset() * -0.5f);
    }
}

}  // namespace hm
