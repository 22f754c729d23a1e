#pragma once

#include <string>

#include "platform/scene/Callback.h"
#include "platform/scene/Component.h"

namespace hm {

class Button;

// A general button that shows a page of the interface, or sends a message to the other components of its object.
class BoosterButton : public Component {
public:
    enum class BoosterButtonType { Page, Message };

    void Awake() override;
    void OnClick();

    Ref<Button> button;
    BoosterButtonType type = BoosterButtonType::Page;
    std::string value;
    Event<const std::string&> onMessage;
};

}  // namespace hm
