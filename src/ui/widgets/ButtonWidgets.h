#pragma once

#include "platform/widgets/controls/Button.h"

namespace hm {

/// A button that shows one object while it is usable and another while it is not.
class ButtonActiveGameobject final : public Button {
public:
    Ref<GameObject> ObjNormalState, ObjDisabledState;

protected:
    void Start() override { transition = Transition::None; }
    void DoStateTransition(SelectionState state, bool instant) override;
};

/// The handler of a button that leads to the support page.
class ButtonLinkToCSUrl final : public Component {
public:
    static void OnPressButton();
};

/// Marks a picture; it has no behaviour.
class CroppedSprite final : public Component {};

/// The settings button of the lobby and of the game.
class UIOptionButton final : public Component {
public:
    enum class OptionMenuType { Lobby, Game };

    void OnPressMainButton();

    OptionMenuType optionMenuType = OptionMenuType::Lobby;
};

}  // namespace hm
