/*
 * Builds the tables that tie the fields of a control preset to their sync flags and to the
 * matching places in the control. Each table is made on the first call of its Settings() and
 * shared from then on. The button table is the base that toggle, slider, input and dropdown
 * extend; rich input and rich dropdown extend the last two, after muting the inherited entry they
 * replace. Option bits say which operations leave an entry out.
 */
#include "ui/styles/ControlPresets.h"

#include <algorithm>

#include "ui/styles/SettingNotation.h"

namespace hm {
namespace {

// A field of a record that a preset or a control holds, such as one colour of the colour block.
template <class Record, class Field>
auto Within(Record record, Field field) {
    // Both member pointers are kept by value, and the result is a reference, so the place can be
    // read and written. Within(&ButtonPreset::colors, &ColorBlock::normal) called on a preset
    // gives its colors.normal; the same form built from the control's members gives the control's.
    return [ record, field ](auto& holder) -> auto& { return holder.*record.*field; };
}

// The inherited settings, of which the one under `flag` is only copied: the kind has its own in that place.
template <class Preset>
PresetSettings Superseding(bool Preset::*flag) {
    // A copy, because the inherited table is shared and has to keep working for its own kind.
    PresetSettings settings = Preset::Settings();
    // The flag must belong to an entry of the inherited table, since the result of the search is
    // used unchecked. The cast turns the flag into a member pointer of the common base, the type
    // in which the table stores it.
    auto& setting = *std::ranges::find(settings, static_cast<bool StylePresetBase::*>(flag), &PresetSetting::flag);
    setting.apply = nullptr;
    setting.capture = nullptr;
    return settings;
}

}  // namespace

const PresetSettings& ButtonPreset::Settings() {
    using P = ButtonPreset;
    using C = Selectable;
    using S = SettingOf<P, C>;
    using Names = PerState<std::string>;
    constexpr unsigned kOnlyApplied = kNotCopied | kNotCaptured | kNotToggled;
    // Ties one colour of the preset's block to the same colour of the control's block, under a
    // flag of its own.
    const auto color = [](Color ColorBlock::*state, bool P::*sync) {
        return S(Within(&P::colors, state), sync, Within(&C::colors, state));
    };
    // The preset keeps these names as separate strings, while the control groups them by state:
    // highlightedSprite goes to spriteState.highlighted. Sprites and animation triggers share this
    // helper because both records are of the same type.
    const auto name = [](std::string P::*field, bool P::*sync, Names C::*record, std::string Names::*state) {
        return S(field, sync, Within(record, state), kOnlyApplied);
    };
    // The colour block as a whole has no flag and is not applied. Its four colours are applied one
    // by one, so a preset can set the pressed colour and leave the others alone. The multiplier
    // and the fade duration are separate fields in the preset, though the control holds them
    // inside its colour block.
    static const PresetSettings settings{
        S(&P::isInteractable, &P::syncIsInteractable, Property{&C::Interactable, &C::SetInteractable}),
        S(&P::transition, &P::syncTransition, &C::transition),
        S(&P::colors, nullptr, &C::colors, kNotApplied),
        color(&ColorBlock::normal, &P::syncNormalColor),
        color(&ColorBlock::highlighted, &P::syncHighlightedColor),
        color(&ColorBlock::pressed, &P::syncPressedColor),
        color(&ColorBlock::disabled, &P::syncDisabledColor),
        S(&P::colorMultiplier, &P::syncColorMultiplier, Within(&C::colors, &ColorBlock::colorMultiplier),
          kValueNotCopied | kNotCaptured),
        S(&P::fadeDuration, &P::syncFadeDuration, Within(&C::colors, &ColorBlock::fadeDuration),
          kValueNotCopied | kNotCaptured),
        S(&P::navigation, &P::syncNavigation, &C::navigation),
        name(&P::highlightedSprite, &P::syncHighlightedSprite, &C::spriteState, &Names::highlighted),
        name(&P::pressedSprite, &P::syncPressedSprite, &C::spriteState, &Names::pressed),
        name(&P::disabledSprite, &P::syncDisabledSprite, &C::spriteState, &Names::disabled),
        name(&P::normalTrigger, &P::syncNormalTrigger, &C::animationTriggers, &Names::normal),
        name(&P::hightlightedTrigger, &P::syncHighlightedTrigger, &C::animationTriggers, &Names::highlighted),
        name(&P::pressedTrigger, &P::syncPressedTrigger, &C::animationTriggers, &Names::pressed),
        name(&P::disabledTrigger, &P::syncDisabledTrigger, &C::animationTriggers, &Names::disabled),
    };
    return settings;
}

const PresetSettings& TogglePreset::Settings() {
    using P = TogglePreset;
    using S = SettingOf<P, Toggle>;
    // Property pairs a getter with a setter, so the state is changed through SetIsOn, while the
    // transition is a plain field reached directly.
    static const PresetSettings own{
        S(&P::isOn, &P::syncIsOn, Property{&Toggle::IsOn, &Toggle::SetIsOn}),
        S(&P::toggleTransition, &P::syncToggleTransition, &Toggle::toggleTransition),
    };
    // The call builds the button table if it does not exist yet, so it does not matter which kind
    // is asked for first.
    static const PresetSettings settings = Extended(ButtonPreset::Settings(), own);
    return settings;
}

const PresetSettings& SliderPreset::Settings() {
    using P = SliderPreset;
    using S = SettingOf<P, Slider>;
    // The value stands after the limits and wholeNumbers, so a pass through the table in order
    // reaches it when those are already set.
    static const PresetSettings own{
        S(&P::direction, &P::syncDirection, &Slider::direction),
        S(&P::minValue, &P::syncMinValue, &Slider::minValue),
        S(&P::maxValue, &P::syncMaxValue, &Slider::maxValue),
        S(&P::wholeNumbers, &P::syncWholeNumbers, &Slider::wholeNumbers),
        S(&P::value, &P::syncValue, Property{&Slider::Value, &Slider::SetValue}, kFlagNotCopied),
    };
    static const PresetSettings settings = Extended(ButtonPreset::Settings(), own);
    return settings;
}

const PresetSettings& InputPreset::Settings() {
    using P = InputPreset;
    using C = InputField;
    using S = SettingOf<P, C>;
    // The entry for syncCharacterValidation has to stay in this table: RichInputPreset looks it up
    // by that flag to mute it.
    static const PresetSettings own{
        S(&P::text, &P::syncText, Property{&C::GetText, &C::SetText}),
        S(&P::characterLimit, &P::syncCharacterLimit, &C::characterLimit),
        S(&P::contentType, &P::syncContentType, &C::contentType),
        S(&P::lineType, &P::syncLineType, &C::lineType),
        S(&P::inputType, &P::syncInputType, &C::inputType),
        S(&P::keyboardType, &P::syncKeyboardType, &C::keyboardType),
        S(&P::characterValidation, &P::syncCharacterValidation, &C::characterValidation),
        S(&P::caretBlinkRate, &P::syncCaretBlinkRate, &C::caretBlinkRate),
        S(&P::caretWidth, &P::syncCaretWidth, &C::caretWidth),
        S(&P::customCaretColor, &P::syncCustomCaretColor, &C::customCaretColor),
        S(&P::caretColor, &P::syncCaretColor, &C::caretColor),
        S(&P::selectionColor, &P::syncSelectionColor, &C::selectionColor),
        S(&P::hideMobileInput, &P::syncHideMobileInput, &C::hideMobileInput),
        S(&P::readOnly, &P::syncReadOnly, &C::readOnly),
    };
    static const PresetSettings settings = Extended(ButtonPreset::Settings(), own);
    return settings;
}

const PresetSettings& RichInputPreset::Settings() {
    using P = RichInputPreset;
    using C = RichInputField;
    using S = SettingOf<P, C>;
    // For settings that are applied to the control but neither copied nor captured.
    constexpr unsigned kFresh = kNotCopied | kNotCaptured;
    // The last two entries name no place in the control; they tie a preset field to its flag and
    // nothing more.
    static const PresetSettings own{
        S(&P::rich_characterValidation, &P::syncCharacterValidation, &C::characterValidation, kValueNotCopied),
        S(&P::lineLimit, &P::syncLineLimit, &C::lineLimit, kFresh),
        S(&P::fontAsset, &P::syncFontAsset, Property{&C::FontAsset, &C::SetFontAsset}, kFresh),
        S(&P::pointSize, &P::syncPointSize, Property{&C::PointSize, &C::SetPointSize}, kFresh),
        S(&P::onFocusSelectAll, &P::syncOnFucusSelectAll, &C::onFocusSelectAll, kFresh),
        S(&P::resetOnDeactivation, &P::syncResetOnDeactivation, &C::resetOnDeactivation, kFresh),
        S(&P::restoreOnEscapeKey, &P::syncRetoreOnEscapeKey, &C::restoreOnEscapeKey, kFresh),
        S(&P::hideSoftKeyboard, &P::syncHideSoftKeyboard, &C::hideSoftKeyboard, kFresh),
        S(&P::richText, &P::syncRichText, &C::richText, kFresh),
        S(&P::allowRichTextEditing, &P::syncAllowRichTextEditing, &C::allowRichTextEditing, kFresh),
        S(&P::regexValue, &P::syncRegexValue, kNotCopied),
        S(&P::rich_inputValidator, &P::syncInputValidator, kNotCopied),
    };
    // The plain validation entry is muted before the rich one is added, so just one of them writes
    // to the control.
    static const PresetSettings settings = Extended(Superseding(&InputPreset::syncCharacterValidation), own);
    return settings;
}

const PresetSettings& DropdownPreset::Settings() {
    using P = DropdownPreset;
    using S = SettingOf<P, Dropdown>;
    // RichDropDownPreset looks up the syncOptions entry by its flag, so it cannot be removed from
    // here alone.
    static const PresetSettings own{
        S(&P::value, &P::syncValue, Property{&Dropdown::Value, &Dropdown::SetValue}),
        S(&P::optionList, &P::syncOptions, Property{&Dropdown::Options, &Dropdown::SetOptions}),
    };
    static const PresetSettings settings = Extended(ButtonPreset::Settings(), own);
    return settings;
}

void DropdownPreset::RemoveOption(const DropdownOption& _option) {
    // Removes the first equal option and leaves later duplicates: taking A from A, B, A gives B,
    // A. An option that is not in the list changes nothing.
    if (const auto entry = std::ranges::find(Options(), _option); entry != Options().end()) Options().erase(entry);
}

const PresetSettings& RichDropDownPreset::Settings() {
    using P = RichDropDownPreset;
    using S = SettingOf<P, Dropdown>;
    static const PresetSettings own{
        S(&P::rich_optionList, &P::syncOptions, Property{&Dropdown::Options, &Dropdown::SetOptions})};
    // The value entry is still inherited from the plain dropdown; the options alone are replaced
    // by the rich list.
    static const PresetSettings settings = Extended(Superseding(&DropdownPreset::syncOptions), own);
    return settings;
}

}  // namespace hm
