/*
 * Runs callbacks registered for pointer actions, in the order they were added.
 */
#include "platform/widgets/events/EventTrigger.h"

namespace hm {

EventTrigger& EventTrigger::On(PointerAction action, Callback<const PointerEvent&> callback) {
    entries_.push_back({action, std::move(callback)});
    return *this;
}

bool EventTrigger::Handles(PointerAction action) const {
    // Claims only actions that have an entry, so the search for a receiver passes on to the
    // parents for others.
    return std::ranges::find(entries_, action, &Entry::action) != entries_.end();
}

void EventTrigger::OnPointer(PointerAction action, const PointerEvent& event) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {  // a callback may add entries
        if (entries_[i].action == action) entries_[i].callback(event);
    }
}

}  // namespace hm
