/*
 * Flips on a click, fades its mark, and switches off the other toggles of its group when it goes
 * on.
 */
#include "platform/widgets/controls/Toggle.h"

#include "platform/widgets/Graphic.h"

namespace hm {
namespace {

constexpr float kMarkFadeSeconds = 0.1f;

}  // namespace

void Toggle::SetGroup(ToggleGroup& group) {
    if (group_) std::erase(group_->toggles_, Ref<Toggle>(this));
    group_ = group;
    group.toggles_.emplace_back(this);
}

void Toggle::OnClick() {
    // The toggle that is on in a group stays on unless the group allows otherwise.
    if (!isOn_ || !group_ || group_->allowSwitchOff) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMark(true);
}

void Toggle::Set(bool isOn, bool notify) {
    if (std::exchange(isOn_, isOn) == isOn) return;
    // The flag is already set here, and an index is used because listeners run inside the loop and
    // may change the list.
    for (std::size_t i = 0; isOn && group_ && i < group_->toggles_.size(); ++i) {
        Toggle* other = group_->toggles_[i].get();
        if (other && other != this) other->Set(false, notify);
    }
    ShowMark(toggleTransition == ToggleTransition::None);
    if (notify) onValueChanged(isOn);
}

void Toggle::ShowMark(bool instant) {
    if (graphic) graphic->stateTint.FadeTo(Color::White().WithAlpha(isOn_ ? 1 : 0), instant ? 0 : kMarkFadeSeconds);
}

}  // namespace hm
