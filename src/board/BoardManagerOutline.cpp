/*
 * Draws the border around the board's cells, the frames around moving and rotating sections, and
 * the helpers shown while dragging. The border is built from lattice points: the four cells around
 * a point choose a piece, and that piece decides which cell's centre its position is measured
 * from. The pieces hang under one group, which the fades recolour as a whole. Section frames work
 * per cell instead, with one piece for each side that has no neighbour in the section.
 */
#include "board/BoardManager.h"
#include "board/cells/Slot.h"
#include "board/spawn/BoardPools.h"
#include "board/spawn/ContentAssistant.h"
#include "board/spawn/SpawnStringGamePlaying.h"
#include "platform/animation/Tween.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Time.h"

namespace hm {
namespace {

using enum BoardOutlineType;

// Half the cell spacing, so the distance from a cell's centre to its side.
constexpr float kToEdge = BoardManager::slotoffset / 2;
constexpr float kFadeSeconds = 0.42f;

// By the cells around a lattice point: 1 up-left, 2 up-right, 4 down-left, 8 down-right.
constexpr std::array kOutlineByCells = {Null,    RoundRB, RoundLB, HB, RoundRT, VR, LT_RB, LT,
                                        RoundLT, RT_LB,   VL,      RT, HT,      LB, RB,    Null};

// How the one frame picture is turned and shifted, relative to its cell, to lie along a side.
struct FrameSide {
    SideCheckFill side;
    float degrees;
    Vec3 position;
};

constexpr FrameSide kFrameSides[] = {
    {SideCheckFill::Left, 0, {-kToEdge, 0, 0}},
    {SideCheckFill::Right, 180, {kToEdge, 0, 0}},
    {SideCheckFill::Top, 270, {0, kToEdge, 0}},
    {SideCheckFill::Bottom, 90, {0, -kToEdge, 0}},
};

constexpr float kCursorWaitSeconds = 0.2f;
constexpr float kCursorZoomSeconds = 0.2f;
constexpr float kCursorPressSeconds = 0.7f;
constexpr float kCursorDragSeconds = 1;
constexpr float kCursorReturnSeconds = 0.74f;
constexpr float kCursorLiftedScale = 1.3f;

}  // namespace

// Can be called again at any time, as it destroys the previous group first.
void BoardManager::DrawBoardOutline() {
    if (BoardOutlineGroup) BoardOutlineGroup->Destroy();
    BoardOutlineGroup = slotGroup->AddChild("outline");
    // Both loops include the upper bound because points outnumber cells by one in each direction:
    // 9 by 9 cells have 10 by 10 points.
    for (int x = 0; x <= width; ++x) {
        for (int y = 0; y <= height; ++y) {
            const BoardOutlineType type = GetOutlineType(x, y);
            // Null is -1 and must not reach the template lookup below, where it would become a
            // huge index.
            if (type == Null) continue;
            const std::string& name = BoardOutlineTemplates[static_cast<std::size_t>(type)];
            ContentAssistant::main->GetItem(name, OutlinePosition(type, x, y)).SetParent(BoardOutlineGroup.get());
        }
    }
}

// Point (x, y) is the lower left corner of cell (x, y). If only the cell down-right exists, the
// sum is 8 and the table gives RoundLT; if only that one is missing, it is 1 + 2 + 4 = 7, which
// gives LT. Along the border this asks about cells one step outside the board.
BoardOutlineType BoardManager::GetOutlineType(int x, int y) const {
    const auto bit = [this](int column, int row, std::size_t value) {
        return boardData->GetSlot(column, row) ? value : 0;
    };
    return kOutlineByCells[bit(x - 1, y, 1) | bit(x, y, 2) | bit(x - 1, y - 1, 4) | bit(x, y - 1, 8)];
}

// Measures from the centre of a cell that touches the point. An inner corner uses the missing cell
// and a round one the single cell present, so LT and RoundLT both start from the cell down-right
// and go left and up.
Vec3 BoardManager::OutlinePosition(BoardOutlineType type, int x, int y) const {
    const auto from = [this](int column, int row, float dx, float dy) {
        return GetSlotPosition(column, row) + Vec3(dx, dy, 0);
    };
    const float inner = outlineRectObjectOffset;
    const float outer = outlineRoundObjectOffset;
    switch (type) {
        case LT: return from(x, y - 1, -inner, inner);
        case RoundLT: return from(x, y - 1, -outer, outer);
        case RT: return from(x - 1, y - 1, inner, inner);
        case RoundRT: return from(x - 1, y - 1, outer, outer);
        case LB:
        // Where two cells touch diagonally, the piece sits like the inner corner of one of the two
        // empty cells, here the one up-right.
        case RT_LB: return from(x, y, -inner, -inner);
        case RoundLB: return from(x, y, -outer, -outer);
        case RB:
        case LT_RB: return from(x - 1, y, inner, -inner);
        case RoundRB: return from(x - 1, y, outer, -outer);
        case HT: return from(x, y - 1, -outlineStraightHOffsetX, outlineStraightHOffsetY);
        case HB: return from(x, y, -outlineStraightHOffsetX, -outlineStraightHOffsetY);
        case VL: return from(x, y, -outlineStraightVOffsetX, -outlineStraightVOffsetY);
        case VR: return from(x - 1, y, outlineStraightVOffsetX, -outlineStraightVOffsetY);
        // This is the lattice point itself.
        default: return from(x, y, -kToEdge, -kToEdge);
    }
}

// Sets white with the given alpha, so a tint on a piece does not survive.
void BoardManager::SetOutlineAlpha(float alpha) {
    if (!BoardOutlineGroup) return;
    BoardOutlineGroup->ForEachInChildren<SpriteRenderer>(
        false, [alpha](SpriteRenderer& piece) { piece.color = Color::White().WithAlpha(alpha); });
}

void BoardManager::OffBoardOutline() { SetOutlineAlpha(0); }

void BoardManager::FadeBoardOutline(bool isFadeIn) {
    // Two fades running together would both write the alpha in every frame, so the earlier one has
    // to stop.
    outlineFade_.Stop();
    outlineFade_ = StartRoutine(ProcessFadeBoardOutline(isFadeIn));
}

// Starts from fully clear or fully opaque, whatever the alpha is now. Fading out, 0.105 of the
// 0.42 seconds gives an alpha of 0.75.
Routine BoardManager::ProcessFadeBoardOutline(bool isFadeIn) {
    for (float elapsed = 0; elapsed < kFadeSeconds;) {
        SetOutlineAlpha(Clamp01((isFadeIn ? elapsed : kFadeSeconds - elapsed) / kFadeSeconds));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
}

void BoardManager::DrawMovingSlotOutlineEffect(MapDataMovingSlot& movingSlot) {
    DrawSectionFrame(movingSlot, movingSlot.CurrentArea());
}

void BoardManager::DrawRotationSlotOutlineEffect(MapDataRotationSlot& rotationSlot) {
    DrawSectionFrame(rotationSlot, rotationSlot.Area());
}

void BoardManager::DrawSectionFrame(MapDataSection& section, const CellArea& area) {
    section.ClearEffects();
    // The whole mask is filled before any piece is made, because a cell's open sides depend on
    // neighbours that come later in the order.
    Grid<bool> baseSlots;
    for (BoardPosition position : kAllBoardPositions) {
        baseSlots[position] = area.Contains(position.x, position.y) && GetSlot(position);
    }
    for (BoardPosition position : kAllBoardPositions) {
        if (!baseSlots[position]) continue;
        DrawOutlineEffect(&section.listEffects, *GetSlot(position),
                          GetOutlineSideType(baseSlots, position.x, position.y));
    }
}

// A cell alone in its section is open on four sides, 1 + 2 + 4 + 8 = 15; with a neighbour on its
// right it keeps 13.
SideCheckFill BoardManager::GetOutlineSideType(const Grid<bool>& baseSlots, int x, int y) {
    const auto open = [&baseSlots](BoardPosition beside, SideCheckFill side) {
        // The board test comes first, as it keeps positions outside the board from being used as
        // an index.
        return beside.IsOnBoard() && baseSlots[beside] ? SideCheckFill::None : side;
    };
    return open({x - 1, y}, SideCheckFill::Left) | open({x + 1, y}, SideCheckFill::Right) |
           open({x, y + 1}, SideCheckFill::Top) | open({x, y - 1}, SideCheckFill::Bottom);
}

// Pieces are attached to the cell's object and positioned relative to it. `addLists` may be null
// when nobody needs to keep them.
void BoardManager::DrawOutlineEffect(std::vector<Ref<GameObject>>* addLists, Slot& parentSlot, SideCheckFill sideData) {
    for (const FrameSide& frame : kFrameSides) {
        GameObject* piece = HasSide(sideData, frame.side) ? CreateMovableBoardEffect(parentSlot.gameObject()) : nullptr;
        if (!piece) continue;
        piece->transform().SetLocalAngle(frame.degrees);
        piece->transform().SetLocalPosition(frame.position);
        if (addLists) addLists->emplace_back(piece);
    }
}

GameObject* BoardManager::CreateMovableBoardEffect(GameObject& parent) {
    return AttachTo(SpawnStringGamePlaying::GetSpawnObject(SpawnStringGamePlayingType::MovableBoardEffect), parent);
}

// Repeats until the cursor is gone, checking only between rounds of 0.2 + 0.2 + 0.5 + 1 + 0.2 +
// 0.74 = 2.84 seconds. The first round begins wherever the cursor already stands.
Routine BoardManager::doTutorialCursorAnimation(int startX, int startY, int endX, int endY) {
    // A reference to the member and not a copy, so the loop notices when the member is cleared or
    // replaced.
    const Ref<GameObject>& cursor = objTutorialGuideCursor;
    while (cursor) {
        const Tween mime = Tweens::Sequence(*cursor).AppendInterval(kCursorWaitSeconds);
        mime.Append(Tweens::Scale(*cursor, 1, kCursorZoomSeconds));
        // The press time includes the zoom just before it, which leaves 0.5 seconds of holding
        // still.
        mime.AppendInterval(kCursorPressSeconds - kCursorZoomSeconds);
        mime.Append(Tweens::Move(*cursor, GetSlotPosition(endX, endY), kCursorDragSeconds));
        mime.Append(Tweens::Scale(*cursor, kCursorLiftedScale, kCursorZoomSeconds));
        mime.Append(Tweens::Move(*cursor, GetSlotPosition(startX, startY), kCursorReturnSeconds));
        co_await mime.WaitForEnd();
    }
}

// Places the line at the midpoint and turns it along the way: from (0, 0) to (10, 10) it stands at
// (5, 5), at 45 degrees.
GameObject& BoardManager::GetNewFruitBoxDragLine(Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    return ContentAssistant::main->GetItem("DragLine", Lerp(from, to, 0.5f),
                                           std::atan2(way.y, way.x) / kRadiansPerDegree);
}

}  // namespace hm
