/*
 * Drives the in-game display and a few widgets directly and reads back their texts, colours,
 * sprites and positions. Most cases build a Level first, because the display is a shared instance
 * that works with the running game, then call its setters and let time pass until the tweens have
 * moved. The treasure row, the pages and the gradient need no level: they are put together by hand
 * from game objects under a plain TestApp. Since changes are animated, how long a case runs before
 * it looks is part of what it checks.
 */
#include <gmock/gmock.h>

#include "economy/profile/PlayerDataManager.h"
#include "platform/render/Screenshot.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "play/boosters/Booster.h"
#include "support/Level.h"
#include "support/Pointer.h"
#include "ui/hud/CPanelGameUI.h"
#include "ui/hud/InGameUICollectBlock.h"
#include "ui/hud/UIServer.h"
#include "ui/widgets/Gradient.h"

namespace hm {
namespace {

// One swap from a match: moving the N1 of column 3 to column 2 in the bottom row gives three in a
// row.
const Drawing kBoard{"N2 N3 N4 N5", "0", "N1 N1 N2 N1"};

CPanelGameUI& Display() { return CPanelGameUI::Instance(); }

TEST(Display, StarsFollowTheShownScoreWhichCountsOnFromWhereItIs) {
    Level level(kBoard);
    Display().Reset(0, 20, {1000, 2000, 3000}, {}, 7);
    Display().SetTargetScore(999);
    level.app.Run(0.15);
    // After 0.15 s the count is still on its way, so the value lies strictly between 0 and 999.
    const int midway = Display().currentScore();
    EXPECT_THAT(midway, testing::AllOf(testing::Gt(0), testing::Lt(999)));

    Display().SetTargetScore(2000);
    level.app.Step();
    // A new target in mid-count starts from the shown number. It neither jumps to 999 nor falls
    // back to 0.
    EXPECT_EQ(Display().currentScore(), midway);
    // The target already passes two star marks, but the shown score does not, so no star is given
    // yet.
    EXPECT_EQ(level.game().StarPoint, 0);
    level.app.Run(0.3);
    EXPECT_EQ(Display().varPortrait->TextScore->text, "2,000");
    // Reaching a mark exactly is enough: 2000 earns the second star.
    EXPECT_EQ(level.game().StarPoint, 2);
}

TEST(Display, MovesWarnFromFiveDownButNotInTheEndBonus) {
    Level level(kBoard);
    const Gradient& gradient = *Display().varPortrait->TextMoveCount->Get<Gradient>();
    // The display is shared by the calls, so their order matters: a colour set by one call is
    // still there for the next.
    const auto warnsAt = [&](int moves, bool inEndBonus) {
        level.game().isBonusTime = inEndBonus;
        Display().SetMoveCount(moves);
        return gradient.bottomColor == Display().redColor;
    };
    EXPECT_FALSE(warnsAt(6, false));
    EXPECT_FALSE(warnsAt(2, true));
    EXPECT_TRUE(warnsAt(5, false));
    // This follows the warning at 5. Going back up to 10 does not take the red away.
    EXPECT_TRUE(warnsAt(10, false));
}

TEST(Display, EachRealGoalHasACounterThatStopsAtZeroWithACheck) {
    Level level(kBoard);
    // Two counters come out of these four entries, those of N1 (red) and N3 (yellow). N2 has
    // nothing to collect and gets none.
    const std::array<MapDataCollectBlock, 4> goals{{{"N2", 0}, {"N1", 12}, {"", 5}, {"N3", 4}}};
    Display().Reset(0, 20, {1, 2, 3}, goals, 7);
    EXPECT_EQ(Display().varPortrait->ObjCollectParent->ChildCount(), 2);

    // A count below zero is shown as 0 and earns the check.
    Display().UpdateCollect(CollectBlockType::NormalRed, -1);
    Display().UpdateCollect(CollectBlockType::NormalYellow, 3);
    // Jelly is no goal here, so this update must pass without a counter to write to.
    Display().UpdateCollect(CollectBlockType::Jelly, 3);
    const InGameUICollectBlock& red = *Display().varPortrait->dicCollectObjs.Find(CollectBlockType::NormalRed)->second;
    const InGameUICollectBlock& yellow =
        *Display().varPortrait->dicCollectObjs.Find(CollectBlockType::NormalYellow)->second;
    EXPECT_EQ(red.TextTargetCount->text + yellow.TextTargetCount->text, "03");
    EXPECT_TRUE(red.ObjCheck->ActiveSelf() && !yellow.ObjCheck->ActiveSelf());
    EXPECT_EQ(red.ImageTarget->gameObject().ChildCount() + yellow.ImageTarget->gameObject().ChildCount(), 1)
        << "two pieces that land together share one flash";
}

TEST(Display, AimingLeavesOnlyThatBoostersButtonUsable) {
    Level level(kBoard);
    // One letter per booster button in display order, so "nyn" means that just the middle one can
    // be pressed.
    const auto usable = [] {
        std::string flags;
        for (const auto& booster : Display().varPortrait->boosterUI)
            flags += booster->Get<Button>()->Interactable() ? 'y' : 'n';
        return flags;
    };
    level.driver.PressBoosterButton(BoosterType::HVBomb);
    level.app.Run(0.5);
    EXPECT_EQ(usable(), "nyn");
    EXPECT_FALSE(FindWidget("Button_number"));
    // A second press on the same booster ends the aiming and brings the others back.
    level.driver.PressBoosterButton(BoosterType::HVBomb);
    level.app.Run(0.5);
    EXPECT_EQ(usable(), "yyy");
    EXPECT_TRUE(FindWidget("Button_number"));
}

TEST(Display, TheIntroEndsWithEverythingBackInPlace) {
    Level level(kBoard);
    const auto places = [] {
        std::vector<Vec2> all;
        for (const char* name : {"Moves", "Goals", "Score", "Level", "Boosters", "Settings"})
            all.push_back(ScreenCenter(RequireWidget(name)));
        return all;
    };
    const auto before = places();
    Display().ShowUITween();
    // One widget out of place is enough here, whereas the comparison after 3.5 s demands that the
    // six centres match exactly.
    EXPECT_NE(places(), before);
    level.app.Run(3.5);
    EXPECT_EQ(places(), before);
}

TEST(Display, AFrameOfPlayTakesFewDrawCalls) {
    Level level(kBoard, {.goals = "N1:30,N2:30,N3:30,N4:30"});
    level.driver.Drag({3, 0}, {2, 0});
    int most = 0;
    // The worst of 60 frames counts, so a short peak while the swap and its match play out is not
    // averaged away.
    for (int frame = 0; frame < 60; ++frame) {
        level.app.Step();
        most = std::max(most, CountDrawCalls());
    }
    // The figure goes into the GoogleTest report even on success, which shows a slow rise before
    // the limit is hit.
    RecordProperty("drawCalls", most);
    EXPECT_LE(most, 25);
}

TEST(Display, TreasuresLightUpWithinTheirGradeBestFirst) {
    TestApp app;
    GameObject& row = GameObject::Create();
    auto& counter = row.Add<InGameUICollectBlockTreasure>();
    counter.ObjBaseTreasure = row.AddChild("0").Add<Image>().gameObject();
    counter.SpriteTreasuresDisableByGrade = {"Coins1", "Coins2", "Coins3"};
    counter.SpriteTreasuresByGrade = {"Coin", "Star", "Gift"};
    // One, two and one treasures of the three grades give four pictures, shown from the highest
    // grade down.
    counter.SetData(1, 2, 1);
    // This lights one of the two middle pictures, the first, which turns from Coins2 to Star. The
    // next call lights nothing in the top grade, which stays at Coins3.
    counter.UpdateTargetCount(1, 2);
    counter.UpdateTargetCount(5, 3);

    std::vector<std::string> shown;
    for (const Image* picture : row.GetAllInChildren<Image>()) shown.push_back(picture->sprite.Name());
    EXPECT_THAT(shown, testing::ElementsAre("Coins3", "Star", "Coins2", "Coins1"));
}

TEST(Pages, DoNotChangeWhileAPanelsClipRunsEvenInAPausedGame) {
    TestApp app;
    GameObject& root = GameObject::Create();
    CPanel& menu = root.AddChild("Menu").Add<CPanel>();
    menu.clips["out"].Lasting(0.5f);
    menu.hide = "out";
    const GameObject& logo = root.AddChild("Logo").Add<CPanel>().gameObject();
    UIServer& server = root.Add<UIServer>();
    // The logo is on from the home page, and naming it as ?Logo on the second page leaves it on.
    server.pages = {{"home", {"Menu", "Logo"}}, {"play", {"?Logo"}}};
    server.defaultPage = "home";
    app.Step();

    UIServer::SetPause(true);
    server.ShowPage("play");
    // Asked for while the half-second clip still runs, this is dropped. Had it been kept, the menu
    // would be showing after the wait.
    server.ShowPreviousPage();
    EXPECT_TRUE(menu.gameObject().ActiveSelf());
    // The game is paused, so the clip must run on time that the pause does not stop, or the menu
    // would never leave.
    app.Run(0.6);
    EXPECT_TRUE(!menu.gameObject().ActiveSelf() && logo.ActiveSelf());
    server.ShowPreviousPage();
    EXPECT_TRUE(menu.gameObject().ActiveSelf());
}

TEST(Gradient, TheOffsetPullsOneEndTowardsTheOther) {
    TestApp app;
    Gradient& gradient = GameObject::Create().Add<Gradient>();
    // An offset of 0.5 keeps the full range from 1 to 0. At 0 the top is pulled halfway down to
    // 0.5, and at 1 the bottom is pulled halfway up.
    for (const auto& [offset, top, bottom] : {std::array{0.0f, 0.5f, 0.0f}, {0.5f, 1, 0}, {1, 1, 0.5f}}) {
        // Six vertices make a quad. Vertices 0 and 2 come from the first and 10 and 11 from the
        // second, so both must be coloured alike.
        std::vector<WidgetVertex> quads(12);
        gradient.Offset = offset;
        gradient.ModifyVertices(quads);
        EXPECT_EQ((std::array{quads[0].color.r, quads[11].color.r, quads[2].color.r, quads[10].color.r}),
                  (std::array{top, top, bottom, bottom}));
    }
}

}  // namespace

}  // namespace hm
