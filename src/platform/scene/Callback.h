#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Guarded.h"
#include "platform/scene/Ref.h"

namespace hm {

/// A function bound to an owner. Calling it is harmless when it is empty or its owner is gone; an exception ends
/// only the call, and the function may destroy or replace the callback that holds it.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// Without an owner: for functions that capture nothing that can die.
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Callback> && std::is_invocable_v<F&, Args...>) Callback(F function)
        : function_(std::move(function)) {}

    template <class F>
    requires std::is_invocable_v<F&, Args...> Callback(Ref<const Object> owner, F function)
        : function_(std::move(function)), owner_(owner), owned_(true) {}

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
        : Callback(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

    explicit operator bool() const { return function_ && (!owned_ || owner_); }
    bool IsOwnedBy(const Object* owner) const { return owned_ && owner_ == owner; }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto function = function_;
        Guarded(function.target_type(), [&] { function(std::forward<Args>(args)...); });
    }

private:
    std::function<void(Args...)> function_;
    Ref<const Object> owner_;
    bool owned_ = false;
};

using Action = Callback<>;

/// Callbacks invoked in the order added. Those whose owners are gone drop out by themselves.
template <class... Args>
class Event {
public:
    void Add(Callback<Args...> handler) {
        std::erase_if(handlers_, [](const auto& other) { return !other; });
        handlers_.push_back(std::move(handler));
    }
    void Remove(const Object* owner) {
        std::erase_if(handlers_, [owner](const auto& handler) { return handler.IsOwnedBy(owner); });
    }
    void Clear() { handlers_.clear(); }
    bool IsEmpty() const { return handlers_.empty(); }

    void operator()(Args... args) const {
        const auto handlers = handlers_;  // a handler may add or remove others
        for (const auto& handler : handlers) handler(args...);
    }

private:
    std::vector<Callback<Args...>> handlers_;
};

}  // namespace hm
