#pragma once

#include "platform/widgets/controls/Selectable.h"

namespace hm {

/// Besides its transition, a button is drawn smaller and lower while it is pressed, and springs back afterwards.
/// Neither its transform nor its pointer area changes by that.
class Button : public Selectable {
public:
    Event<> onClick;
    float pressedScale = 0.94f;  ///< 1 for a button that must not sink, such as a backdrop.

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
    void OnClick() override { onClick(); }
};

}  // namespace hm
