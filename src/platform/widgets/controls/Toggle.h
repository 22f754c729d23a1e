#pragma once

#include <vector>

#include "platform/widgets/controls/Selectable.h"

namespace hm {

class ToggleGroup;

enum class ToggleTransition { None, Fade };

class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    Ref<Graphic> graphic;  ///< Seen only while the toggle is on.
    ToggleTransition toggleTransition = ToggleTransition::Fade;

    bool IsOn() const { return isOn_; }
    /// On a change, first switches the others of its group off, then tells its own listeners.
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }
    void SetGroup(ToggleGroup& group);

protected:
    void OnClick() override;
    void OnEnable() override;

private:
    void Set(bool isOn, bool notify);
    void ShowMark(bool instant);

    Ref<ToggleGroup> group_;
    bool isOn_ = false;
};

/// Of the toggles in a group at most one is on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;  ///< Whether a click may switch off the one that is on.

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace hm
