#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "board/cells/SlotForChip.h"
#include "frame/Side.h"
#include "level/Vocabulary.h"
#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/PerLaunch.h"

namespace hm {

class BlockInterface;
class RockCandy;
class SlotGravity;
class SpriteRenderer;

// One value for each side.
template <typename T>
class BySide {
public:
    T& operator[](Side side) { return values_[static_cast<std::size_t>(side)]; }
    const T& operator[](Side side) const { return values_[static_cast<std::size_t>(side)]; }

private:
    std::array<T, kSideCount> values_{};
};

// One cell of the live board.
//
// Templates "SlotEmpty" and "SlotEmptyRail": the root carries Slot, SlotForChip, SlotGravity, a SpriteRenderer for the
// background and a collider of the cell's size. "JellyLayer" has its SpriteRenderer on the root.
class Slot : public Component {
public:
    // The jelly of the level's start is on show, so swaps and turn-end steps may begin.
    static PerLaunch<bool> isFirstJellyComplete;
    // A test switch, 1 to 3, that chooses a look for the empty-cell layer. At 0 there is no such layer.
    static PerLaunch<int> jellyModeTileTestLogicIndex;

    // --- Neighbours. "Up" is where chips come from, "down" where they go; left and right face the fall. ---

    void Initialize();
    Slot* operator[](Side side) const { return nearSlot[side].get(); }
    Slot* GetNearSlotDropUp() const { return (*this)[Fall().up]; }
    Slot* GetNearSlotDropDown() const { return (*this)[Fall().down]; }
    Slot* GetNearSlotDropLeft() const { return (*this)[Fall().left]; }
    Slot* GetNearSlotDropRight() const { return (*this)[Fall().right]; }
    Slot* GetNearSlotDropDownLeft() const { return (*this)[Fall().downLeft]; }
    Slot* GetNearSlotDropDownRight() const { return (*this)[Fall().downRight]; }
    Side GetSideSlotHead() const { return Fall().up; }
    // The first straight neighbour that falls into this cell.
    Slot* GetNearSlotDropHead() const;
    // One cell's pitch against the fall.
    Vec3 UpstreamOffset() const;

    DropDirection DropDir() const { return dropDirection; }
    void SetDropDirection(DropDirection dir) { dropDirection = dir; }
    void SetDropLock(bool locked) { DropLock = locked; }
    // Cuts the link on that side, from both ends.
    void SetWall(Side side);
    void SetDropWall(Side side) { dropWallMask[side] = true; }
    bool IsExistDropWall() const { return dropWallMask[Fall().down]; }

    bool GetShadow() const;
    // Whether some chip will come down into this cell along its fall chain.
    bool GetChipShadow() const;
    bool CanTakeFallingChip() const { return !GetChip() && gravity && !isPausingGravity; }

    // --- Chip and block. Both setters keep the board data's grids in step. ---

    Chip* GetChip() const { return slotForChip ? slotForChip->GetChip() : nullptr; }
    // Null empties the cell and leaves the chip's object alone.
    void SetChip(Chip* c);
    BlockInterface* GetBlock() const { return block.get(); }
    void SetBlock(BlockInterface* b);

    // --- Floor ---

    void SetSlotBackground(int index);
    void GenerateRockCandy(int level);
    void RockCandyCrush();
    void RockCandyRemove();
    bool IsExistRockCandy() const;

    void GenerateJellyLayer();
    // Both do nothing on a rail, on jelly, or when the level's goal is not jelly.
    void PaintJelly(bool decreaseCollect);
    void PaintJellyFirst();
    // The first jelly, flown in from the board's centre.
    Routine delayPaintJellyFirst();

    void GenerateEmptyLayer();
    void EnableEmptyLayer();
    void DisableEmptyLayer();

    // --- A paused cell takes no chip ---

    // A time of 0 or less pauses until ResumeGravity. Replaces an earlier pause.
    void PauseGravity(float time);
    void ResumeGravity();

    // --- For the digging and milk modes, which no level uses ---

    void Dig();
    void MoveGrid() { ++y; }
    void SetPositionByGrid();
    void FillMilkTile();
    void InvokeBubbleEffectDespawn();
    void RockCandyFill() {}
    void SetRailImage(int /*index*/) {}

    void Awake() override;

    int x = 0;
    int y = 0;
    SlotForChip* slotForChip = nullptr;  // Both on the same object.
    SlotGravity* slotGravity = nullptr;
    DropDirection dropDirection = DropDirection::Down;
    bool gravity = true;  // Chips fall into and out of the cell; a standing block clears it.
    bool canBeCrush = true;
    bool canBeControl = true;
    bool IsControlLock = false;
    bool DropLock = false;  // No chip slides diagonally out of the cell.
    bool isPausingGravity = false;
    bool isInfinityPauseGravity = false;
    bool generator = false;
    bool teleportTarget = false;
    bool isRailRoad = false;
    bool isSafeObs = false;         // A jam bottle never picks this cell's chip.
    bool bringDownEndSlot = false;  // A bring-down item that rests here is collected.
    bool IsPaintedJelly = false;
    bool initialized = false;

    BySide<Ref<Slot>> nearSlot;  // Empty where there is no cell, or a wall cut the link.
    BySide<bool> wallMask;
    BySide<bool> dropWallMask;
    Ref<Slot> railNextSlot;
    Ref<BlockInterface> block;
    Ref<RockCandy> rockCandy;

    Ref<SpriteRenderer> SlotSpriteRenderer;
    Ref<SpriteRenderer> JellyLayer;
    Ref<SpriteRenderer> MilkLayer;
    Ref<SpriteRenderer> EmptyLayer;
    float delayPaintJellyTime = 1.4f;
    float jellyEffectSpeed = 1.5f;

    // The milk mode's state.
    bool isFillSweet = false;
    bool IsFilledSweet = false;
    std::vector<Side> fillingSide;
    float fillingMilkEffectTime = 1.017f;

private:
    struct FallSides {
        Side up, down, left, right, downLeft, downRight;
    };
    // By DropDirection.
    static constexpr std::array<FallSides, 4> kFallSides = {{
        {Side::Top, Side::Bottom, Side::Left, Side::Right, Side::BottomLeft, Side::BottomRight},
        {Side::Left, Side::Right, Side::Bottom, Side::Top, Side::BottomRight, Side::TopRight},
        {Side::Right, Side::Left, Side::Top, Side::Bottom, Side::TopLeft, Side::BottomLeft},
        {Side::Bottom, Side::Top, Side::Right, Side::Left, Side::TopRight, Side::TopLeft},
    }};

    const FallSides& Fall() const { return kFallSides[static_cast<std::size_t>(dropDirection)]; }
    void FindBackground();
    bool CanPaintJelly() const;
    void ShowFirstJelly();
    Routine delayPaintJelly();
    Routine WaitPauseGravity(float time);

    RoutineHandle timedResume_;
};

}  // namespace hm
