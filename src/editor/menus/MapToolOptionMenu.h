#pragma once

#include "platform/scene/Component.h"

namespace hm {

class Text;
class Toggle;

/// The panel that slides in from the right. Its start also sets off the first load of the level list.
class MapToolOptionMenu final : public Component {
public:
    /// The panel's local x.
    static constexpr float kShownX = -159, kHiddenX = 34;

    Ref<GameObject> ViewPanel;
    Ref<Toggle> ToggleShowButton;
    Ref<Text> TextBuildNumber;

    void OnPressShowButton(bool changed);
    /// Remembers the level's number only: what is pasted is the level as it is stored then.
    void OnPressLevelCopy();
    void OnPressLevelPaste();

protected:
    void Start() override;

private:
    int clipBoardCopyLevel = 0;
};

}  // namespace hm
