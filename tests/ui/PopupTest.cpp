/*
 * Checks the rules of the popup stack: what opens, what may close it, and which callbacks run and
 * when. PopupStack starts in the lobby and gathers the callbacks' words in notes, so one list
 * shows both which ones ran and in what order. Popups are opened through Popups() with options,
 * then closed by a button, the Back key, a tap on the blocker or a direct call.
 */
#include <gmock/gmock.h>

#include "platform/widgets/events/EventSystem.h"
#include "support/InterfaceTest.h"
#include "ui/popups/PopupCommon.h"

namespace hm {
namespace {

using testing::ElementsAre;

constexpr PopupType kInfo = PopupType::PopupCommonInfo, kQuestion = PopupType::PopupCommonYesNo;

class PopupStack : public InterfaceTest {
protected:
    PopupStack() { tour.Lobby(); }

    // The callback holds its own copy of the word but points to the fixture, so it must not
    // outlive the test.
    Action Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }
    void TapBlocker() {
        // This point lies near the screen's edge, outside the windows opened here, so the tap
        // meets the blocker.
        app.device.Tap({320, 20});
        app.Step(3);
    }

    std::vector<std::string> notes;
};

TEST_F(PopupStack, EachButtonGivesItsResultAfterThePopupHasLeft) {
    for (const char* button : {"Yes", "No", "Close"}) {
        const auto report = [this](std::string result) {
            // The stack is looked at when the callback runs, so a callback that came before its
            // popup had left would note "still open".
            return [this, result] { notes.push_back(Popups().IsOpenPopupNow() ? "still open" : result); };
        };
        Popups().Open(kQuestion, {.actionCloseEvent = report("close"),
                                  .actionEvent = report("ok"),
                                  .actionNegativeEvent = report("negative")});
        app.Run(1);
        tour.Click(button);
        EXPECT_FALSE(FindWidget("Blocker"));
    }
    EXPECT_THAT(notes, ElementsAre("ok", "negative", "close"));
}

TEST_F(PopupStack, AHeldResultLeavesThePopupOpenAndReopeningChangesNothing) {
    Popup* first = Popups().Open(kQuestion, {.actionEvent = Note("first"), .holdEventOK = true});
    // Opening a kind that is already up returns the same popup and drops the new options, which is
    // why "first" is noted below.
    EXPECT_EQ(Popups().Open(kQuestion, {.actionEvent = Note("second")}), first);
    EXPECT_EQ(Popups().Open(PopupType::PopupGacha), nullptr);
    first->OnEventOK();
    EXPECT_THAT(notes, ElementsAre("first"));
    EXPECT_EQ(Top(), kQuestion);

    // Null does not mean failure here: the settings do open, but they are no PopupCommon to hand
    // back.
    EXPECT_EQ(Popups().OpenCommonPopup(PopupType::PopupSetting, "Title", "Message"), nullptr);
    EXPECT_EQ(Top(), PopupType::PopupSetting);
}

TEST_F(PopupStack, TheBlockerAndTheBackKeyCloseOnlyWhatAllowsIt) {
    struct Case {
        bool byBlocker, templateAllows, disableBackKey, closedByTap, closedByKey;
    };
    // A tap needs both the option and the popup's own permission, while the key asks only whether
    // it is disabled. The third case has the option without the permission, so the tap fails and
    // the key works.
    for (const Case& c : {Case{true, true, true, true, false}, Case{false, true, false, false, true},
                          Case{true, false, false, false, true}, Case{false, true, true, false, false}}) {
        const PopupOptions options{.enableBackCloseButton = c.byBlocker, .disableBackKey = c.disableBackKey};
        Popups().Open(kInfo, options)->UseClosingByBlocker = c.templateAllows;
        TapBlocker();
        EXPECT_EQ(!Popups().IsOpenPopupNow(), c.closedByTap);
        // If the tap has closed the popup this opens a new one, otherwise it finds the old one
        // still up.
        Popups().Open(kInfo, options);
        PressBack();
        EXPECT_EQ(!Popups().IsOpenPopupNow(), c.closedByKey);
        // In the first and last cases the key leaves the popup open, and it must not reach the
        // next round.
        Popups().CloseAllPopup();
    }
}

TEST_F(PopupStack, AnOverlappingPopupShieldsTheOneBeneathUntilItCloses) {
    Popups().Open(PopupType::PopupSetting, {.enableBackCloseButton = true});
    Popups().Open(kInfo, {.enableOverlapPopup = true});
    app.Run(1);
    // The button is covered, and the click helper throws when something else lies on top.
    EXPECT_THROW(Click(app, "PopupSetting/Close"), std::runtime_error);
    // The upper popup was opened without closing by tap, and the tap must not pass through to the
    // settings, which do allow it.
    TapBlocker();
    EXPECT_EQ(Top(), kInfo);

    PressBack();
    // Finding a free point to click is enough, so the button is not pressed and the settings stay
    // up for the tap.
    EXPECT_NO_THROW(ClickPoint(RequireWidget("PopupSetting/Close")));
    TapBlocker();
    EXPECT_FALSE(Popups().IsOpenPopupNow());
}

TEST_F(PopupStack, APopupBeneathAnotherClosesItselfAndNotTheTop) {
    Popup* lower = Popups().Open(kQuestion, {.actionCloseEvent = Note("lower")});
    Popups().Open(kInfo, {.actionCloseEvent = Note("upper")});
    // Called directly, because a popup under another one cannot be reached by pointer.
    lower->OnEventClose();
    EXPECT_THAT(notes, ElementsAre("lower"));
    EXPECT_EQ(Top(), kInfo);
    EXPECT_FALSE(Popups().IsOpendPopupObject(kQuestion));
}

TEST_F(PopupStack, ClosingAllRunsCallbacksOnlyWhenAskedAndTopFirst) {
    for (const bool withCallbacks : {false, true}) {
        Popups().Open(kQuestion, {.actionCloseEvent = Note("lower")});
        Popups().Open(kInfo, {.actionCloseEvent = Note("upper")});
        Popups().CloseAllPopup(withCallbacks);
        EXPECT_FALSE(FindWidget("Blocker"));
    }
    // Both rounds feed this list, so two notes mean that the round without callbacks added none.
    EXPECT_THAT(notes, ElementsAre("upper", "lower"));
}

TEST_F(PopupStack, AnEmptyTitleKeepsTheTemplates) {
    const PopupCommon* notice = Popups().OpenCommonPopup(kInfo, "", "Hello");
    app.Step(2);
    EXPECT_EQ(notice->TextTitle->text, "Notice");
    EXPECT_EQ(notice->TextMessage->text, "Hello");
}

}  // namespace

}  // namespace hm
