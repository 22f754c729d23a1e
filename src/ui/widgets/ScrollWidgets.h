#pragma once

#include "platform/scene/Component.h"

namespace hm {

class RectTransform;
class ScrollRect;

/// Clicks as the scroll view beside it moves, once for every `speed` units, from the first drag on.
class PlayScrollSound final : public Component {
public:
    void OnBeginDrag();

    int speed = 100;

protected:
    void Start() override;

private:
    Routine Click();

    Ref<ScrollRect> scrollRect;
    RoutineHandle clicking_;
};

/// Stops the scroll view beside it at the top once it has settled after its start.
class ScrollRectConstraint final : public Component {
public:
    Ref<RectTransform> content;

protected:
    void Start() override { StartRoutine(ReturnToTop()); }

private:
    Routine ReturnToTop();
};

}  // namespace hm
