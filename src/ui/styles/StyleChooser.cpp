/*
 * Finds the controls on an object and puts the chosen presets on them. Initialize fills the
 * control references and the `has` flags; ForceUpdate reads those flags to pick updaters, and each
 * updater hands its list, number and control to Choose. ForceUpdate is called through a shared
 * event while the chooser is enabled. With the flags still at their defaults it does nothing, so
 * Initialize has to run first.
 */
#include "ui/styles/StyleChooser.h"

#include <algorithm>

namespace hm {
namespace {

// A rich control does not count as the plain one that it extends.
template <class Control>
bool Find(const GameObject& object, Ref<Control>& control, const Component* rich = nullptr) {
    // On an object whose only text is a RichText, the lookup for Text finds that same component,
    // which equals `rich`, so the plain reference stays empty.
    Control* found = object.Get<Control>();
    control = found == rich ? nullptr : found;
    return bool(control);
}

}  // namespace

void StyleChooser::Initialize() {
    if (!*isAuthoring) SetEnabled(false);
    const GameObject& object = gameObject();
    // The rich controls come first because the plain lookups below compare against them; the other
    // way round, a rich control could be taken for a plain one as well.
    hasRichText = Find(object, richLabel);
    hasRichInput = Find(object, richInput);
    hasRichDropdown = Find(object, richDropdown);
    hasText = Find(object, text, richLabel.get());
    hasInput = Find(object, input, richInput.get());
    hasDropdown = Find(object, dropdown, richDropdown.get());
    hasImage = Find(object, image);
    hasButton = Find(object, button);
    hasToggle = Find(object, toggle);
    hasSlider = Find(object, slider);
}

void StyleChooser::ForceUpdate() {
    using Applier = std::pair<bool, void (StyleChooser::*)()>;
    const auto runFirst = [this](std::initializer_list<Applier> appliers) {
        // The `has` flag decides, not whether a preset is chosen. With a text and an image present
        // and `textStyleIndex` 0, the text updater runs without effect and the image is not
        // styled.
        const auto* first = std::ranges::find(appliers, true, &Applier::first);
        if (first != appliers.end()) (this->*first->second)();
    };
    runFirst({{hasText, &StyleChooser::UpdateTextFormat},
              {hasImage, &StyleChooser::UpdateImageFormat},
              {hasRichText, &StyleChooser::UpdateRichTextFormat}});
    runFirst({{hasButton, &StyleChooser::UpdateButtonFormat},
              {hasSlider, &StyleChooser::UpdateSliderFormat},
              {hasToggle, &StyleChooser::UpdateToggleFormat},
              {hasInput, &StyleChooser::UpdateInputFormat},
              {hasDropdown, &StyleChooser::UpdateDropdownFormat},
              {hasRichDropdown, &StyleChooser::UpdateRichDropdown},
              {hasRichInput, &StyleChooser::UpdateRichInput}});
}

template <class Preset, class Control>
void StyleChooser::Choose(StylePresetData::List<Preset> StylePresetData::*list, int number, Ref<Preset>& taken,
                          Ref<Control> control) {
    // Rejects negative numbers before the casts below would turn them into huge unsigned ones.
    // `taken` keeps its earlier preset on this return.
    if (!stylePresetData || number <= 0) return;
    const auto& presets = (*stylePresetData).*list;
    if (presets.empty()) return;
    const bool isListed = std::size_t(number) <= presets.size();
    // With three presets, number 2 takes and applies the second, while number 5 takes the first
    // and applies nothing. An empty entry clears `taken`.
    taken = presets[isListed ? std::size_t(number) - 1 : 0].get();
    if (isListed && taken && control) taken->ApplyTo(*control);
}

// In these updaters the compiler checks that the list and the taken preset are of one kind, but
// not the number, since every index is a plain int.
void StyleChooser::UpdateTextFormat() { Choose(&StylePresetData::textList, textStyleIndex, thisTextStyle, text); }
void StyleChooser::UpdateImageFormat() { Choose(&StylePresetData::imageList, imageStyleIndex, thisImageStyle, image); }
void StyleChooser::UpdateButtonFormat() {
    Choose(&StylePresetData::buttonList, buttonStyleIndex, thisButtonStyle, button);
}
void StyleChooser::UpdateSliderFormat() {
    Choose(&StylePresetData::sliderList, sliderStyleIndex, thisSliderStyle, slider);
}
void StyleChooser::UpdateToggleFormat() {
    Choose(&StylePresetData::toggleList, toggleStyleIndex, thisToggleStyle, toggle);
}
void StyleChooser::UpdateInputFormat() { Choose(&StylePresetData::inputList, inputStyleIndex, thisInputStyle, input); }

void StyleChooser::UpdateDropdownFormat() {
    Choose(&StylePresetData::dropdownList, dropdownStyleIndex, thisDropdownStyle, dropdown);
}

void StyleChooser::UpdateRichTextFormat() {
    Choose(&StylePresetData::richTextList, richTextStyleIndex, thisRichTextStyle, richLabel);
}

void StyleChooser::UpdateRichInput() {
    Choose(&StylePresetData::richInputList, richInputStyleIndex, thisRichInputStyle, richInput);
}

void StyleChooser::UpdateRichDropdown() {
    Choose(&StylePresetData::richDropdownList, richDropdownStyleIndex, thisRichDropDownStyle, richDropdown);
}

}  // namespace hm
