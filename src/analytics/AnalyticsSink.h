#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace hm {

using EventValue = std::variant<int, float, std::string>;

/// The parameters of an event, in the order in which their keys were first written.
class EventParameters {
public:
    using Entry = std::pair<std::string, EventValue>;

    /// Replaces the value of a key that is already there.
    void Set(std::string_view key, EventValue value);
    /// Null for an absent key.
    const EventValue* Find(std::string_view key) const;
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

/// Where finished events go.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Receive(std::string_view appEventName, std::optional<float> valueToSum,
                         const EventParameters& parameters) = 0;
};

}  // namespace hm
