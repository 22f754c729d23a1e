#pragma once

#include <array>
#include <map>

#include "level/MapData.h"
#include "platform/scene/Component.h"

namespace hm {

class Button;
class Dropdown;
class Image;
class InputField;
class Text;

/// The bar that chooses the edited level, edits its header, and stores or test-plays it.
class MapToolTopMenu final : public Component {
public:
    Ref<Dropdown> DropDownEpisode, DropDownLevel, DropDownGameMode, DropDownMoveCount;
    Ref<Button> ButtonSaveMobile, ButtonPlay;
    std::array<Ref<InputField>, 3> InputTextScore;
    Ref<GameObject> ObjScorePanel, ModeSubMenuBringDown;
    std::array<Ref<GameObject>, MapData::MaxCollect> ObjCollectInfos;
    std::array<Ref<Image>, MapData::MaxCollect> ImageCollectBlock;
    std::array<Ref<Text>, MapData::MaxCollect> TextCollectCount;

    // --- Choosing a level and editing its header (MapToolTopMenu.cpp) ---

    void ResetEpisodeList(int maxSize);
    void ResetLevelList(int startLevel);
    /// Sets both lists, and edits that level.
    void Select(int episodeIndex, int levelIndex);
    void OnSelectDropDownEpisode(int index) { Select(index, 0); }
    void OnSelectDropDownLevel(int index) { ChangeLevel(FirstLevelOfEpisode() + index); }
    void OnPressButtonPrevLevel();
    void OnPressButtonNextLevel();
    /// A number without a readable record gives the default level under that number.
    void ChangeLevel(int gid);

    /// Shows the level's header. A mode or a move count that its list lacks becomes an extra entry.
    void Reset();
    void RefreshCollect();
    void RefreshSaveAndPlayButtonInteractive();
    void OnSelectDropDownGameMode(int index);
    void OnSelectDropDownMoveCount(int index);
    void OnValueChangedInputScore(int index);
    void ToggleScoreDetailPanel(bool changed) { ObjScorePanel->SetActive(changed); }

    // --- Storing and playing (MapToolTopMenuActions.cpp) ---

    void OnPressButtonSave();
    /// Asks first.
    void OnPressButtonSaveMobile();
    void OnPopupSaveYes() { OnPressButtonSave(); }

    void OnPressButtonGamePlay();
    bool CheckTestPlay() const { return true; }

    void OnPressButtonNewEpisode();
    /// Fills the episode after the last one with placeholders, going by the list as it is stored now.
    void OnPressNewEpisodeYes();

protected:
    void Awake() override;

private:
    int FirstLevelOfEpisode() const;
    void ShowModeSubMenu();
    void SendNewEpisode();
    void RestoreEdits();

    std::map<GoalTarget, Ref<GameObject>> dicModeSubMenu;
    int unlistedMode_ = 0, unlistedMoveCount_ = 0;

    int newEpisodeSubLevelIndex = 0;
    MapData levelBeforeNewEpisode_;
};

}  // namespace hm
