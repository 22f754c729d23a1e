#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Pops a mark up when the slider beside it reaches its end.
class ShownWhenFull final : public Component {
public:
    Ref<GameObject> mark;

protected:
    void Awake() override;

private:
    void Follow(float value);
};

}  // namespace hm
