/*
 * Tests the editor's levels, storage, menus and test play, and then the developer scenes. Most
 * tests build an Editor on the shipped levels or on a fake server's list, change the level through
 * its widgets, and compare the live map, read back as a record, with what was expected. Storage
 * tests also swap the server's answers between steps and look at the requests that were sent.
 * Tests of a failing first load or of another scene start a bare TestApp instead, because Editor
 * always loads the editor's scene with a list to read.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/editor/EditorContent.h"
#include "editor/Editor.h"
#include "editor/developer/SceneLevelTestToolStart.h"
#include "editor/menus/GeneratorMenus.h"
#include "editor/menus/MapToolTopMenu.h"
#include "editor/menus/WeightMenus.h"
#include "frame/SceneControlManager.h"
#include "platform/scene/Log.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Dropdown.h"
#include "play/GameMain.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

using testing::HasSubstr;
using Levels = Editor::Levels;

// An empty name after the slash, as in "map/", addresses the whole list; "map/11" addresses a
// single entry.
std::string Address(const std::string& path) { return Editor::kServer + path + ".json"; }
// Builds a new record from the live map at each call, so one kept from earlier does not follow
// later edits.
PacketGameLevelData Edited() { return PacketGameLevelData(*MapData::main); }

TEST(EditorLevels, OpeningAndSavingAShippedLevelGivesAnEqualLevel) {
    Editor editor;
    // A copy, since the save at the end writes into the dictionary it is compared with.
    const auto shipped = *MapData::dicServerGameData;
    ASSERT_FALSE(shipped.empty());
    for (const auto& [gid, record] : shipped) {
        Editor::Manager().topMenu->ChangeLevel(gid);
        PopupManager::Instance().CloseAllPopup();  // the goal check may have a remark
        // The stored record also passes through MapData here, so both sides are written by the
        // same code and differences of form alone do not count.
        EXPECT_EQ(Edited(), PacketGameLevelData(MapData(record))) << "level " << gid;
        editor.app.Step();
    }
    // The loop ends on the highest number, so this saves the last level, and the next check
    // compares it with the shipped record itself.
    editor.Confirm("Save");
    EXPECT_EQ(MapData::dicServerGameData->rbegin()->second, shipped.rbegin()->second);
}

TEST(EditorLevels, TheListsNameEpisodesAndPlaceholdersAndShowAnyHeaderUnchanged) {
    // An episode has 45 levels, so 46 is the first of the second episode, 47 and 48 follow it.
    Levels levels{Editor::Record(1), Editor::Record(46), Editor::Record(47), Editor::Record(48, "O2")};
    levels[1].move_count = 99;
    levels[1].game_mode = 12;
    levels[2].game_mode = -1;
    Editor editor(levels);

    Choose(editor.app, "Episode", 1);
    EXPECT_EQ(Editor::TextOf("Episode"), "2 (46~90)");
    EXPECT_EQ(Editor::TextOf("Moves"), "99 MOVE");
    // Level 46 opens its episode and Previous does not leave it: the record is still that of 46,
    // and Next then leads to 47.
    editor.Press("Previous");
    EXPECT_EQ(Edited(), levels[1]);

    editor.Press("Next");
    // A game mode of -1 marks a placeholder. It gets an X after its name and cannot be saved until
    // it has been filled in below.
    EXPECT_EQ(Editor::TextOf("Level"), "LEVEL 47 X");
    EXPECT_FALSE(FindWidget("Save")->Get<Button>()->Interactable());
    Choose(editor.app, "Game mode", 2);
    // List entries count from 0 while moves count from 1, so entry 6 means 7 moves.
    Choose(editor.app, "Moves", 6);
    TypeInto(editor.app, "KeepShow", "5");
    TypeInto(editor.app, "Star 2", "4200");
    // Emptying the field must not store a zero: the third score reads 5000 below.
    TypeInto(editor.app, "Star 3", "");
    EXPECT_TRUE(FindWidget("Save")->Get<Button>()->Interactable());
    EXPECT_EQ(Edited().map_mode, "KeepShow:5,Prob:33/33/34");
    EXPECT_EQ(Edited().move_count, 7);
    EXPECT_EQ(MapData::main->scorePoint, (std::array{1000, 4200, 5000}));

    // The board "O2" of level 48 cannot be read. The editor says so but still moves on to that
    // number.
    editor.Press("Next");
    EXPECT_THAT(Editor::PopupMessage(), HasSubstr("cannot be read"));
    EXPECT_EQ(MapData::main->gid, 48);
}

TEST(EditorStore, ALevelWithoutARecordIsSavedUnderItsOwnNumberAndAFailureKeepsTheEdits) {
    Editor editor(Levels{Editor::Record(1)});
    HeadlessNetwork& network = editor.app.device.network;
    // Entry 11 is level 12, which the server's list does not hold. Its address ends in 11, because
    // stored entries count from 0 as well.
    Choose(editor.app, "Level", 11);
    editor.Press("J 0x0 @Direction GateExit 0x1");

    network.Answer(Address("map/11"), "{}", 401);
    editor.Confirm("Save");
    EXPECT_EQ(Editor::PopupMessage(), "The level was not saved: status 401");
    // A refused save must leave the local dictionary without the level too, or the editor would
    // take it for stored.
    EXPECT_FALSE(MapData::dicServerGameData->contains(12));
    editor.Press("OK");
    editor.Settle();

    // The same edits are saved again, now with a server that accepts them, which shows that the
    // failure lost nothing.
    network.Answer(Address("map/11"), "{}");
    editor.Confirm("Save");
    EXPECT_EQ(network.RequestLines().back(), "PUT " + Address("map/11"));
    EXPECT_EQ(network.requests.back().body, WriteLevelRecord(MapData::dicServerGameData->at(12)));
    EXPECT_THAT(network.requests.back().body, HasSubstr("\"R:J,R,"));
    // The gate painted above has no place in the record, so the message warns that it will be
    // missing after a reload.
    EXPECT_EQ(Editor::MessageLine(), "Level 12 saved. The record does not carry gates.");
}

TEST(EditorStore, ANewEpisodeFollowsTheLastStoredOne) {
    Editor editor;
    const auto before = *MapData::dicServerGameData;
    // With two stored episodes this is 2 * 45 + 1 = 91, and the new levels run to 91 + 44 = 135.
    // It is worked out before the new episode is added.
    const int first = *MapData::MaxEpisode * 45 + 1;
    editor.ShowOptions();
    editor.Confirm("NewEpisode");

    auto& after = *MapData::dicServerGameData;
    EXPECT_EQ(after.size(), before.size() + 45);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
    EXPECT_EQ(MapData::GetGoalTarget(first), GoalTarget::NotAssign);
    EXPECT_EQ(after.rbegin()->first, first + 44);
    // The division drops the remainder: 91 / 45 + 1 gives 3 episodes.
    EXPECT_EQ(int(FindWidget("Episode")->Get<Dropdown>()->Options().size()), first / 45 + 1);
}

TEST(EditorStore, AFailedLoadOrUploadSaysSoAndKeepsTheEdits) {
    Editor editor(Levels{Editor::Record(1)});
    editor.Press("J 0x0");
    editor.ShowOptions();
    // The first answer is no level list at all. The second has gained level 50, which belongs to
    // episode 2 (46 to 90), so the new episode must start at 91 and not at 46.
    const std::pair<std::string, std::string> cases[] = {
        {"<html>", "The level list could not be loaded"},
        {WriteLevelList({Editor::Record(1), Editor::Record(50)}), "Level 91 was not uploaded"},  // stored by another
    };
    for (const auto& [answer, message] : cases) {
        editor.app.device.network.Answer(Address("map/"), answer);
        editor.Confirm("NewEpisode");
        EXPECT_THAT(Editor::PopupMessage(), HasSubstr(message));
        EXPECT_EQ(Editor::Pictures(0, 0), "J");
        editor.Press("OK");
        editor.Settle();
    }
}

TEST(EditorStore, NothingIsSavedOverAListThatCouldNotBeLoaded) {
    // No answer is set for the list, so the first load fails.
    TestApp app([](HeadlessDevice& device) { device.storage.settings["FirebaseDatabaseURL"] = Editor::kServer; });
    RegisterEditorContent();
    Scenes::Load(kEditorScene);
    app.Run(2);
    EXPECT_FALSE(FindWidget("LoadingVeil"));
    EXPECT_THAT(Editor::PopupMessage(), HasSubstr("could not be loaded"));
    // Calls the handler directly, because the popup about the failed load is still open. The lone
    // GET below proves that no PUT followed.
    Editor::Manager().topMenu->OnPressButtonSave();
    app.Run(1);
    EXPECT_THAT(app.device.network.RequestLines(), testing::ElementsAre("GET " + Address("map/")));
}

TEST(EditorOptions, PasteTakesAStoredLevelUnderTheEditedOnesNumber) {
    Editor editor(Levels{Editor::Record(1, "N4:J")});
    editor.ShowOptions();
    editor.Press("Paste");
    EXPECT_EQ(Editor::MessageLine(), "Copy a level before you paste.");
    // Copies level 2, which has no record, and returns to level 1 to paste it.
    editor.Press("Next Copy Previous Paste");
    EXPECT_EQ(Editor::MessageLine(), "Level 2 is not stored, so it cannot be pasted.");

    // Level 1 goes into level 2. The paste changes only the live map: the number stays 2 and the
    // dictionary gains no entry before a save.
    editor.Press("Copy Next Paste AllBackTile");
    EXPECT_EQ(Editor::Pictures(0, 0), "J B2 N4");
    EXPECT_EQ(MapData::main->gid, 2);
    EXPECT_FALSE(MapData::dicServerGameData->contains(2));
}

TEST(EditorMenus, ColourWeightsIgnoreWhatIsNoNumberAndGeneratorWeightsTakeItAsZero) {
    Editor editor(Levels{Editor::Record(1)});
    const WeightMenu& drop = *Editor::Manager().mainMenuDrop;
    // The first weight rises to 26 and the last cannot fall below 0, so the sum is 26 + 25 + 25 +
    // 25 = 101, shown in red because it is not 100.
    editor.Press("@Drop 0R 5L");
    EXPECT_EQ(drop.TextTotalProb->text, "101%");
    EXPECT_EQ(drop.TextTotalProb->color, kEditorRed);
    // The graph shows whole percents, cut off: 26 of 101 is 25.7 percent, so 0.25. Once the sum is
    // 100 again it shows 0.26.
    EXPECT_EQ(drop.ImageGraphs[0]->fillAmount, 0.25f);
    TypeInto(editor.app, "Value 1", "24");
    // A lone minus sign is no number, so this weight stays at 25.
    TypeInto(editor.app, "Value 2", "-");
    EXPECT_EQ(Edited().drop_block_prob, "26,24,25,25,0,0");
    EXPECT_EQ(drop.ImageGraphs[0]->fillAmount, 0.26f);

    editor.Press("@Direction GS 8x4");
    const Text& total =
        *FindWidget("GeneratorSpecialMenu/Rows")->Child(0).Get<GeneratorSpecialDropList>()->TextTotalProb;
    const auto type = [&](std::string_view code, std::string_view typed) {
        TypeInto(editor.app, fmt::format("Items/{}/Weight", code), typed);
    };
    type("N1", "70");
    type("N0R", "30");
    EXPECT_EQ(total.text, "100");
    EXPECT_EQ(total.color, Color::White());
    // Here a negative number and a lone minus sign both become 0. Only N0R keeps a weight, and
    // entries of 0 are left out of the record.
    type("N2H", "-5");
    type("N1", "-");
    // The cell is written column first here, so the widget "8x4" appears as 48.
    EXPECT_EQ(Edited().drop, "GS|48=N0R-30");
    EXPECT_EQ(Editor::TextOf("Items/N1") + " " + Editor::TextOf("Items/N2H"), "0 0");
    EXPECT_EQ(total.text, "30");
    EXPECT_EQ(total.color, kEditorRed);
}

TEST(EditorMenus, GoalsAreChosenCountedAndCheckedAgainstTheBoard) {
    Levels levels{Editor::Record(1, "R:J,R:J,0"), Editor::Record(2, "O2.1,O2.3")};
    levels[1].collect_data = "N1:5,O2:3";
    Editor editor(levels);
    editor.Press("@Collect 0R Goal_0 GoalCodes/J Count_0 Goal_1 GoalCodes/N2 1L 1R 1R Count_1");
    TypeInto(editor.app, "Value 1", "");
    // No code was chosen for the third goal, so its 9 does not reach the record. The emptied
    // second value stays at 2.
    TypeInto(editor.app, "Value 2", "9");
    EXPECT_EQ(Edited().collect_data, "J:78,N2:2");
    // The second goal is still the selected one, and X takes it out of the record.
    editor.Press("GoalCodes/X");
    EXPECT_EQ(Edited().collect_data, "J:78");

    // Level 2 asks for three O2, but its board holds two.
    editor.Press("Next");
    EXPECT_EQ(Editor::PopupMessage(), "Crunky/1 mismatch - 2 in board.");
}

TEST(EditorMenus, APopupDimsTheDeskWithItsBlockerAlone) {
    Editor editor(Levels{Editor::Record(1)});
    editor.Press("Save");
    editor.Settle();
    ASSERT_EQ(Editor::PopupMessage(), "Save ?");
    const GameObject& popup = PopupManager::Instance().CurrentPopup->gameObject();
    for (const Graphic* graphic : SceneRoot().GetAllInChildren<Graphic>()) {
        const GameObject& object = graphic->gameObject();
        // What belongs to the popup or the editor is passed over, so any other graphic found must
        // be the blocker.
        if (object.IsWithin(popup) || object.IsWithin(Editor::Manager().gameObject())) continue;
        EXPECT_EQ(&object, PopupManager::Instance().ObjBackBlocking.get()) << object.name;
    }
}

TEST(EditorTestPlay, TheLevelComesBackExactlyAsItWas) {
    Editor editor(Levels{Editor::Record(1)});
    editor.Press("Next @Direction GS 8x0 Safe 4x4 @Block N2H 4x4 @Collect Goal_0 GoalCodes/RB RB24 7x6 Count_0");
    editor.Press("Goal_1 GoalCodes/N6 1R");
    TypeInto(editor.app, "Star 1", "10");
    editor.Press("@Slot SLOT 4x6 Moving MovingPoints/Point_4,4");
    const PacketGameLevelData before = Edited();

    editor.Press("Play");
    // Waits until play has really changed the shared map, here by moving the slot away from (4,
    // 4). Without that, an unchanged record would prove nothing.
    ASSERT_TRUE(editor.app.RunUntil([] { return !MapData::main->listBoardData.slots(4, 4); }));
    editor.app.Run(3);
    editor.Press("Settings");
    editor.Settle();
    editor.Press("Quit");
    // Both conditions are needed, since the button may be there before the scene change is over.
    ASSERT_TRUE(
        editor.app.RunUntil([] { return FindWidget("Play") && !SceneControlManager::Instance().IsLoadingScene; }));

    EXPECT_FALSE(GameMain::main);
    EXPECT_EQ(Edited(), before);
    EXPECT_FALSE(MapData::main->listBoardData.listMovingSlot.at(0).isMoveReverse);
    // Painting must still work on the restored map.
    editor.Press("J 0x0");
    EXPECT_EQ(Editor::Code(0, 0), "R:J");
}

TEST(EditorTestPlay, ALevelThatNeverComesToRestCanBeLeft) {
    Editor editor(Levels{Editor::Record(1)});
    Editor::Manager().MapDataReset();
    // With all weight on one colour every refill matches again, so the board never rests and its
    // first setting is still going on after six seconds.
    MapData::main->listBoardData.dropBlockProb = {100, 0, 0, 0, 0, 0};
    editor.Press("Moving MovingPoints/Point_0,0 Play");
    editor.app.Run(6);
    ASSERT_TRUE(GameMain::main->isFirstBoardSetting);
    editor.Press("Settings");
    editor.Settle();
    editor.Press("Quit");
    EXPECT_TRUE(editor.app.RunUntil([] { return FindWidget("Play") != nullptr; }, 5));
}

TEST(EditorTestPlay, TheConsoleKeepsListening) {
    Editor editor(Levels{Editor::Record(1)});
    editor.Press("Play");
    editor.app.Run(2);
    // Logged while the console is closed. The message must be there when the key opens it.
    Log::Warning("Mind the gap");
    EXPECT_FALSE(FindWidget("DebugConsole/Log"));
    editor.app.device.TapKey(CharacterKey('`'));
    editor.app.Step(2);
    EXPECT_THAT(Editor::TextOf("DebugConsole/Log"), HasSubstr("[Warning] Mind the gap"));
}

TEST(DeveloperScenes, EachStartsAndAnswersItsKeys) {
    for (const std::string& name : EditorSceneNames()) {
        TestApp app;
        RegisterEditorContent();
        Scenes::Load(name);
        // Except for TestPerformance, passing means that the scene loads, takes these keys and
        // runs for half a second without an error.
        for (const char digit : std::string("54312")) app.device.TapKey(CharacterKey(digit));
        app.Run(0.5);
        if (name == "TestPerformance") {
            EXPECT_EQ(FindWidget("Card/Label")->Get<Text>()->font, Font::Heading);
        }
    }
}

TEST(DeveloperScenes, TheLauncherRefusesNonsenseAndLowersItsVeilAfterAFailedLoad) {
    TestApp app([](HeadlessDevice& device) { device.storage.settings["FirebaseDatabaseURL"] = Editor::kServer; });
    RegisterEditorContent();
    Scenes::Load("LevelTestTool");
    app.Run(1);
    TypeInto(app, "First level", "-");
    Click(app, "Start");
    // Input that is no number must be refused before anything is requested.
    EXPECT_TRUE(app.device.network.requests.empty());

    TypeInto(app, "First level", "3");
    // Holding the answer back keeps the load pending long enough to see the veil.
    app.device.network.holdAnswers = true;
    Click(app, "Start");
    app.Run(1);
    EXPECT_TRUE(FindWidget("LoadingVeil"));
    // No answer was prepared for the list, so the released load fails. The veil must come down all
    // the same, and the start level stays 3.
    app.device.network.holdAnswers = false;
    app.Run(1);
    EXPECT_FALSE(FindWidget("LoadingVeil"));
    EXPECT_EQ(*SceneLevelTestToolStart::TestStartLevel, 3);
}

}  // namespace
}  // namespace hm
