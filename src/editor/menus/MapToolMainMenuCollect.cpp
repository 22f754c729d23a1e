/*
 * Edits the goals of the level in MapData::main, each a code and a count. A toggle selects a slot,
 * the lists of codes open for it, and a pressed code goes into that slot; counts are edited by
 * slot index and need no selection. Handlers change the goal and then call Refresh, which redraws
 * the slots and the top bar from the data.
 */
#include "editor/menus/MapToolMainMenuCollect.h"

#include "editor/EditedBoard.h"
#include "editor/LevelChecks.h"
#include "editor/MapToolManager.h"
#include "editor/menus/MapToolTopMenu.h"
#include "platform/data/Strings.h"
#include "platform/input/Input.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/Toggle.h"

namespace hm {
namespace {

// An index outside the goals throws instead of reaching other data.
MapDataCollectBlock& Goal(std::size_t index) { return MapData::main->collectBlocks.at(index); }

}  // namespace

void MapToolMainMenuCollect::Start() {
    for (Button* button : ObjListSelectCollectBlock->GetAllInChildren<Button>(true)) {
        button->onClick.Add({this, [this, button] { OnPressSelectBlock(*button); }});
    }
    Reset();
}

void MapToolMainMenuCollect::Refresh() {
    for (std::size_t i = 0; i < ImageBlocks.size(); ++i) {
        // Set without notifying, or redrawing would come back as typed input and refresh again.
        InputCollectCount[i]->SetTextWithoutNotify(std::to_string(Goal(i).count));
        ShowSprite(*ImageBlocks[i], MapToolManager::Instance().GetBlockSprite(Goal(i).blockType));
        ImageBlocks[i]->color.a = Goal(i).count != 0 ? 1 : kUnusedOpacity;
    }
    topMenu->RefreshCollect();
}

void MapToolMainMenuCollect::Reset() {
    for (const Ref<Toggle>& slot : ToggleCollectBlocks) slot->SetIsOn(false);
    ShowLists();
    Refresh();
}

// Switching any slot off clears the selection, whichever slot was selected. When the user moves
// from one slot to another, the call for the old slot must come first.
void MapToolMainMenuCollect::OnChangedToggleBlocks(int index) {
    const Toggle& slot = *ToggleCollectBlocks.at(std::size_t(index));
    slot.graphic->color = slot.IsOn() ? kEditorRed : Color::White();
    selectedBlockIndex = slot.IsOn() ? index : -1;
    ShowLists();
}

void MapToolMainMenuCollect::ShowLists() {
    // The selection is tested first, because -1 is no valid goal index.
    const bool isRescue = selectedBlockIndex >= 0 && Goal(std::size_t(selectedBlockIndex)).blockType == "RB";
    ObjListSelectCollectBlock->SetActive(selectedBlockIndex >= 0);
    ObjListSelectRescueBear->SetActive(isRescue);
    if (isRescue) MapToolManager::Instance().ToggleShowRescueBearLayer(true);
}

void MapToolMainMenuCollect::OnPressSelectBlock(const Button& blockButton) {
    if (selectedBlockIndex < 0) return;
    const std::string& code = blockButton.gameObject().name;
    MapDataCollectBlock& goal = Goal(std::size_t(selectedBlockIndex));
    // With Shift held, the press searches for levels by this code and leaves the goal alone. "X"
    // is no goal code, so it clears the slot even then.
    if (code != "X" && Input::KeyHeld(Key::Shift)) {
        ObjListSelectRescueBear->SetActive(false);
        return OpenLevelSearch("collect", code);
    }
    if (code == "X") {
        // Clears the count along with the code, whereas choosing another code below keeps the
        // count.
        goal = {};
    } else {
        goal.blockType = code;
    }
    // The new code may be "RB" or replace it, which changes the lists to show.
    ShowLists();
    Refresh();
}

void MapToolMainMenuCollect::OnChangedInputText(int index) {
    MapDataCollectBlock& goal = Goal(std::size_t(index));
    // Unreadable text keeps the old count, and a slot without a code is held at 0.
    const int typed = Strings::ToInt(InputCollectCount[std::size_t(index)]->GetText()).value_or(goal.count);
    goal.count = goal.blockType.empty() ? 0 : typed;
    Refresh();
}

void MapToolMainMenuCollect::OnPressControlCountButton(std::string_view buttonName) {
    const StepButton button(buttonName);
    MapDataCollectBlock& goal = Goal(button.index);
    // A count of 3 with a step of -5 stops at 0. An empty slot ignores the buttons.
    if (!goal.blockType.empty()) goal.count = std::max(0, goal.count + button.step);
    Refresh();
}

void MapToolMainMenuCollect::OnPressCollectAutoSet(int index) {
    MapDataCollectBlock& goal = Goal(std::size_t(index));
    const int count = CountOnBoard(EditedBoard(), goal.GetCollectBlockType()).count;
    if (count > 0) goal.count = count;
    Refresh();
}

}  // namespace hm
