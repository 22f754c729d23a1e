#pragma once

#include <fmt/core.h>

#include <algorithm>

#include "analytics/AppEventManager.h"

namespace hm {

/// Keeps the analytics events. Parameters read as `KEY=3`, `KEY=0.5f` and `KEY='text'`, so their types show.
class RecordingSink : public AnalyticsSink {
public:
    struct Event {
        std::string name;
        std::optional<float> sum;
        std::vector<std::string> parameters;
    };

    std::vector<Event> events;

    /// For the running application; call it again after a relaunch.
    void Attach() { AppEventManager::AttachSink(this); }

    /// The names of the events since this was last called.
    std::vector<std::string> TakeNames() {
        std::vector<std::string> names;
        for (; named_ < events.size(); ++named_) names.push_back(events[named_].name);
        return names;
    }

    /// Throws when there is none of that name.
    const Event& Last(std::string_view name) const {
        const auto found = std::ranges::find(events.rbegin(), events.rend(), name, &Event::name);
        if (found == events.rend()) throw std::runtime_error(fmt::format("No event {}", name));
        return *found;
    }

    static std::string Describe(const EventValue& value) {
        if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
        if (const float* number = std::get_if<float>(&value)) return fmt::format("{}f", *number);
        return fmt::format("'{}'", std::get<std::string>(value));
    }

    void Receive(std::string_view name, std::optional<float> sum, const EventParameters& parameters) override {
        Event& event = events.emplace_back(Event{std::string(name), sum});
        for (const auto& [key, value] : parameters.Entries()) event.parameters.push_back(key + "=" + Describe(value));
    }

private:
    std::size_t named_ = 0;
};

}  // namespace hm
