#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "level/MapBoardData.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Ref.h"

namespace hm {

class GameObject;
class MapToolManager;

/// One cell of the edited level. Its operations change the level only; `Redraw` makes the pictures follow, so a present
/// cell cannot show one thing and hold another. A toggle takes a palette key and says whether its layer is there
/// afterwards.
class MapToolSlot {
public:
    /// The side of a cell's object, in its own units.
    static constexpr float kSize = 100;
    static constexpr std::array<std::string_view, kChipColorCount> chipColors{"Red",   "Orange", "Yellow",
                                                                              "Green", "Blue",   "Purple"};

    MapToolSlot(MapToolManager& manager, BoardPosition pos, GameObject& cell);

    const BoardPosition boardPosition;
    const Ref<GameObject> objParent;

    // --- The pictures (MapToolSlotView.cpp) ---

    void Redraw();
    void SetActiveDirectionLayer(bool isActive);

    // --- The whole cell ---

    /// A present, empty cell whose chips fall down.
    void Reset();
    /// Everything but the drop direction.
    void RemoveAllObject();
    bool IsNull() const;
    /// An absent cell keeps what it holds, generators with their numbers too, but shows only its rescue figure and
    /// what is painted on it afterwards: jelly, milk, walls and the tutorial and safe marks.
    void SetNull(bool newSetValue);
    void ChangeNull() { SetNull(!IsNull()); }

    // --- What stands in it ---

    /// Removes an obstacle that holds no chip.
    void SetChip(ChipType newChipType, int newChipID);
    /// Leaves the obstacle.
    void SetEraseChip();
    /// Replaces whatever stands there: by the obstacle, or without one by the chip.
    void SetBlock(ChipType chipType, int chipID, IBlockType iBlockType);
    /// From 1; 0 for an unknown name.
    static int GetChipIdByColorName(std::string_view name);

    /// Over an obstacle of another kind, this only removes that one.
    void SetObs(IBlockType blockType);
    void RemoveObs();
    void RemoveNumberChocolate();
    int NumberChocolateIndex() const;

    // --- What lies under, over and beside it ---

    void SetRockCandyTile(int level);
    void RemoveRockCandyTile() { SetRockCandyTile(0); }
    void SetJellyTile();
    void RemoveJellyTile();
    bool ShowsJellyTile() const;
    void SetMilkTile();
    void RemoveMilkTile();
    bool ShowsMilkTile() const;
    /// On an absent cell the wall, safe and tutorial toggles go by what it shows, not by what it held before.
    void SetWall(bool isH);
    void RemoveWall(bool isH);
    void SetRescueGingerMan(std::string_view sizeName);
    void RemoveRescueGingerMan();
    bool SetSafeObs();
    /// Refused when two other cells have the mark.
    bool SetTutorial();

    bool SetRibbon(std::string_view key);
    /// Only on a straight ribbon.
    bool SetKnot(std::string_view key);
    bool SetYarn();
    /// Only on yarn.
    bool SetClothButton(std::string_view key);
    /// Each of these four takes the obstacle along when its layer was there.
    void RemoveRibbon();
    void RemoveKnot();
    void RemoveYarn();
    void RemoveClothButton();
    /// The shape of the ribbon, such as "H" or "TL"; empty without one.
    std::string_view GetRibbonName() const;

    // --- How chips arrive and travel ---

    void SetDirection(DropDirection dir, bool isLock);
    bool SetTunnel(std::string_view key);
    void RemoveTunnel();
    bool SetRailImage(std::string_view key);
    /// Takes the cell's rail away; without one, says that it is to get one. The level has it once it has a successor.
    bool SetRailInfo();
    /// Also while it only waits for its successor.
    bool isRail() const;
    void SetNextRail(int x, int y);
    void SetBringDown(bool isStart);
    void SetRoadGate(bool isGateEnter);
    void RemoveRoadGate();

    /// Each removes a generator of either kind, or adds its own kind where there is none.
    void SetGenerator();
    void SetGeneratorSpecial();
    bool isGenerator() const;
    bool isGeneratorSpecial() const;
    /// From 1; 0 without a generator of that kind.
    int GeneratorIndex() const;
    int GeneratorSpecialIndex() const;

private:
    struct Layer;
    static std::span<const Layer> Layers();
    using Picture = Ref<GameObject> MapToolSlot::*;

    /// Whether the picture is to be seen when the level holds its layer.
    bool Reveals(Picture picture) const;
    bool Shows(bool isHeld, Picture picture) const { return isHeld && Reveals(picture); }
    /// Painted on an absent cell, the picture shows there until the cell is present again.
    void RevealWhileAbsent(Picture picture);
    void Place(bool& layer, Picture picture);
    bool Toggle(bool& layer, Picture picture);
    bool IsTutorialCell() const;

    bool RemoveGenerator();
    bool RemoveTutorial();
    void RemoveLink(bool wasThere);

    void Show(const Layer& layer, const std::string& key);
    void CreateChildObject(const Layer& layer);
    void ResetSibling();
    void RedrawLabels();
    void RedrawRescueGingerMan();
    void RedrawRailLabel();

    Ref<MapToolManager> manager_;
    bool showsDirection_ = true;
    /// The pictures of what it has been painted with since it became absent.
    std::vector<Picture> paintedWhileAbsent_;

    Ref<GameObject> objRailImage, objRailInfo, objJellyTile, objMilkTile, objBackTile, objChip, objObstacle, objTunnel,
        objRibbon, objKnot, objYarn, objClothButton, objDropDirection, objRailNextPosition, objRoadEnterOrExit,
        objGenerator, objBringDownStartOrEnd, objTutorial, objSafeObs, objWallH, objWallV, objRescueGingerMan;
};

/// The shape of each ribbon number, from 1: straight pieces, corners by the sides that they join, and chain ends.
inline constexpr std::array<std::string_view, 10> kRibbonShapes{"H",  "V",  "BL", "TL", "TR",
                                                                "BR", "SL", "ST", "SR", "SB"};

/// "RB" with the width and the height.
std::string RescueFigureKey(RescueGingerManSize size);

/// The palette keys of the drop directions, by `DropDirection`.
inline constexpr std::array<std::string_view, 4> kDropKeys{"DD", "DR", "DL", "DU"};

}  // namespace hm
