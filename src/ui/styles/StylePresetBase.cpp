/*
 * Runs a preset's list of settings entry by entry, in list order, to set flags, copy, capture or
 * apply, skipping the steps for which an entry has no function.
 */
#include "ui/styles/StylePresetBase.h"

namespace hm {

void StylePresetBase::SetFlags(const PresetSettings& settings, bool isOn) {
    for (const PresetSetting& setting : settings) {
        // The flag is a member of the derived preset, so the list must be written for this
        // object's kind or one that it extends.
        if (setting.flag && setting.flagIsToggled) this->*setting.flag = isOn;
    }
}

void StylePresetBase::CopyFrom(const PresetSettings& settings, const StylePresetBase& original) {
    for (const PresetSetting& setting : settings) {
        if (setting.flag && setting.flagIsCopied) this->*setting.flag = original.*setting.flag;
        if (setting.copy) setting.copy(*this, original);
    }
}

void StylePresetBase::CaptureFrom(const PresetSettings& settings, Component& control) {
    for (const PresetSetting& setting : settings) {
        if (setting.capture) setting.capture(*this, control);
    }
}

void StylePresetBase::Apply(const PresetSettings& settings, Component& control) const {
    for (const PresetSetting& setting : settings) {
        // The flag is read without a null test, so an entry with an apply function must have one.
        if (setting.apply && this->*setting.flag) setting.apply(*this, control);
    }
}

}  // namespace hm
