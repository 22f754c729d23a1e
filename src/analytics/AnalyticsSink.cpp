/*
 * Keeps an event's parameters in a vector searched from the front, so a replaced key holds its
 * place, and a pointer from the lookup may dangle once another key is added.
 */
#include "analytics/AnalyticsSink.h"

#include <algorithm>

namespace hm {

void EventParameters::Set(std::string_view key, EventValue value) {
    const auto entry = std::ranges::find(entries_, key, &Entry::first);
    if (entry == entries_.end()) {
        entries_.emplace_back(key, std::move(value));
    } else {
        entry->second = std::move(value);
    }
}

const EventValue* EventParameters::Find(std::string_view key) const {
    const auto entry = std::ranges::find(entries_, key, &Entry::first);
    return entry == entries_.end() ? nullptr : &entry->second;
}

}  // namespace hm
