/*
 * Stores the edited level, starts a test play, and uploads a new episode of placeholders. Storing
 * is asynchronous: the answer arrives in a callback whose error text is empty on success. A new
 * episode is a chain of such calls, in which each success starts the next upload. Because the
 * level list is fetched again for it, the edited level is copied beforehand and put back at the
 * end, whether the chain succeeds or fails.
 */
#include <fmt/format.h>

#include "editor/LevelChecks.h"
#include "editor/LevelStore.h"
#include "editor/MapToolManager.h"
#include "editor/menus/MapToolTopMenu.h"
#include "frame/SceneControlManager.h"
#include "frame/sound/SoundSFX.h"
#include "platform/widgets/controls/Dropdown.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

void Ask(std::string_view title, std::string_view question, Action onYes) {
    PopupManager::Instance().OpenCommonPopup(PopupType::PopupCommonYesNo, title, question,
                                             {.enableBackCloseButton = true, .actionEvent = std::move(onYes)});
}

std::string SavedMessage(const MapData& level) {
    // Names the parts of the level that its record cannot hold, so the user learns what a reload
    // would lose.
    const auto lost = PartsWithoutRecord(level);
    if (lost.empty()) return fmt::format("Level {} saved.", level.gid);
    return fmt::format("Level {} saved. The record does not carry {}.", level.gid, fmt::join(lost, ", "));
}

}  // namespace

void MapToolTopMenu::OnPressButtonSaveMobile() { Ask("Save", "Save ?", {this, &MapToolTopMenu::OnPopupSaveYes}); }

void MapToolTopMenu::OnPressButtonSave() {
    // The message is built before sending, so it describes the level as it was sent, even if it is
    // edited before the answer.
    const auto onAnswer = [this, message = SavedMessage(*MapData::main)](const std::string& error) {
        MapToolManager& manager = MapToolManager::Instance();
        if (!error.empty()) return manager.ReportFailure("The level was not saved", error);
        UIManager::Instance().HideLoading();
        // The stored level may have gained or lost its mode, which changes its label.
        ResetLevelList(FirstLevelOfEpisode());
        manager.SetMessageLog(message);
    };
    // Shown before the call, so that even an immediate answer finds it there to hide.
    UIManager::Instance().ShowLoading();
    LevelStore::Store(PacketGameLevelData(*MapData::main), {this, onAnswer});
}

void MapToolTopMenu::OnPressButtonGamePlay() {
    SoundSFX::Play(SFXIndex::ButtonClick);
    // The test play is set up before the scene that uses it is loaded.
    MapToolManager::Instance().InitTestGamePlay();
    SceneControlManager::Instance().LoadScene(SceneType::Game);
}

void MapToolTopMenu::OnPressButtonNewEpisode() {
    Ask("Really?", "Makes 45Level. Proces ?", {this, &MapToolTopMenu::OnPressNewEpisodeYes});
}

void MapToolTopMenu::OnPressNewEpisodeYes() {
    MapToolManager& manager = MapToolManager::Instance();
    newEpisodeSubLevelIndex = 0;
    // The copy has to be taken before the reset and the fetch, as RestoreEdits puts it back from
    // here.
    levelBeforeNewEpisode_ = *MapData::main;
    manager.CurrentSelectEpisodeIndex = DropDownEpisode->Value();
    manager.CurrentSelectLevelIndex = DropDownLevel->Value();
    manager.MapDataReset();
    // The upload waits for the fetched list, from which it takes the last episode and the levels
    // already stored.
    manager.FetchLevelList({this, &MapToolTopMenu::SendNewEpisode}, {this, &MapToolTopMenu::RestoreEdits});
}

// Uploads one placeholder per call. With 3 episodes of n levels, the first number is 3n + 1, and
// numbers already stored are skipped. That number is worked out again each time, so MaxEpisode
// must not change until the chain ends.
void MapToolTopMenu::SendNewEpisode() {
    const int first = *MapData::MaxEpisode * MapData::LEVEL_NORMAL_COUNT_PER_EPISODE + 1;
    while (MapData::dicServerGameData->contains(first + newEpisodeSubLevelIndex)) ++newEpisodeSubLevelIndex;
    if (newEpisodeSubLevelIndex >= MapData::LEVEL_NORMAL_COUNT_PER_EPISODE) {
        MapToolManager::Instance().SetMessageLog(fmt::format("Episode {} added.", *MapData::MaxEpisode + 1));
        // The edits return after the reload, so loading cannot replace them afterwards.
        return MapToolManager::Instance().WaitLoadData({this, &MapToolTopMenu::RestoreEdits});
    }

    const int gid = first + newEpisodeSubLevelIndex;
    const auto onAnswer = [this, gid](const std::string& error) {
        if (error.empty()) {
            // Moves on by itself, without relying on the upload to appear in dicServerGameData.
            ++newEpisodeSubLevelIndex;
            return SendNewEpisode();
        }
        // Restoring closes all popups, so the failure is reported after it.
        RestoreEdits();
        MapToolManager::Instance().ReportFailure(fmt::format("Level {} was not uploaded", gid), error);
    };
    LevelStore::StorePlaceholder(gid, {this, onAnswer});
}

// The goal check's warning is of the same kind as the report of the failure, which must not stay behind it.
void MapToolTopMenu::RestoreEdits() {
    *MapData::main = levelBeforeNewEpisode_;
    MapToolManager::Instance().Reset();
    PopupManager::Instance().CloseAllPopup();
}

}  // namespace hm
