/*
 * Holds the presets for interactive controls: plain values, with `sync` flags that decide which of
 * them are written to a control. Toggle, slider, input and dropdown presets extend ButtonPreset,
 * and the two rich kinds extend the input and dropdown presets. Settings() gives a kind's list of
 * settings, and the loops in StylePresetBase walk that list to switch flags, copy, capture and
 * apply. Those loops touch nothing else, so a new field does nothing there until an entry in the
 * list names it.
 */
#pragma once

#include <optional>

#include "platform/widgets/controls/RichControls.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/controls/Toggle.h"
#include "ui/styles/StylePresetBase.h"

namespace hm {

/// The settings that every selectable control has.
struct ButtonPreset : PresetKind<ButtonPreset, Selectable> {
    static constexpr const char* kCopyName = "New Button Style";
    // Static, so an extending kind hides it instead of overriding it: the type named in the call
    // picks the list, and TogglePreset::Settings() is a different function from
    // ButtonPreset::Settings().
    static const PresetSettings& Settings();

    bool isInteractable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> graphicTarget;
    ColorBlock colors;
    float colorMultiplier = 1, fadeDuration = 0.1f;  ///< These are applied, not the ones inside `colors`.
    Navigation navigation;
    std::string targetGraphic, highlightedSprite, pressedSprite, disabledSprite;
    std::string normalTrigger = "Normal", hightlightedTrigger = "Highlighted", pressedTrigger = "Pressed",
                disabledTrigger = "Disabled";

    // A false flag makes Apply pass over the settings tied to it, so the control keeps what it
    // had. Kinds that extend this one inherit these flags.
    bool syncIsInteractable = true, syncTransition = true, syncNormalColor = true, syncHighlightedColor = true,
         syncPressedColor = true, syncDisabledColor = true, syncColorMultiplier = true, syncFadeDuration = true,
         syncNavigation = true, syncTargetGraphic = true, syncHighlightedSprite = true, syncPressedSprite = true,
         syncDisabledSprite = true, syncNormalTrigger = true, syncHighlightedTrigger = true, syncPressedTrigger = true,
         syncDisabledTrigger = true;
};

struct TogglePreset : PresetKind<TogglePreset, Toggle, ButtonPreset> {
    static constexpr const char* kCopyName = "New Toggle Style";
    static const PresetSettings& Settings();

    bool isOn = false;
    ToggleTransition toggleTransition = ToggleTransition::Fade;

    bool syncIsOn = true, syncToggleTransition = true;
};

struct SliderPreset : PresetKind<SliderPreset, Slider, ButtonPreset> {
    static constexpr const char* kCopyName = "New Slider Style";
    static const PresetSettings& Settings();

    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    float value = 0.5f;

    // `syncValue` starts false, unlike the others, so a setting tied to it stays off the control
    // until the flag is turned on.
    bool syncDirection = true, syncMinValue = true, syncMaxValue = true, syncWholeNumbers = true, syncValue = false;
};

struct InputPreset : PresetKind<InputPreset, InputField, ButtonPreset> {
    static constexpr const char* kCopyName = "New Input Field Style";
    static const PresetSettings& Settings();

    std::string text;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    InputType inputType = InputType::Standard;
    KeyboardType keyboardType = KeyboardType::NumberPad;
    CharacterValidation characterValidation = CharacterValidation::Integer;
    std::string regexValue;
    float caretBlinkRate = 1;
    int caretWidth = 1;
    bool customCaretColor = false;
    Color caretColor{0, 0, 1, 0}, selectionColor{0, 0, 1, 0};
    bool hideMobileInput = false, readOnly = false;

    bool syncText = true, syncCharacterLimit = true, syncContentType = true, syncLineType = true, syncInputType = true,
         syncKeyboardType = true, syncCharacterValidation = true, syncCaretBlinkRate = true, syncCaretWidth = true,
         syncCustomCaretColor = true, syncCaretColor = true, syncSelectionColor = true, syncHideMobileInput = true,
         syncReadOnly = true;
};

struct RichInputPreset : PresetKind<RichInputPreset, RichInputField, InputPreset> {
    static constexpr const char* kCopyName = "New Rich Input Field Style";
    static const PresetSettings& Settings();

    std::optional<Font> fontAsset;
    float pointSize = 14;
    bool onFocusSelectAll = true, resetOnDeactivation = true, restoreOnEscapeKey = true, hideSoftKeyboard = false;
    bool richText = true, allowRichTextEditing = true;
    // Separate from the inherited `characterValidation`: a RichInputPreset has both, and changing
    // one does not change the other.
    CharacterValidation rich_characterValidation = CharacterValidation::Integer;
    std::string rich_inputValidator;
    int lineLimit = 0;

    bool syncFontAsset = true, syncPointSize = true, syncOnFucusSelectAll = true, syncResetOnDeactivation = true,
         syncRetoreOnEscapeKey = true, syncHideSoftKeyboard = true, syncRichText = true,
         syncAllowRichTextEditing = true, syncRegexValue = true, syncInputValidator = true, syncLineLimit = true;
};

struct DropdownPreset : PresetKind<DropdownPreset, Dropdown, ButtonPreset> {
    static constexpr const char* kCopyName = "New Dropdown Style";
    static const PresetSettings& Settings();

    int value = 0;
    std::vector<DropdownOption> optionList;

    bool syncValue = true, syncOptions = false;

    // Goes through the virtual Options(), so the same call fills `optionList` in a DropdownPreset
    // and `rich_optionList` in a RichDropDownPreset. Entries go to the end, and duplicates are
    // kept.
    void AddOption(DropdownOption _option) { Options().push_back(std::move(_option)); }
    /// Removes the first entry that equals it.
    void RemoveOption(const DropdownOption& _option);

private:
    // Returns a reference so that AddOption changes the preset's own list and not a copy. A kind
    // that keeps its options elsewhere overrides it.
    virtual std::vector<DropdownOption>& Options() { return optionList; }
};

struct RichDropDownPreset : PresetKind<RichDropDownPreset, RichDropdown, DropdownPreset> {
    static constexpr const char* kCopyName = "New Rich Dropdown Style";
    static const PresetSettings& Settings();

    // The inherited `optionList` still exists beside this one, but AddOption does not reach it
    // here.
    std::vector<DropdownOption> rich_optionList;

private:
    std::vector<DropdownOption>& Options() override { return rich_optionList; }
};

}  // namespace hm
