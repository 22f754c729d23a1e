#pragma once

#include <memory>
#include <vector>

#include "platform/scene/PerLaunch.h"
#include "platform/widgets/controls/Button.h"
#include "ui/styles/ControlPresets.h"
#include "ui/styles/DisplayPresets.h"

namespace hm {

/// Every preset of a game. A preset's number is its place in its list, from 1; an entry may be empty.
struct StylePresetData : Object {
    template <class Preset>
    using List = std::vector<std::unique_ptr<Preset>>;

    List<ImagePreset> imageList;
    List<TextPreset> textList;
    List<ButtonPreset> buttonList;
    List<TogglePreset> toggleList;
    List<SliderPreset> sliderList;
    List<InputPreset> inputList;
    List<DropdownPreset> dropdownList;
    List<RichTextPreset> richTextList;
    List<RichInputPreset> richInputList;
    List<RichDropDownPreset> richDropdownList;
};

/// Keeps the controls on its object in the chosen presets while an interface is authored. In the running game it
/// switches itself off.
class StyleChooser final : public Component {
public:
    /// Set by an authoring tool, which also calls `Reset` and `OnValidate`.
    static inline PerLaunch<bool> isAuthoring;

    bool hasText = false, hasImage = false, hasButton = false, hasToggle = false, hasSlider = false, hasInput = false,
         hasDropdown = false, hasRichText = false, hasRichInput = false, hasRichDropdown = false;

    Ref<Text> text;
    Ref<Image> image;
    Ref<Button> button;
    Ref<Toggle> toggle;
    Ref<Slider> slider;
    Ref<InputField> input;
    Ref<Dropdown> dropdown;
    Ref<RichText> richLabel;
    Ref<RichInputField> richInput;
    Ref<RichDropdown> richDropdown;

    /// The chosen preset's number; 0 chooses none.
    int imageStyleIndex = 0, textStyleIndex = 0, buttonStyleIndex = 0, toggleStyleIndex = 0, sliderStyleIndex = 0,
        inputStyleIndex = 0, dropdownStyleIndex = 0, richTextStyleIndex = 0, richInputStyleIndex = 0,
        richDropdownStyleIndex = 0;

    /// The preset of each kind that was taken last.
    Ref<TextPreset> thisTextStyle;
    Ref<ImagePreset> thisImageStyle;
    Ref<ButtonPreset> thisButtonStyle;
    Ref<TogglePreset> thisToggleStyle;
    Ref<SliderPreset> thisSliderStyle;
    Ref<InputPreset> thisInputStyle;
    Ref<DropdownPreset> thisDropdownStyle;
    Ref<RichTextPreset> thisRichTextStyle;
    Ref<RichInputPreset> thisRichInputStyle;
    Ref<RichDropDownPreset> thisRichDropDownStyle;

    Ref<StylePresetData> stylePresetData;

    /// Finds the object's controls.
    void Initialize();
    /// Applies at most one display preset and one control preset.
    void ForceUpdate();
    /// Has every enabled chooser apply its presets.
    static void UpdateStyle() { (*updateStyles)(); }

    void Reset() { Initialize(); }
    static void OnValidate() { UpdateStyle(); }
    void LoadData() {}

    void UpdateTextFormat();
    void UpdateImageFormat();
    void UpdateRichTextFormat();
    void UpdateButtonFormat();
    void UpdateSliderFormat();
    void UpdateToggleFormat();
    void UpdateInputFormat();
    void UpdateDropdownFormat();
    void UpdateRichDropdown();
    void UpdateRichInput();
    static void UpdateButtonCore(const ButtonPreset& style, Selectable& control) { style.ApplyTo(control); }

protected:
    void OnEnable() override { updateStyles->Add({this, &StyleChooser::ForceUpdate}); }
    void OnDisable() override { updateStyles->Remove(this); }
    void Start() override { Initialize(); }

private:
    template <class Preset, class Control>
    void Choose(StylePresetData::List<Preset> StylePresetData::*list, int number, Ref<Preset>& taken,
                Ref<Control> control);

    static inline PerLaunch<Event<>> updateStyles;
};

}  // namespace hm
