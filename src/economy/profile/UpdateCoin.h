#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace hm {

/// Keeps the text on its object showing the coin balance, except while coins are flying into it.
class UpdateCoin final : public Component {
protected:
    void LateUpdate() override;

private:
    std::optional<int> shown_;
};

/// Marks an object of the boot scene; it has no behaviour.
class SaveLocalTable final : public Component {};

}  // namespace hm
