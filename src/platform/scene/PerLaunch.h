/*
 * Builds its value lazily: each access compares the launch number the value was built for with the
 * global one, and rebuilds the value on a mismatch before handing it out.
 */
#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace hm {

namespace detail {
inline unsigned launchNumber = 1;
}

/// Static state that starts afresh with every `Application`, so that a test can launch twice.
template <class T>
class PerLaunch {
public:
    PerLaunch() = default;
    explicit PerLaunch(T initial) : reset_([initial](std::optional<T>& value) { value = initial; }) {}

    T& operator*() {
        if (launch_ != detail::launchNumber) Reset();
        return *value_;
    }
    T* operator->() { return &**this; }
    operator T&() { return **this; }
    PerLaunch& operator=(T value) {
        **this = std::move(value);
        return *this;
    }

private:
    void Reset() {
        launch_ = detail::launchNumber;
        if (reset_) return reset_(value_);
        if constexpr (std::is_default_constructible_v<T>) value_.emplace();
    }

    std::function<void(std::optional<T>&)> reset_;
    std::optional<T> value_;
    // Differs from the initial launch number, 1, so the first access builds the value.
    unsigned launch_ = 0;
};

}  // namespace hm
