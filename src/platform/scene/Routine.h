#pragma once

#include <coroutine>
#include <utility>

#include "platform/scene/Ref.h"

namespace hm {

class Component;
class RoutineTask;

/// What a routine can wait for. Every wait lasts at least until the next frame.
struct Wait {
    double seconds = 0;
};

constexpr Wait NextFrame() { return {}; }
constexpr Wait Seconds(double seconds) { return {seconds}; }

/// A started routine. Await it to wait for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineTask> task) : task_(task) {}

    bool IsRunning() const;
    /// Takes effect at the routine's next wait. Harmless once it has ended.
    void Stop() const;

private:
    Ref<RoutineTask> task_;
};

/// A sequence that spans frames. It does nothing until it is started (`Component::StartRoutine`) or awaited by another
/// routine, which then goes on in the very step in which this one ends.
///
/// Routines take their arguments by value and are never capturing lambdas. g++ 12 miscompiles non-trivial temporaries
/// inside a `co_await` expression, so give such an argument a name on the line before.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;

        // Frames are recycled, so that loops which wait in nested routines allocate nothing.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() const;

        std::suspend_always await_transform(Wait wait) const;
        std::suspend_always await_transform(Routine&& nested) const;
        std::suspend_always await_transform(Routine& nested) const { return await_transform(std::move(nested)); }
        std::suspend_always await_transform(RoutineHandle other) const;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class RoutineTask;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Routines that run each frame after all the others, go on while their owner is switched off, and can be killed
/// together.
namespace SecondScheduler {

/// Runs the routine at once up to its first wait. It ends with `owner` at the latest.
RoutineHandle Start(Component& owner, Routine routine);
void KillAll();

}  // namespace SecondScheduler
}  // namespace hm
