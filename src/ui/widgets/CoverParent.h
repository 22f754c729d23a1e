#pragma once

#include "platform/widgets/RectTransform.h"

namespace hm {

/// Scales its object up about its pivot, as far as it takes to cover the parent.
class CoverParent final : public Widget {
protected:
    void LateUpdate() override {
        const Vec2 needed = RectTransform::Of(*gameObject().Parent()).Size() / rectTransform().Size();
        const float scale = std::max({1.0f, needed.x, needed.y});
        if (scale != transform().LocalScale().x) transform().SetLocalScale(scale);
    }
};

}  // namespace hm
