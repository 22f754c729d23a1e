/*
 * Runs the editor's side panel, starts the first load of level data, and copies one level's map
 * into another. Copying keeps a level number; pasting looks that number up in
 * MapData::dicServerGameData and loads the result through the top menu. The top menu's lists must
 * therefore be set before Start reads them.
 */
#include "editor/menus/MapToolOptionMenu.h"

#include <fmt/core.h>

#include "analytics/services/BuildNumber.h"
#include "economy/profile/PlayerDataManager.h"
#include "editor/MapToolManager.h"
#include "editor/menus/MapToolTopMenu.h"
#include "platform/animation/Tween.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/Toggle.h"

namespace hm {
namespace {

constexpr float kSlideSeconds = 0.5f;

// A window that was fitted to the display may be a pixel off its shape.
bool IsFourByThree() { return std::abs(Screen::Height() / Screen::Width() - 0.75f) < 0.005f; }

}  // namespace

void MapToolOptionMenu::Start() {
    ViewPanel->transform().SetLocalPosition(Vec2(kHiddenX, 0));
    // A display of 1024 by 768 gives 0.75 and starts with the toggle off; one of 1920 by 1080
    // gives 0.5625 and starts with it on, unless the player data says iPad.
    ToggleShowButton->SetIsOn(!IsFourByThree() && !PlayerDataManager::Instance().IsIPad);
    TextBuildNumber->text = BuildNumber::GetSVNRevision();

    MapToolManager& manager = MapToolManager::Instance();
    manager.CurrentSelectEpisodeIndex = manager.topMenu->DropDownEpisode->Value();
    manager.CurrentSelectLevelIndex = manager.topMenu->DropDownLevel->Value();
    // The indexes and the zeroed episode count are in place before loading begins.
    MapData::MaxEpisode = 0;
    manager.WaitLoadData();
}

void MapToolOptionMenu::OnPressShowButton(bool changed) {
    // Ends a slide still under way, so that quick toggling does not leave two tweens moving the
    // same x.
    Tweens::Kill(*ViewPanel);
    Tweens::LocalMoveX(*ViewPanel, changed ? kShownX : kHiddenX, kSlideSeconds).SetEase(Ease::OutCubic);
}

void MapToolOptionMenu::OnPressLevelCopy() {
    clipBoardCopyLevel = MapData::main->gid;
    MapToolManager::Instance().SetMessageLog(fmt::format("{0} 레벨을 클립보드에 복사하였습니다.", clipBoardCopyLevel));
}

void MapToolOptionMenu::OnPressLevelPaste() {
    MapToolManager& manager = MapToolManager::Instance();
    auto& list = *MapData::dicServerGameData;
    // Level numbers start at 1, so 0 means that nothing was copied yet.
    if (clipBoardCopyLevel == 0) return manager.SetMessageLog("Copy a level before you paste.");
    if (!list.contains(clipBoardCopyLevel)) {
        return manager.SetMessageLog(
            fmt::format("Level {} is not stored, so it cannot be pasted.", clipBoardCopyLevel));
    }

    // The paste works through the target's record, so a level that has none borrows one meanwhile.
    const int gid = MapData::main->gid;
    // An existing record is left untouched, and the flag is true just when this call inserted one.
    const bool borrowed = list.try_emplace(gid, *MapData::main).second;
    try {
        // ChangeLevel replaces *MapData::main, which is why its number was read beforehand.
        MapData::CopyAndPasteGameData(gid, clipBoardCopyLevel, [&](int level) { manager.topMenu->ChangeLevel(level); });
        manager.SetMessageLog(fmt::format("{0} 레벨의 맵을 현재 맵에 복사하였습니다.", clipBoardCopyLevel));
    } catch (const LevelRecordError& error) {
        manager.ReportFailure("The copied level cannot be read", error.what());
    }
    // Comes after the catch, so the borrowed record also goes when the copied level could not be
    // read. A record that was there before stays.
    if (borrowed) list.erase(gid);
}

}  // namespace hm
