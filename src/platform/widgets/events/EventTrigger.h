#pragma once

#include <vector>

#include "platform/widgets/events/PointerEvent.h"

namespace hm {

/// Calls functions for chosen pointer actions on its object, whichever button makes them.
class EventTrigger : public PointerHandler {
public:
    EventTrigger& On(PointerAction action, Callback<const PointerEvent&> callback);

    bool Handles(PointerAction action) const override;
    void OnPointer(PointerAction action, const PointerEvent& event) override;

private:
    struct Entry {
        PointerAction action;
        Callback<const PointerEvent&> callback;
    };
    std::vector<Entry> entries_;
};

}  // namespace hm
