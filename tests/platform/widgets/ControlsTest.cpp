/*
 * Simulated pointer, wheel, key and text events drive the controls, and the tests then look at
 * callbacks, values and positions. The device only queues an event; it takes effect when the app
 * steps, so the helpers run frames after sending. Buttons made by CountingButton share one
 * counter, which ClicksAt reads and clears. Points and boxes are in screen pixels from the lower
 * left corner of a 640 x 960 canvas.
 */
#include "platform/scene/Templates.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetFixture.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/RecyclingList.h"
#include "platform/widgets/controls/ScrollRect.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/events/EventSystem.h"

namespace hm {
namespace {

class Controls : public WidgetFixture {
protected:
    Button& CountingButton(GameObject& parent, Rect place) {
        auto& button = Box(parent, "Button", place).Add<Button>();
        button.onClick.Add([this] { ++clicks; });
        return button;
    }

    InputField& Field(std::string name, Rect place) {
        auto& field = Box(root, std::move(name), place).Add<InputField>();
        field.textComponent = field.gameObject().AddChild("Text").Add<Text>();
        return field;
    }

    // The window is 400 x 400 and its content hangs from the top edge. Scrolling down therefore
    // raises the content's anchored y from 0 to contentHeight - 400, which is 600 for a height of
    // 1000.
    ScrollRect& View(float contentHeight) {
        GameObject& view = Box(root, "View", {0, 0, 400, 400});
        view.Add<RectMask>();
        auto& scroll = view.Add<ScrollRect>();
        scroll.content = RectTransform::Of(view.AddChild("Content")).Place(Anchor::Top, {0, 0}, {400, contentHeight});
        return scroll;
    }

    // Returns the clicks counted since the counter was last cleared, not just those of this tap,
    // and starts the count again at zero.
    int ClicksAt(Vec2 point, MouseButton button = MouseButton::Left) {
        app.device.Tap(point, button);
        app.Step(2);
        return std::exchange(clicks, 0);
    }

    // The text is sent after all the keys, whatever they are, so it lands where they left the
    // caret or the focus. Two frames are run for each key and one for the text: four keys take
    // nine frames.
    void Keys(std::initializer_list<Key> keys, std::string text = {}) {
        for (const Key key : keys) app.device.TapKey(key);
        app.device.Send({.type = DeviceEvent::Type::Text, .text = std::move(text)});
        app.Step(2 * int(keys.size()) + 1);
    }

    int clicks = 0;
};

TEST_F(Controls, AButtonSinksAndClicksOnlyWhenReleasedOverItself) {
    Button& button = CountingButton(root, {0, 0, 100, 100});
    // The label lies over the tapped point, so the press has to pass from the child up to its
    // button.
    Box(button.gameObject(), "Label", {0, 0, 50, 50});
    EXPECT_EQ(ClicksAt({10, 10}), 1);
    EXPECT_EQ(ClicksAt({10, 10}, MouseButton::Right), 0);

    // This point is a pixel from the corner. The button is drawn smaller while pressed, yet a
    // release here must still count as being over it.
    app.device.PressPointer({99, 99});
    app.Run(0.2);
    EXPECT_LT(button.rectTransform().drawnScale.Value(), 1);
    app.device.ReleasePointer({99, 99});
    app.Run(0.2);
    EXPECT_EQ(button.rectTransform().drawnScale.Value(), 1);
    Drag(app, {50, 50}, {200, 50});
    // One click comes from the release at the corner. The drag that ended outside the button adds
    // none.
    EXPECT_EQ(clicks, 1);
}

// The button reaches beyond its 50 x 50 panel, and the taps at (75, 75) hit just that overhang,
// which is what lets the mask cut them off. Every obstacle is raised alone and then lifted, so a
// second tap proves that nothing of it lingers.
TEST_F(Controls, WhatKeepsAClickFromAButton) {
    GameObject& panel = Box(root, "Panel", {0, 0, 50, 50});
    Button& button = CountingButton(panel, {0, 0, 100, 100});
    auto& group = panel.Add<CanvasGroup>();
    auto& mask = panel.Add<RectMask>();
    GameObject& veil = Box(root, "Veil", {0, 0, 640, 960});
    mask.SetEnabled(false);
    veil.SetActive(false);

    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { button.SetInteractable(!on); },
        [&](bool on) { group.interactable = !on; },
        [&](bool on) { group.blocksRaycasts = !on; },
        [&](bool on) { mask.SetEnabled(on); },
        [&](bool on) { veil.SetActive(on); },
        [&](bool on) { panel.transform().SetLocalScale(on ? 0 : 1); },
        [&](bool on) { EventSystem::Current().SetEnabled(!on); },
    };
    for (const auto& set : obstacles) {
        // Puts the obstacle's index in the failure message.
        SCOPED_TRACE(&set - obstacles);
        set(true);
        EXPECT_EQ(ClicksAt({75, 75}), 0);
        set(false);
        EXPECT_EQ(ClicksAt({75, 75}), 1);
    }
}

TEST_F(Controls, SwitchingTheEventSystemOffVoidsAPress) {
    Button& button = CountingButton(root, {0, 0, 100, 100});
    app.device.PressPointer({50, 50});
    app.Step();
    EventSystem::Current().SetEnabled(false);
    // No frame has run since the switch, so the press must be dropped at once. The later release
    // then has no press to complete, even with the system back on.
    EXPECT_EQ(button.State(), SelectionState::Normal);
    EventSystem::Current().SetEnabled(true);
    app.device.ReleasePointer({50, 50});
    app.Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(Controls, AButtonMayDestroyItselfAndAnInnerCanvasSortsByItsOwnOrder) {
    Button& button = CountingButton(root, {0, 0, 100, 100});
    // "Later" is added afterwards over the same place and would take the tap if the button's own
    // canvas did not sort above it.
    button.gameObject().Add<Canvas>().sortingOrder = 1;
    // This runs after the counting callback, so the button is destroyed while its own click is
    // still being handled.
    button.onClick.Add([&button] { button.gameObject().Destroy(); });
    Box(root, "Later", {0, 0, 100, 100});
    EXPECT_EQ(ClicksAt({50, 50}), 1);
    EXPECT_EQ(ClicksAt({50, 50}), 0);
}

TEST_F(Controls, AGroupSwitchesTheOldToggleOffFirstAndKeepsOneOn) {
    auto& group = root.Add<ToggleGroup>();
    std::string heard;
    for (const std::string name : {"A", "B"}) {
        auto& toggle = Box(root, name, {name == "A" ? 0.0f : 100.0f, 0, 50, 50}).Add<Toggle>();
        toggle.SetGroup(group);
        toggle.onValueChanged.Add([&heard, name](bool on) { heard += name + (on ? "+" : "-"); });
    }
    // The first press switches A on. The second switches A off before B comes on, and the third is
    // silent because B may not leave the group with none on.
    for (const char* name : {"A", "B", "B"}) Click(app, name);
    EXPECT_EQ(heard, "A+A-B+");
}

TEST_F(Controls, ASliderFollowsThePointerInWholeStepsWithinItsRange) {
    auto& slider = Box(root, "Slider", {100, 0, 200, 20}).Add<Slider>();
    slider.handleRect = RectTransform::Of(slider.gameObject().AddChild("Handle"));
    slider.minValue = 1;
    slider.maxValue = 5;
    slider.wholeNumbers = true;
    // The pointer ends at (240 - 100) / 200 = 0.7 of the track, which is 1 + 0.7 * 4 = 3.8 and
    // rounds to 4. The handle snaps to three quarters, x = 250. Leaving the slider upwards does
    // not end the drag.
    Drag(app, {110, 10}, {240, 300});
    EXPECT_EQ(slider.Value(), 4);
    EXPECT_EQ(ScreenCenter(slider.handleRect->gameObject()).x, 250);
    Drag(app, {250, 10}, {0, 10});
    EXPECT_EQ(slider.Value(), 1);
}

TEST_F(Controls, AFieldEditsWholeCharactersAndEscapeBringsTheOldTextBack) {
    InputField& field = Field("Name", {0, 0, 200, 40});
    std::vector<std::string> ended;
    field.onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    field.SetText("old");
    Click(app, "Name");
    EXPECT_TRUE(EventSystem::Current().IsTyping());
    // Typing replaces "old" entirely. Left and Backspace then remove 한, Home and Delete remove a,
    // and "<" goes in front, giving "<éz". Each deletion must take a whole character, though é and
    // 한 have several bytes in UTF-8.
    Keys({}, "aé한z");
    Keys({Key::Left, Key::Backspace, Key::Home, Key::Delete}, "<");
    Keys({Key::Return});
    EXPECT_FALSE(EventSystem::Current().IsTyping());

    Click(app, "Name");
    Keys({}, "oops");
    Keys({Key::Escape});
    // Escape also reports the end of editing, with the text from before "oops".
    EXPECT_EQ(ended, (std::vector<std::string>{"<éz", "<éz"}));
}

TEST_F(Controls, ANumberFieldFiltersAndTabMovesOn) {
    InputField &first = Field("First", {0, 0, 200, 40}), &second = Field("Second", {0, 100, 200, 40});
    first.contentType = ContentType::IntegerNumber;
    first.characterLimit = 3;
    Click(app, "First");
    // The x, the point and the second minus are dropped, leaving "-12". That fills the limit of
    // three, so the 3 is dropped as well.
    Keys({}, "-1x.-23");
    Keys({Key::Tab}, "next");
    EXPECT_EQ(first.GetText(), "-12");
    EXPECT_EQ(second.GetText(), "next");
    ClicksAt({500, 500});
    EXPECT_FALSE(second.IsFocused());
}

TEST_F(Controls, ADropdownOpensOnScreenAndAPressOutsideOnlyClosesIt) {
    auto& dropdown = Box(root, "Moves", {0, 0, 200, 40}).Add<Dropdown>();
    dropdown.SetOptions(std::vector<DropdownOption>(50));
    CountingButton(root, {400, 400, 100, 100});
    Choose(app, "Moves", 42);
    EXPECT_EQ(dropdown.Value(), 42);

    Click(app, "Moves");
    // The tap is right over the button, but the open list uses it up to close itself.
    EXPECT_EQ(ClicksAt({450, 450}), 0);
    EXPECT_FALSE(dropdown.IsExpanded());
}

TEST_F(Controls, AFlickScrollsOnWithoutClickingAndComesToRest) {
    ScrollRect& scroll = View(5000);
    CountingButton(scroll.content->gameObject(), {0, 0, 400, 5000});
    // Five pixels of movement still count as a click, while the 200 pixels further down become a
    // scroll.
    Drag(app, {200, 100}, {200, 105});
    EXPECT_EQ(std::exchange(clicks, 0), 1);

    Drag(app, {200, 100}, {200, 300});
    app.Run(5);
    EXPECT_EQ(clicks, 0);
    // The drag itself covers only 200, so the rest must come from gliding on after the release.
    EXPECT_GT(scroll.content->AnchoredPosition().y, 500);
    EXPECT_EQ(scroll.velocity, Vec2(0));
}

TEST_F(Controls, AViewSpringsBackAndWheelAndBarStopAtTheEnds) {
    ScrollRect& scroll = View(1000);
    scroll.verticalScrollbar = Box(root, "Bar", {400, 0, 20, 400}).Add<Scrollbar>();
    scroll.verticalScrollbar->handleRect = RectTransform::Of(FindWidget("Bar")->AddChild("Handle")).Stretch();
    // Pulling down at the top drags the content past its end, to a negative y, from where it
    // springs back.
    Drag(app, {200, 300}, {200, 100});
    EXPECT_LT(scroll.content->AnchoredPosition().y, -20);
    app.Run(2);
    EXPECT_NEAR(scroll.content->AnchoredPosition().y, 0, 0.01);

    app.device.Send({DeviceEvent::Type::Wheel, {0, -100}});
    app.Run(2);
    EXPECT_NEAR(scroll.content->AnchoredPosition().y, 600, 0.01);
    // The bar shows 400 of 1000, so its handle is 160 high and has 240 to travel. Moving it up by
    // 120 is half the way, and half of 600 is 300.
    Drag(app, {410, 10}, {410, 130});
    EXPECT_NEAR(scroll.content->AnchoredPosition().y, 300, 0.01);
}

TEST_F(Controls, ARecyclingListMakesOnlyTheRowsInView) {
    struct Row : Component, RecyclingItem {
        // Rows are reused, so the name follows the index shown at the moment and lets FindWidget
        // look a row up by it.
        void onUpdateItem(int index) override { gameObject().name = "Row " + std::to_string(index); }
    };
    Templates::Register("Row", [](GameObject& row) { row.Add<Row>(); });
    ScrollRect& scroll = View(0);
    auto& list = scroll.gameObject().Add<RecyclingList>();
    list.rowTemplate = "Row";
    list.SetRowCount(1000);
    // With rows 100 high, the view's top cuts row 500 in the middle and its bottom row 504, so
    // five rows are needed for a view four rows high.
    scroll.content->SetAnchoredY(50'050);
    app.Step();

    EXPECT_EQ(scroll.content->gameObject().ChildCount(), 5);
    EXPECT_EQ(ScreenCenter(*FindWidget("Row 500")), Vec2(200, 400));
    EXPECT_EQ(ScreenCenter(*FindWidget("Row 504")), Vec2(200, 0));

    // The scroll position is now far past the end, so the list has to come back to its two rows,
    // and without waiting for a frame.
    list.SetRowCount(2);
    EXPECT_TRUE(FindWidget("Row 1"));
    EXPECT_EQ(scroll.content->gameObject().GetAllInChildren<Row>().size(), 2u);
}

}  // namespace
}  // namespace hm
