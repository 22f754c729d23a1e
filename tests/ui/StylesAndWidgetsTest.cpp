/*
 * Checks punch tweens, small effect widgets and the presets that StyleChooser puts on controls.
 * The first cases build an object under a TestApp, let time pass and read the result. The Styles
 * fixture holds preset lists and one chooser: a case appends presets, selects them by number and
 * calls Validate, after which the controls on the same object show what was applied. Flags named
 * sync decide which settings of a preset take part, and several cases pin down where these flags
 * behave unevenly. isAuthoring is static and shared by all choosers, so it has to be set before
 * each validation.
 */
#include <gmock/gmock.h>

#include "platform/animation/TweenAnimation.h"
#include "platform/render/effects/ParticleSystem.h"
#include "support/TestApp.h"
#include "ui/styles/StyleChooser.h"
#include "ui/widgets/ProductVariants.h"
#include "ui/widgets/tweens/EffectWidgets.h"
#include "ui/widgets/tweens/PunchTweens.h"

namespace hm {
namespace {

using namespace testing;

TEST(PunchTween, SwingsAboutItsStartAlongADyingSine) {
    TestApp app;
    GameObject& object = GameObject::Create();
    const Vec3 start(10, 10, 10);
    object.transform().SetLocalPosition(start);
    // The vector is the point to swing towards, not a distance: from 10 the reach is 20 in x and
    // -40 in y. A zero leaves its axis still, so z stays at 10.
    auto& punch = TweenPunchPosition::Begin(object, 1, {30, -30, 0});

    // The crests of the default period lie at 0.075 and 0.225, where 2^(-10 f) is 0.5946 and 0.2102.
    for (const auto& [factor, share] : {std::pair{0.f, 0.f}, {0.075f, 0.5946f}, {0.15f, 0.f}, {0.225f, -0.2102f}}) {
        punch.Sample(factor, false);
        // At 0.075 this gives x = 10 + 20 * 0.5946 = 21.89 and y = 10 - 40 * 0.5946 = -13.78. At
        // 0.225 the swing is reversed and x is 5.80.
        EXPECT_NEAR(punch.Value().x, 10 + 20 * share, 0.01) << factor;
        EXPECT_NEAR(punch.Value().y, 10 - 40 * share, 0.01) << factor;
        EXPECT_EQ(punch.Value().z, 10);
    }
    app.Run(1.1);
    EXPECT_EQ(punch.Value(), start);
    // A punch that lasts no time is over at once, with the scale back at 1.
    EXPECT_FALSE(TweenPunchScale::Begin(object, 0, Vec3(2)).Enabled());
    EXPECT_EQ(object.transform().LocalScale(), Vec3(1));
}

TEST(EffectWidgets, ParticlesFollowTheScreensShape) {
    // The scale is the window's aspect over that of 640 by 960: 1080 / 1920 = 0.5625, divided by
    // 0.6667, gives 0.84375.
    for (const auto& [window, scale] : {std::pair{glm::ivec2(640, 960), 1.f}, {{1080, 1920}, 0.84375f}}) {
        TestApp app;
        app.device.windowSize = window;
        GameObject& object = GameObject::Create();
        auto& particles = object.AddChild("Sparks").Add<ParticleSystem>();
        object.Add<UIEffectScaler>();
        EXPECT_NEAR(particles.transform().LocalScale().x, scale, 1e-4);
    }
}

TEST(EffectWidgets, ATweenIsReplayedAndAVariantAppliesOnlyInItsProduct) {
    for (const bool listed : {false, true}) {
        TestApp app;
        if (listed) app.device.storage.settings["LuCrossPromotionAppID"] = "PB";
        Image& image = GameObject::Create().Add<Image>();
        GameObject& object = image.gameObject();
        int plays = 0;
        // Counts how often a tween is asked for, and returns an empty one, as the movement itself
        // does not matter.
        object.Add<TweenAnimation>([&plays](GameObject&) { return ++plays, Tween(); });
        object.Add<TweenLoopAnimation>(1.f);
        auto& hider = object.Add<UIHider>();
        hider.kovalType = {KOVAL_TYPE::PB};
        hider.hideTargetObj = {image};
        app.Run(2.5);
        // One play at the start and one after each full second: at 0, 1 and 2 within 2.5 s.
        EXPECT_EQ(plays, 3);
        // The hider acts only when the stored setting names a product in its list. Without the
        // setting the image stays on.
        EXPECT_EQ(image.Enabled(), !listed);
    }
}

// Holds one object with a chooser, to which each case adds the controls it needs.
class Styles : public Test {
protected:
    template <class Preset>
    static Preset& Append(StylePresetData::List<Preset>& list) {
        // The reference stays good while the list grows, because the list moves its pointers and
        // not the presets.
        return *list.emplace_back(std::make_unique<Preset>());
    }

    template <class Preset>
    static std::unique_ptr<Preset> CopyOf(const Preset& preset) {
        // MakeCopy hands back a more general type. Casting a reference throws std::bad_cast if the
        // copy is of another kind, and the returned pointer owns the copy.
        return std::unique_ptr<Preset>(&dynamic_cast<Preset&>(*preset.MakeCopy().release()));
    }

    void Validate(bool authoring = true) {
        StyleChooser::isAuthoring = authoring;
        chooser.stylePresetData = data;
        app.Step();
        StyleChooser::OnValidate();
    }

    // Members are built in this order: the application must run before the object is created, and
    // the object must exist before the chooser is added.
    TestApp app;
    StylePresetData data;
    GameObject& object = GameObject::Create("Price");
    StyleChooser& chooser = object.Add<StyleChooser>();
};

TEST_F(Styles, OnlyAListedPresetIsAppliedAndNeverInTheRunningGame) {
    Text& text = object.Add<Text>();
    Append(data.textList).fontSize = 31;
    // An entry without a preset, so number 2 is within the list but has nothing to apply.
    data.textList.emplace_back();
    // Numbers count from 1, and 0 or less selects nothing. The working number comes last, since
    // its size of 31 would stay and hide the misses.
    for (const auto& [number, size] : {std::pair{0, 24}, {-1, 24}, {2, 24}, {3, 24}, {1, 31}}) {
        chooser.textStyleIndex = number;
        Validate();
        EXPECT_EQ(text.fontSize, size) << number;
        // Number 3 is past the end and changes no size, yet thisTextStyle is set. A filled
        // thisTextStyle is thus no proof that a preset was applied.
        EXPECT_EQ(bool(chooser.thisTextStyle), number == 3 || number == 1) << number;
    }
    text.fontSize = 24;
    StyleChooser::isAuthoring = false;
    // Number 1 is still selected, and outside authoring neither this call nor the validation may
    // apply it.
    chooser.Initialize();
    Validate(false);
    EXPECT_EQ(text.fontSize, 24);
}

TEST_F(Styles, OnlyTheFirstKindOfControlAndOnlyItsFlaggedSettingsChange) {
    Toggle& toggle = object.Add<Toggle>();
    Slider& slider = object.Add<Slider>();
    Append(data.toggleList).isOn = true;
    SliderPreset& preset = Append(data.sliderList);
    // Clears the flags so that those set below stand alone. The maximum of 5 and the normal colour
    // have none and must not arrive.
    preset.ToggleAll(false);
    preset.minValue = -5;
    preset.maxValue = 5;
    preset.colors.normal = preset.colors.highlighted = Color::Black();
    preset.syncMinValue = preset.syncHighlightedColor = true;
    preset.pressedTrigger = "Down";
    chooser.toggleStyleIndex = chooser.sliderStyleIndex = 1;
    Validate();

    ColorBlock expected;
    expected.highlighted = Color::Black();
    // The slider is served although the toggle was added first, so the chooser's own order decides
    // and not that of the components.
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(std::pair(slider.minValue, slider.maxValue), std::pair(-5.f, 1.f));
    EXPECT_EQ(slider.colors, expected);
    EXPECT_EQ(slider.animationTriggers.pressed, "Down") << "ToggleAll leaves the flags of triggers";
}

TEST_F(Styles, AnImageHasOneOriginForTheFiveOfAPreset) {
    Image& image = object.Add<Image>();
    image.fillOrigin = 2;
    // The single origin of the image is copied into all five fields, as a preset keeps one per
    // fill method.
    const auto preset = ImagePreset::MakeCopy(image);
    EXPECT_EQ(preset->styleName, "Price style");
    EXPECT_THAT(
        (std::array{preset->origin360, preset->origin180, preset->origin90, preset->originHorz, preset->originVert}),
        Each(2));

    preset->fillMethod = FillMethod::Radial90;
    preset->origin90 = 3;
    // A sliced image leaves the origin alone, so 2 remains. A filled one takes the field of its
    // method, here origin90 with 3. In the other order the 3 would already be there.
    for (const auto& [type, origin] : {std::pair{ImageType::Sliced, 2}, {ImageType::Filled, 3}}) {
        preset->imageType = type;
        preset->ApplyTo(image);
        EXPECT_EQ(image.fillOrigin, origin);
    }
}

TEST_F(Styles, RichControlsGetTheirOwnPresets) {
    RichText& text = object.Add<RichText>();
    RichDropdown& dropdown = object.Add<RichDropdown>();
    dropdown.SetOptions({{"old"}, {"older"}});
    RichTextPreset& look = Append(data.richTextList);
    look.ToggleAll(true);
    EXPECT_THAT(std::tie(look.syncKerning, look.syncWrapMix), FieldsAre(false, true))
        << "True clears a rich text's flags";
    // This flag does not share the reversed meaning: it reads true after ToggleAll(true) and false
    // after ToggleAll(false).
    look.syncWrapMix = false;
    look.ToggleAll(false);
    EXPECT_THAT(std::tie(look.syncKerning, look.syncWrapMix), FieldsAre(true, false)) << "and false sets them";
    look.ToggleAll(true);
    look.syncFontSize = look.syncFontSizeMin = look.syncTextAligment = true;
    look.textAlignment = RichAlignment::Top | RichAlignment::Right;
    RichDropDownPreset& list = Append(data.richDropdownList);
    for (const char* entry : {"a", "b", "a"}) list.AddOption({entry});
    // Removes the first match only: a, b, a becomes b, a.
    list.RemoveOption({"a"});
    list.syncOptions = true;
    list.value = 1;
    chooser.richTextStyleIndex = chooser.richDropdownStyleIndex = 1;
    Validate();

    EXPECT_EQ(text.fontSize, 25);
    EXPECT_EQ(text.alignment, Anchor::TopRight);
    // The flag of the smallest size is set, but ToggleAll(true) has cleared that of the automatic
    // size, so the old 10 stays.
    EXPECT_EQ(text.minFontSize, 10) << "It also needs the flag of the automatic size";
    EXPECT_THAT(dropdown.Options(), ElementsAre(DropdownOption{"b"}, DropdownOption{"a"}));
    // The old entries are replaced, and value 1 now means the second new one, "a".
    EXPECT_EQ(dropdown.Value(), 1);
}

TEST_F(Styles, ACopyLeavesOutWhatItsKindDoesNotCarry) {
    RichInputPreset input;
    input.ToggleAll(false);
    input.colors.selected = Color::Black();
    input.pressedSprite = input.text = "custom";
    input.fadeDuration = input.pointSize = 3;
    // The copy is not exact. Colours, text and two cleared flags come along, but the fade of 3
    // returns to 0.1 and the point size of 3 to 14, with its flag back on.
    const auto copy = CopyOf(input);
    EXPECT_EQ(copy->styleName, "New Rich Input Field Style");
    EXPECT_EQ(copy->colors, input.colors);
    EXPECT_THAT(std::tie(copy->text, copy->syncText, copy->syncFadeDuration), FieldsAre("custom", false, false));
    EXPECT_THAT(std::tie(copy->pressedSprite, copy->fadeDuration, copy->pointSize, copy->syncPointSize),
                FieldsAre("", 0.1f, 14, true));

    RichTextPreset text;
    // Both are cleared, but only syncKerning stays so in the copy. syncAutoSize comes back as
    // true, so whoever needs it off must clear it again after copying.
    text.syncAutoSize = text.syncKerning = false;
    const auto textCopy = CopyOf(text);
    EXPECT_THAT(std::tie(textCopy->syncAutoSize, textCopy->syncKerning, textCopy->syncSpritieAsset),
                FieldsAre(true, false, false));
}

}  // namespace
}  // namespace hm
