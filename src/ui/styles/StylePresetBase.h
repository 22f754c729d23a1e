#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace hm {

class StylePresetBase;

/// One setting of a kind of preset and its sync flag. Applying, capturing, copying and switching all follow from a
/// kind's list of these; a step that is empty is left out.
struct PresetSetting {
    bool StylePresetBase::*flag = nullptr;
    bool flagIsCopied = true;
    bool flagIsToggled = true;
    std::function<void(StylePresetBase& to, const StylePresetBase& from)> copy;
    std::function<void(const StylePresetBase&, Component&)> apply;
    std::function<void(StylePresetBase&, Component&)> capture;
};
using PresetSettings = std::vector<PresetSetting>;

/// A named set of settings for one kind of control. Each has a sync flag that says whether applying sets it.
class StylePresetBase : public Object {
public:
    int displayOrder = 0;
    int previousOrder = 0;
    std::string styleName = "New Style";
    bool maximize = true;

    /// Sets the kind's sync flags, apart from those of sprites and triggers.
    virtual void ToggleAll(bool /*_isOn*/) {}
    virtual std::unique_ptr<StylePresetBase> MakeCopy() const { return nullptr; }

protected:
    void SetFlags(const PresetSettings& settings, bool isOn);
    void CopyFrom(const PresetSettings& settings, const StylePresetBase& original);
    void CaptureFrom(const PresetSettings& settings, Component& control);
    void Apply(const PresetSettings& settings, Component& control) const;
};

/// Gives `Self` its operations, from its `Settings()` and its `kCopyName`.
template <class Self, class Control, class Base = StylePresetBase>
class PresetKind : public Base {
public:
    void ToggleAll(bool _isOn) override { this->SetFlags(Self::Settings(), _isOn); }

    std::unique_ptr<StylePresetBase> MakeCopy() const override {
        auto copy = std::make_unique<Self>();
        copy->styleName = Self::kCopyName;
        copy->CopyFrom(Self::Settings(), *this);
        return copy;
    }

    /// A new preset with the control's present settings.
    static std::unique_ptr<Self> MakeCopy(Control& control) {
        auto captured = std::make_unique<Self>();
        captured->styleName = control.gameObject().name + " style";
        captured->CaptureFrom(Self::Settings(), control);
        return captured;
    }

    void ApplyTo(Control& control) const { this->Apply(Self::Settings(), control); }
};

}  // namespace hm
