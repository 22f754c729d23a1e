#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace hm {

template <class T>
class Ref;

/// Base of everything that a `Ref` can point at.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// False from the moment the object is destroyed, though its memory lasts until the frame ends.
    bool IsAlive() const { return generation_ != nullptr; }

protected:
    /// Empties every reference to this object.
    void Expire();

private:
    template <class T>
    friend class Ref;

    // A counter that outlives the object and advances when it expires.
    std::uint32_t* generation_;
};

[[noreturn]] void ThrowEmptyReference();

/// A non-owning reference that reads as empty once its target is destroyed, and throws when followed then.
/// `T` may be incomplete wherever no reference is made from an object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*> Ref(U* target) {
        if (!target || !target->Object::IsAlive()) return;
        target_ = target;
        generation_ = static_cast<const Object*>(target)->generation_;
        expected_ = *generation_;
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return generation_ && *generation_ == expected_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = get();
        if (!target) ThrowEmptyReference();
        return target;
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return !get(); }

private:
    T* target_ = nullptr;
    const std::uint32_t* generation_ = nullptr;
    std::uint32_t expected_ = 0;
};

}  // namespace hm
