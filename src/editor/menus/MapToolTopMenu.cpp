/*
 * Binds the top bar to the edited level: two lists choose which level is loaded into
 * MapData::main, and the other controls show and change its header. A level number follows from
 * the episode index and the level index, so the episode list has to be set before the level list
 * is built. Loading goes through ChangeLevel, which replaces the level and then tells the manager.
 * Header handlers write straight into MapData::main.
 */
#include "editor/menus/MapToolTopMenu.h"

#include <fmt/core.h>

#include "editor/MapToolManager.h"
#include "platform/data/Strings.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/InputField.h"

namespace hm {
namespace {

constexpr int kLevelsPerEpisode = MapData::LEVEL_NORMAL_COUNT_PER_EPISODE;

// A list whose entries stand for consecutive numbers.
struct NumberList {
    // Both ends belong to the list.
    int first, last;
    std::string (*label)(int number);

    int Count() const { return last - first + 1; }
    // The index behind the last listed number is the extra entry added by Show, so the caller
    // passes the number that entry stands for.
    int NumberAt(int index, int unlisted) const { return index < Count() ? first + index : unlisted; }

    // With the range 1 to 50, the number 20 is selected at index 19. The number 60 gets a 51st
    // entry at index 50, and NumberAt(50, 60) gives 60 back. A level with an unusual value thus
    // keeps it when it is shown.
    void Show(Dropdown& list, int number) const {
        const bool isListed = number >= first && number <= last;
        std::vector<DropdownOption> options;
        for (int listed = first; listed <= last; ++listed) options.push_back({label(listed)});
        if (!isListed) options.push_back({label(number)});
        list.SetOptions(std::move(options));
        list.SetValueWithoutNotify(isListed ? number - first : Count());
    }
};

std::string ModeLabel(int mode) {
    switch (GoalTarget(mode)) {
        case GoalTarget::NotAssign: return "NotAssign";
        case GoalTarget::Score: return "Score";
        case GoalTarget::BringDown: return "BringDown";
        case GoalTarget::RescueGingerMan: return "RescueGingerMan";
        case GoalTarget::Jelly: return "Jelly";
        // A mode without a name here is shown by its number.
        default: return std::to_string(mode);
    }
}

std::string LevelLabel(int level) {
    // The " X" marks a level whose goal target is not assigned.
    return fmt::format("LEVEL {}{}", level, MapData::GetGoalTarget(level) == GoalTarget::NotAssign ? " X" : "");
}

// Relies on the modes from NotAssign to Jelly having consecutive values, since an index is turned
// into a mode by addition.
constexpr NumberList kModes{int(GoalTarget::NotAssign), int(GoalTarget::Jelly), ModeLabel};
constexpr NumberList kMoveCounts{1, 50, [](int moves) { return std::to_string(moves) + " MOVE"; }};
constexpr NumberList kLevelsBeforeLoading{1, 50, LevelLabel};

}  // namespace

void MapToolTopMenu::Awake() {
    dicModeSubMenu[GoalTarget::BringDown] = ModeSubMenuBringDown;
    // Gives the level list entries until ResetLevelList fills it for an episode.
    kLevelsBeforeLoading.Show(*DropDownLevel, 1);
}

void MapToolTopMenu::ResetEpisodeList(int maxSize) {
    std::vector<DropdownOption> options;
    for (int episode = 1; episode <= maxSize; ++episode) {
        const int last = episode * kLevelsPerEpisode;
        // With n levels to an episode, episode 2 is labelled n + 1 to 2n.
        options.push_back({fmt::format("{0} ({1}~{2})", episode, last - kLevelsPerEpisode + 1, last)});
    }
    DropDownEpisode->SetOptions(std::move(options));
    // Has to follow SetOptions, as the first level is worked out from the episode list's value.
    ResetLevelList(FirstLevelOfEpisode());
}

// Builds the labels anew, so it also brings the " X" marks up to date after a level was stored.
void MapToolTopMenu::ResetLevelList(int startLevel) {
    std::vector<DropdownOption> options;
    for (int i = 0; i < kLevelsPerEpisode; ++i) options.push_back({LevelLabel(startLevel + i)});
    DropDownLevel->SetOptions(std::move(options));
    RefreshSaveAndPlayButtonInteractive();
}

void MapToolTopMenu::Select(int episodeIndex, int levelIndex) {
    // Both lists are set without notifying, so the level is loaded once, by the call at the end,
    // and not for a half-made choice.
    DropDownEpisode->SetValueWithoutNotify(episodeIndex);
    ResetLevelList(FirstLevelOfEpisode());
    DropDownLevel->SetValueWithoutNotify(levelIndex);
    // Reads the index back from the list, so the level loaded is the one the list shows.
    OnSelectDropDownLevel(DropDownLevel->Value());
}

// Episode indexes count from 0 and levels from 1, so index 0 gives level 1.
int MapToolTopMenu::FirstLevelOfEpisode() const { return DropDownEpisode->Value() * kLevelsPerEpisode + 1; }

// Uses the notifying setter, unlike Select, so that listeners of the list learn of the step.
void MapToolTopMenu::OnPressButtonPrevLevel() { DropDownLevel->SetValue(DropDownLevel->Value() - 1); }
void MapToolTopMenu::OnPressButtonNextLevel() { DropDownLevel->SetValue(DropDownLevel->Value() + 1); }

void MapToolTopMenu::ChangeLevel(int gid) {
    MapToolManager& manager = MapToolManager::Instance();
    try {
        *MapData::main = MapData(gid);
    } catch (const LevelRecordError& error) {
        *MapData::main = MapData();
        manager.ReportFailure("The stored level cannot be read, so a blank one is shown", error.what());
    }
    // Needed on both paths: a blank level must carry the number it was opened under.
    MapData::main->gid = gid;
    manager.ChangeLevel();
}

void MapToolTopMenu::Reset() {
    const MapData& level = *MapData::main;
    // The number is remembered along with showing it, because NumberAt needs it if the extra entry
    // is chosen later.
    kModes.Show(*DropDownGameMode, unlistedMode_ = int(level.target));
    kMoveCounts.Show(*DropDownMoveCount, unlistedMoveCount_ = level.moveCount);
    for (std::size_t i = 0; i < InputTextScore.size(); ++i) {
        InputTextScore[i]->SetTextWithoutNotify(std::to_string(level.scorePoint[i]));
    }
    ShowModeSubMenu();
    RefreshSaveAndPlayButtonInteractive();
}

void MapToolTopMenu::RefreshCollect() {
    for (std::size_t i = 0; i < ObjCollectInfos.size(); ++i) {
        const MapDataCollectBlock& goal = MapData::main->collectBlocks[i];
        const BlockSprite* picture = MapToolManager::Instance().GetBlockSprite(goal.blockType);
        // A goal with a count but no picture is hidden too.
        ObjCollectInfos[i]->SetActive(goal.count != 0 && picture);
        ShowSprite(*ImageCollectBlock[i], picture);
        TextCollectCount[i]->text = std::to_string(goal.count);
    }
}

// A level without a mode can be neither saved nor played, so this runs after each change of the
// mode here.
void MapToolTopMenu::RefreshSaveAndPlayButtonInteractive() {
    const bool hasMode = MapData::main->target != GoalTarget::NotAssign;
    ButtonSaveMobile->SetInteractable(hasMode);
    ButtonPlay->SetInteractable(hasMode);
}

void MapToolTopMenu::OnSelectDropDownGameMode(int index) {
    MapData::main->target = GoalTarget(kModes.NumberAt(index, unlistedMode_));
    ShowModeSubMenu();
    RefreshSaveAndPlayButtonInteractive();
}

void MapToolTopMenu::ShowModeSubMenu() {
    // A mode without an entry in the map hides the panels of the others.
    for (const auto& [mode, panel] : dicModeSubMenu) panel->SetActive(mode == MapData::main->target);
}

void MapToolTopMenu::OnSelectDropDownMoveCount(int index) {
    // The original count moves along with the current one, so the two agree after an edit.
    MapData::main->moveCount = MapData::main->orgMoveCount = kMoveCounts.NumberAt(index, unlistedMoveCount_);
}

void MapToolTopMenu::OnValueChangedInputScore(int index) {
    const std::string& text = InputTextScore.at(std::size_t(index))->GetText();
    // An emptied field keeps the old score, so clearing it before typing writes no 0. Other
    // unreadable text does give 0.
    if (!text.empty()) MapData::main->scorePoint[std::size_t(index)] = Strings::ToInt(text).value_or(0);
}

}  // namespace hm
