#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/BlockSprite.h"
#include "editor/EditorTools.h"
#include "editor/GeneratorNumbers.h"
#include "editor/MapToolSlot.h"
#include "frame/MonoSingleton.h"
#include "frame/settings/GlobalSetting.h"
#include "level/MapData.h"

namespace hm {

class MapToolGeneratorMenu;
class MapToolGeneratorSpecialMenu;
class MapToolMainMenuCollect;
class MapToolMainMenuDrop;
class MapToolMainMenuMode;
class MapToolMainMenuSlotSubMenuMoving;
class MapToolMainMenuSlotSubMenuRotation;
class MapToolMovingButton;
class MapToolRotationButton;
class MapToolTopMenu;
class Text;
struct PointerEvent;

/// The centre of the level editor. It edits `MapData::main` in place with the selected palette key, and keeps the
/// board and the menus in step with it.
class MapToolManager final : public MonoSingleton<MapToolManager> {
public:
    static constexpr int BOARD_MAX_ROW = MapData::MaxHeight;
    static constexpr int BOARD_MAX_COL = MapData::MaxWidth;
    static constexpr PerLaunch<bool>& IsMapTool = GlobalSetting::IsMapTool;

    // --- The level as a whole (MapToolManager.cpp) ---

    void ChangeLevel() { Reset(); }
    void ChangeSubMap() {}
    /// Drops the selected key and shows the level afresh. Showing a level never changes it.
    void Reset();
    /// Makes the edited level the editor's blank one.
    void MapDataReset();
    void ResetCurrentBoardData();
    /// Opens a warning about the first goal whose count differs from what the board holds.
    void CheckCollectCount(bool successPopup);

    /// Keeps a copy of the whole level, which play rewrites.
    void InitTestGamePlay() { levelBeforeTestPlay_ = *MapData::main; }
    /// Puts the copy back; for when the game scene has gone.
    void EndTestGamePlay();

    /// Fetches the level list behind the veil, and goes to the remembered episode and level.
    void WaitLoadData(const Action& onFailure = {});
    /// Fetches the level list only, and leaves the veil up unless that fails.
    void FetchLevelList(const Action& onSuccess, const Action& onFailure);
    /// Lowers the veil and says what failed.
    void ReportFailure(std::string_view what, std::string_view why);
    void SetMessageLog(std::string text);

    // --- Palette and layers (MapToolManagerPalette.cpp) ---

    void OnSelectMainMenuTab(GameObject& panel);
    /// A key without a picture selects nothing.
    void OnSelectItem(MenuType tab, std::string_view key);
    /// By the entry's name; a drop direction whose group is locked gets an "L".
    void OnSelectItem(MenuType tab, const GameObject& entry);

    /// Null for an unknown key.
    const BlockSprite* GetBlockSprite(std::string_view spriteKey) const;
    const BlockSprite* GetBlockSprite(ChipType chipType, int chipID) const;
    const BlockSprite* GetBlockSprite(IBlockType blockType) const;

    void ToggleShowDirectionLayer(bool isOn);
    void ToggleShowMovingLayer(bool isOn) { GroupMovingPoint->SetActive(isOn); }
    void ToggleShowRotationLayer(bool isOn) { GroupRotationPoint->SetActive(isOn); }
    void ToggleShowRescueBearLayer(bool isOn) { ObjParentRescueGingerMan->SetActive(isOn); }

    // --- Painting (MapToolManagerCellEdit.cpp) ---

    /// Paints the cell under the pointer once a stroke, or clears it with the right button.
    void OnSelectSlot(const PointerEvent& event);
    void OnPressOptionAllBackTile();
    MapToolSlot& SlotAt(BoardPosition cell) { return SlotsInfo.at(std::size_t(cell.x + cell.y * BOARD_MAX_COL)); }

    // --- Generator and number-chocolate numbers, from 1 (MapToolManagerNumbering.cpp) ---

    int AddGeneratorList(const MapToolSlot& slot);
    void RemoveGeneratorList(int generatorNo);
    void RefreshGeneratorList();
    MapToolSlot* GetSlotFromGeneratorNo(int generatorNo) { return SlotAt(listGeneratorSlot.CellOf(generatorNo)); }
    void OnSelectGeneratorDropListToHighlight(int generatorNo) { Highlight(listGeneratorSlot, generatorNo); }

    int AddGeneratorSpecialList(const MapToolSlot& slot);
    void RemoveGeneratorSpecialList(int generatorNo);
    void RefreshGeneratorSpecialList();
    MapToolSlot* GetSlotFromGeneratorSpecialNo(int no) { return SlotAt(listGeneratorSpecialSlot.CellOf(no)); }
    void OnSelectGeneratorSpecialDropListToHighlight(int no) { Highlight(listGeneratorSpecialSlot, no); }

    int FindMaxInOrder() const;
    int AddNumberChocolateInOrder(const MapToolSlot& slot);
    void DeleteNumberChocolateInOrder(const MapToolSlot& slot);
    void RefreshNumberChocolateInOrder(int deletedInOrder);

    // --- Moving and rotating sections (MapToolManagerSections.cpp) ---

    void InitMovingButton();
    void InitRotationButton();
    void HideMovingButton();
    void HideRotationButton();
    /// Offers the buttons that carry a section, and those where the menu's section fits.
    void ShowEnableMovingButton();
    void ShowEnableRotationButton();
    void OnSelectMovingSlot(MapToolMovingButton& btn);
    void OnSelectRotationSlot(MapToolRotationButton& btn);

    MenuType SelectedMenuType = MenuType::Drop;
    std::string SelectedSpriteKey;  ///< Empty is none.
    bool isReadyNextRail = false;   ///< The next cell clicked becomes the successor of `selectedRailPosition`.
    BoardPosition selectedRailPosition;
    GeneratorNumbers listGeneratorSlot, listGeneratorSpecialSlot;
    int CurrentSelectEpisodeIndex = 0, CurrentSelectLevelIndex = 0;

    // --- Set by the scene ---

    std::vector<MapToolSlot> SlotsInfo;  ///< Row by row from the bottom.
    std::map<std::string, BlockSprite, std::less<>> dicSpriteBlockList;
    std::map<std::string, std::string> dicTemplateRescueGingerMan;
    std::string TemplateGeneratorIndex, TemplateRailNextText;

    Ref<MapToolTopMenu> topMenu;
    Ref<MapToolMainMenuCollect> mainMenuCollect;
    Ref<MapToolMainMenuDrop> mainMenuDrop;
    Ref<MapToolMainMenuMode> mainMenuMode, modeParamMenu;
    Ref<MapToolGeneratorMenu> generatorMenu;
    Ref<MapToolGeneratorSpecialMenu> generatorSpecialMenu;
    Ref<MapToolMainMenuSlotSubMenuMoving> slotMovingMenu;
    Ref<MapToolMainMenuSlotSubMenuRotation> slotRotationMenu;

    Ref<GameObject> ObjSelectedItemInfo;
    Ref<Image> ImageSelectedItemInfo;
    Ref<Text> TextSelectedItemInfo, TextMessageLog;
    Ref<GameObject> ObjGroupLayerMenu, ObjParentRescueGingerMan, GroupMovingPoint, GroupRotationPoint;
    Ref<GameObject> BoardMovingInfoInCell, BoardRotationInfoInCell, BoardRotationInfoInGrid;

protected:
    void Update() override;

private:
    void RedrawCells();
    void RenumberGenerators();
    void RedrawSections();
    void ShowLevelList();

    void ShowBadge(const BlockSprite* picture);
    void SetRailPending(bool isPending);

    void Paint(MapToolSlot& slot);
    void PaintSlotKey(MapToolSlot& slot, std::string_view key);
    void PaintDirectionKey(MapToolSlot& slot, std::string_view key);
    void PaintObstacleKey(MapToolSlot& slot, std::string_view key);
    void PaintRail(MapToolSlot& slot);
    void ToggleCell(MapToolSlot& slot);

    MapToolSlot* SlotAt(const BoardPosition* cell) { return cell ? &SlotAt(*cell) : nullptr; }
    void Highlight(GeneratorNumbers& numbers, int generatorNo);

    std::map<BoardPosition, Ref<MapToolMovingButton>> dicCellMovingButton;
    std::map<BoardPosition, Ref<MapToolRotationButton>> dicCellRotationButton, dicGridRotationButton;
    Ref<GameObject> objCurrentMainMenuTab;
    Ref<GameObject> prevInputDownSlot;
    float tweenMessageTime = -1;
    std::optional<MapData> levelBeforeTestPlay_;
};

}  // namespace hm
