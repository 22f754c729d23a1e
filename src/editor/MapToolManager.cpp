/*
 * Keeps the level editor's menus and board in step with the level being edited, and guards that
 * level during test play. Reset drops the selection and ends in ResetCurrentBoardData, which shows
 * everything afresh from MapData::main. Loading raises the veil, goes through LevelStore and ends
 * either in the level list or in a failure message. Each frame, Update fades the message and ends
 * a paint stroke once no mouse button is held.
 */
#include "editor/MapToolManager.h"

#include <fmt/core.h>

#include "editor/EditedBoard.h"
#include "editor/LevelChecks.h"
#include "editor/LevelStore.h"
#include "editor/menus/MapToolMainMenuCollect.h"
#include "editor/menus/MapToolTopMenu.h"
#include "editor/menus/WeightMenus.h"
#include "platform/input/Input.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/Toggle.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

constexpr float kMessageSeconds = 4;

void Tell(PopupType type, std::string_view title, std::string_view message) {
    PopupManager::Instance().OpenCommonPopup(type, title, message, {.enableBackCloseButton = true});
}

}  // namespace

void MapToolManager::Reset() {
    // The tab stays; the key goes, and with it a rail that still waits for its successor.
    OnSelectItem(SelectedMenuType, "");
    topMenu->Reset();
    mainMenuCollect->Reset();
    ResetCurrentBoardData();
}

void MapToolManager::MapDataReset() {
    MapData::main->Reset();
    MapData::main->MapToolReset();
    Reset();
}

void MapToolManager::ResetCurrentBoardData() {
    modeParamMenu->SetBringDownKeepShowObject(MapData::main->keepShowBringDownObjectCount);
    mainMenuDrop->Refresh();
    mainMenuMode->ModeBringDownRefresh();
    RenumberGenerators();
    // A level comes in showing nothing on its absent cells but their figures.
    for (MapToolSlot& slot : SlotsInfo) slot.SetNull(slot.IsNull());
    RedrawCells();
    RedrawSections();
    for (Toggle* layer : ObjGroupLayerMenu->GetAllInChildren<Toggle>()) layer->SetIsOn(true);
    CheckCollectCount(false);
}

void MapToolManager::RedrawCells() {
    for (MapToolSlot& slot : SlotsInfo) slot.Redraw();
}

void MapToolManager::CheckCollectCount(bool successPopup) {
    for (int index = 0; const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
        const auto [kind, count] = CountOnBoard(EditedBoard(), goal.GetCollectBlockType());
        // A count of 0 is passed over, as it may mean a kind that cannot be counted yet. A goal of
        // 20 with 18 pieces on the board warns and ends the check, so OK is told only after a full
        // pass.
        if (count > 0 && count != goal.count) {
            const std::string message = fmt::format("{0}/{1} mismatch - {2} in board.", kind, index, count);
            return Tell(PopupType::PopupCommonAlarm, "FixME", message);
        }
        ++index;
    }
    if (successPopup) Tell(PopupType::PopupCommonInfo, "OK", "OK");
}

void MapToolManager::EndTestGamePlay() {
    // The exchange empties the copy as it is put back, so a second call changes nothing.
    if (levelBeforeTestPlay_) *MapData::main = *std::exchange(levelBeforeTestPlay_, std::nullopt);
}

void MapToolManager::WaitLoadData(const Action& onFailure) {
    FetchLevelList({this, &MapToolManager::ShowLevelList}, onFailure);
}

void MapToolManager::FetchLevelList(const Action& onSuccess, const Action& onFailure) {
    UIManager::Instance().ShowLoading();
    LevelStore::Load({this, [=, this](const std::string& error) {
                          if (error.empty()) return onSuccess();
                          onFailure();
                          // Comes after onFailure, so that this message is the one left in the
                          // log.
                          ReportFailure("The level list could not be loaded", error);
                      }});
}

void MapToolManager::ShowLevelList() {
    UIManager::Instance().HideLoading();
    topMenu->ResetEpisodeList(*MapData::MaxEpisode);
    // Index 5 with 5 episodes is already past the end.
    if (CurrentSelectEpisodeIndex >= *MapData::MaxEpisode) {
        Tell(PopupType::PopupCommonInfo, "Error", "해당 에피소드가 없어 1 에피소드로 이동합니다.");
        CurrentSelectEpisodeIndex = CurrentSelectLevelIndex = 0;
    }
    topMenu->Select(CurrentSelectEpisodeIndex, CurrentSelectLevelIndex);
}

void MapToolManager::ReportFailure(std::string_view what, std::string_view why) {
    const std::string message = fmt::format("{}: {}", what, why);
    UIManager::Instance().HideLoading();
    SetMessageLog(message);
    Tell(PopupType::PopupCommonAlarm, "Error", message);
}

void MapToolManager::SetMessageLog(std::string text) {
    TextMessageLog->text = std::move(text);
    TextMessageLog->color = Color::White();
    tweenMessageTime = kMessageSeconds;
}

void MapToolManager::Update() {
    if (!Input::Held(MouseButton::Left) && !Input::Held(MouseButton::Right) && !Input::Held(MouseButton::Middle)) {
        // Forgetting the cell lets the next press paint the same one again.
        prevInputDownSlot = nullptr;
    }
    if (tweenMessageTime < 0) return;
    tweenMessageTime -= Time::Delta();
    // The alpha is the share of time left: 1 second into the 4 it is 3 / 4 = 0.75. The frame that
    // takes the time below 0 still gets here and clamps the alpha to 0.
    TextMessageLog->color.a = Clamp01(tweenMessageTime / kMessageSeconds);
}

}  // namespace hm
