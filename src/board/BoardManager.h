#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardOutlineType.h"
#include "board/CrushHit.h"
#include "level/MapBoardData.h"
#include "platform/animation/Ease.h"
#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

namespace hm {

class BlockInterface;
class CandyFactory;
class Chip;
class Crow;
class GreenSlimeParent;
class MilkCarton;
class NumberChocolateBlock;
class PastryBag;
class Ribbon;
class Slot;
class Wall;
class Yarn;

// The live board of the level being played. The game scene carries one.
class BoardManager : public Component {
public:
    static constexpr float slotoffset = 68;  // The distance between neighbouring cells.
    static constexpr float MOVING_SLOT_TIME = 1;
    static constexpr float defaultMutekiTime = 0.4f;  // The protection of a special that a match made.
    static constexpr int width = kBoardWidth;
    static constexpr int height = kBoardHeight;
    static constexpr std::array<std::string_view, kChipColorCount> chipTypes = {"Red",   "Orange", "Yellow",
                                                                                "Green", "Blue",   "Purple"};
    static constexpr std::array<std::string_view, kChipColorCount> chipTypesSimple = {"R", "O", "Y", "G", "B", "P"};

    static inline Ref<BoardManager> main;

    void Awake() override;

    // --- Look-ups. All answer null for a hole or a position off the board. ---

    Slot* GetSlot(int x, int y) const { return boardData->GetSlot(x, y) ? slots(x, y).get() : nullptr; }
    Slot* GetSlot(BoardPosition position) const { return GetSlot(position.x, position.y); }
    Slot* GetNearSlot(int x, int y, Side side) const;
    BlockInterface* GetBlock(int x, int y) const;
    // Where the cell belongs in the world, whether or not it exists or stands there.
    Vec3 GetSlotPosition(int x, int y) const;
    // True for a position on the board.
    static constexpr bool IsInvalidCoordi(int x, int y) { return BoardPosition(x, y).IsOnBoard(); }
    static Side GetGateDirection(int gateX, int gateY);
    // Every chip that a cell holds, column by column.
    std::vector<Chip*> GetChips() const;

    // --- The build (BoardManagerBuild.cpp) ---

    void StartBoard();
    // Replaces the board by that of MapData::main, and resets the level controller.
    void CreateBoard();
    void RemoveBoard();
    // Lets the board play on with a copy of its data, so that MapData::main may be replaced while it is still on show.
    void DetachFromLevel();
    void GenerateSlots();
    void RefreshTunnelWall();
    void GenerateWalls();
    void GenerateDropWalls();
    void GenerateChips();
    void GeneratePowerups();
    void GenerateJelly();
    void GenerateJellyFirst();
    void GenerateEmptyTile();

    // --- Blocks, yarn, rails and buried figures (BoardManagerBlocks.cpp) ---

    void GenerateBlocks();
    void CompatibleCreateBlock(int x, int y, IBlockType kind, int param1, int param2);
    void SetYarnBlocks();
    int FindYarnPath(Side side, int x, int y, int distance) const;
    void CreateYarnAndClothButton(Side side, int x, int y, int distance);
    void LinkYarns(Yarn* curYarn, Side side, int x, int y);
    void SetRibbonBlocks() {}
    void SetRailSlot();
    void GenerateRescueGingerMan();

    // --- Cells that move (BoardManagerMoves.cpp) ---

    // A cell, and what the board data holds for it, between two places.
    struct LiftedSlot {
        Ref<Slot> cell;
        int chip;
        IBlockType block;
        int tunnel;
        bool isSafe;
    };

    // These two change the table and the board data, and leave the cell's object where it is.
    LiftedSlot LiftSlot(BoardPosition from);
    void SetDownSlot(const LiftedSlot& lifted, BoardPosition to);
    // The target must be on the board and have no cell. Answers the seconds of the move.
    float MoveSlot(int fromX, int fromY, int targetX, int targetY, float movingTime, Ease easeType);
    Slot* GetSlotFromSlotPosition(int x, int y) const;
    Routine TweenScaleSlot(Ref<GameObject> obj, Ease easeType);
    void RefreshNearSlots();
    void RefreshWall();
    bool CheckCanRemoveRibbonBlock(int sx, int sy, Ribbon* startRibbonData) const;
    void ReplaceRibbonLink(int sx, int sy, Ribbon* startRibbonData);

    // --- New pieces (BoardManagerChips.cpp) ---
    // Each appears at a world position and travels to cell (x, y) by itself. All answer null for a colour outside 0 to
    // 5, or a kind without a template. `isCombination` marks a special that a match made.

    Chip* GetNewSimpleChip(int x, int y, Vec3 position, int id);
    Chip* GetNewSimpleChip(int x, int y, Vec3 position);
    Chip* GetNewBomb(int x, int y, Vec3 position, int id, bool isCombination);
    Chip* GetNewColorHBomb(int x, int y, Vec3 position, int id, bool isCombination);
    Chip* GetNewColorVBomb(int x, int y, Vec3 position, int id, bool isCombination);
    Chip* GetNewRainbowBomb(int x, int y, Vec3 position, bool isCombination);
    Chip* GetNewCandyChip(int x, int y, Vec3 position, bool isCombination);
    Chip* GetNewPlusMoveChip(int x, int y, Vec3 position, int id);
    Chip* GetBringDownChip(int x, int y, Vec3 position);
    Chip* GetOreoCrackerChip(int x, int y, Vec3 position);
    Chip* GetNewStone(int /*x*/, int /*y*/, Vec3 /*position*/) { return nullptr; }
    // True for a colour.
    static constexpr bool IsInvalidChipID(int id) { return id >= 0 && id < kChipColorCount; }

    // Replaces the cell's chip by a special, in that chip's colour for -1. A kind that cannot be made leaves the chip
    // in place and answers null.
    Chip* AddPowerup(int x, int y, Powerup p, int setChipId = -1);
    // The same for a plain chip chosen at random.
    Chip* AddPowerup(Powerup p);
    // Lets the cell's new chip follow the one falling ahead of it without a gap.
    void SetChipPositionNextDownChip(int x, int y);

    // --- Hits and points (BoardManagerCrush.cpp) ---

    // Both answer true when a block of the cell took the hit and was not already going.
    bool SlotCrush(int x, int y, CrushHit hit);
    bool BlockCrush(int x, int y, bool radius, int fromCrushId, int subId);
    void DelaySlotCrush(float delay, int x, int y, CrushHit hit);
    void SetScore(int x, int y, ScoreType scoreType, int colorId, int addScoreBlockCount);

    // --- The outline and the frames of sections (BoardManagerOutline.cpp) ---

    void DrawBoardOutline();
    BoardOutlineType GetOutlineType(int x, int y) const;
    void OffBoardOutline();
    void FadeBoardOutline(bool isFadeIn);
    void DrawMovingSlotOutlineEffect(MapDataMovingSlot& movingSlot);
    void DrawRotationSlotOutlineEffect(MapDataRotationSlot& rotationSlot);
    static SideCheckFill GetOutlineSideType(const Grid<bool>& baseSlots, int x, int y);
    // The piece "Eff_board_light_04" is drawn upright, as on a cell's left edge.
    void DrawOutlineEffect(std::vector<Ref<GameObject>>* addLists, Slot& parentSlot, SideCheckFill sideData);
    GameObject* CreateMovableBoardEffect(GameObject& parent);
    // Mimes a swap with `objTutorialGuideCursor` for as long as that exists.
    Routine doTutorialCursorAnimation(int startX, int startY, int endX, int endY);
    // A copy of "DragLine", which is drawn lying along x.
    GameObject& GetNewFruitBoxDragLine(Vec3 from, Vec3 to);

    // The board of MapData::main itself until DetachFromLevel, and never null; play writes into it.
    MapBoardData* boardData = nullptr;
    Grid<Ref<Slot>> slots;      // Agrees with `boardData->slots` after every move.
    Ref<GameObject> slotGroup;  // Empty while there is no board.
    int CurrentMapIndex = 0;
    int holdCount = 0;  // See BoardHold.

    // The sources travel with their cells. Their drop lists stay in the board data, where the end bonus widens them:
    // the two tables lead from where a source stands now to the position under which its list is kept.
    Grid<bool> bringDownGenerator;
    std::map<BoardPosition, BoardPosition> dicGeneratorDrop;
    std::map<BoardPosition, BoardPosition> dicGeneratorSpecialDrop;

    std::vector<Ref<Wall>> listWall;
    std::vector<Ref<CandyFactory>> listCandyFactory;
    std::vector<Ref<Crow>> listCrowBlock;
    std::vector<Ref<PastryBag>> listPastryBag;
    std::vector<Ref<GreenSlimeParent>> listSlime;
    std::vector<Ref<MilkCarton>> listMilkCarton;
    std::vector<Ref<NumberChocolateBlock>> listNumberChocolate;
    std::vector<Ref<Slot>> listRailStartSlot;
    int remainRescueFriendInBoard = 0;
    std::map<std::string, Ref<GameObject>> ObjRescueGingerMan;  // By "XxY" of the anchor cell.
    Ref<GameObject> rescueGingerManGroup;

    std::array<std::string, 2> SpritesSlotBackground = {"SlotBackground0", "SlotBackground1"};
    Ref<GameObject> BoardOutlineGroup;
    std::array<std::string, static_cast<std::size_t>(BoardOutlineType::Max)> BoardOutlineTemplates;
    float outlineRectObjectOffset = 17;
    float outlineRoundObjectOffset = 18;
    float outlineStraightHOffsetX = 34;
    float outlineStraightHOffsetY = 32;
    float outlineStraightVOffsetX = 32;
    float outlineStraightVOffsetY = 34;
    Ref<GameObject> objTutorialGuideCursor;
    bool enabledTutorialOutlineEffect = false;  // The hint prefers the tutorial's swap.

private:
    void CreateSlot(int x, int y);
    void CreateWall(int x, int y, bool onTop);
    Routine delayedSlotCrush(float delay, int x, int y, CrushHit hit, Ref<GameObject> board);
    void CrushChip(Slot& cell, const CrushHit& hit);
    Vec3 OutlinePosition(BoardOutlineType type, int x, int y) const;
    void DrawSectionFrame(MapDataSection& section, const CellArea& area);
    void SetOutlineAlpha(float alpha);
    Routine ProcessFadeBoardOutline(bool isFadeIn);

    RoutineHandle outlineFade_;
    std::unique_ptr<MapBoardData> detachedData_;
};

}  // namespace hm
