#pragma once

// How the kinds of preset write their lists of settings; for the source files of this folder only.

#include <optional>

#include "platform/widgets/Text.h"
#include "ui/styles/StylePresetBase.h"

namespace hm {

/// What a setting is left out of.
enum Except : unsigned {
    kNotCaptured = 1,
    kValueNotCopied = 2,
    kFlagNotCopied = 4,
    kNotToggled = 8,
    kNotApplied = 16,
    kNotCopied = kValueNotCopied | kFlagNotCopied,
};

/// A control's setting that is reached through a pair of functions.
template <class Getter, class Setter>
struct Property {
    Getter get;
    Setter set;
};
template <class Getter, class Setter>
Property(Getter, Setter) -> Property<Getter, Setter>;

/// No font in a preset is the body font on a control.
inline constexpr Property kFontOfText{
    [](Text& text) { return text.font; },
    [](Text& text, std::optional<Font> font) { text.font = font.value_or(Font::Body); }};

/// A setting of `Preset`. Its `field` and its `target` on the control are members, or functions that give a reference;
/// the target may also be a `Property`.
template <class Preset, class Control>
class SettingOf : public PresetSetting {
public:
    /// A value that no control gets.
    template <class Field>
    SettingOf(Field field, bool Preset::*sync, unsigned except = 0) {
        flag = static_cast<bool StylePresetBase::*>(sync);
        flagIsCopied = !(except & kFlagNotCopied);
        flagIsToggled = !(except & kNotToggled);
        if (except & kValueNotCopied) return;
        copy = [field](StylePresetBase& to, const StylePresetBase& from) {
            std::invoke(field, static_cast<Preset&>(to)) = std::invoke(field, static_cast<const Preset&>(from));
        };
    }

    template <class Field, class Target>
    requires std::is_class_v<Target> || std::is_member_pointer_v<Target> SettingOf(Field field, bool Preset::*sync,
                                                                                   Target target, unsigned except = 0)
        : SettingOf(field, sync, except) {
        const auto property = AsProperty(target);
        if (!(except & kNotApplied)) {
            apply = [field, property](const StylePresetBase& preset, Component& control) {
                std::invoke(property.set, static_cast<Control&>(control),
                            std::invoke(field, static_cast<const Preset&>(preset)));
            };
        }
        if (except & kNotCaptured) return;
        capture = [field, property](StylePresetBase& preset, Component& control) {
            std::invoke(field, static_cast<Preset&>(preset)) =
                std::invoke(property.get, static_cast<Control&>(control));
        };
    }

    /// Applied only to a preset for which the condition holds.
    template <class Condition>
    SettingOf&& When(Condition condition) && {
        apply = [condition, always = apply](const StylePresetBase& preset, Component& control) {
            if (std::invoke(condition, static_cast<const Preset&>(preset))) always(preset, control);
        };
        return std::move(*this);
    }

private:
    template <class Getter, class Setter>
    static auto AsProperty(Property<Getter, Setter> property) {
        return property;
    }
    template <class Member>
    static auto AsProperty(Member member) {
        return Property{member,
                        [member](Control& control, const auto& value) { std::invoke(member, control) = value; }};
    }
};

/// A kind's settings after those of the kind that it extends.
inline PresetSettings Extended(PresetSettings inherited, const PresetSettings& own) {
    inherited.insert(inherited.end(), own.begin(), own.end());
    return inherited;
}

}  // namespace hm
