#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Routine.h"

namespace hm {

/// One started routine, with the routines that it is waiting inside.
class RoutineTask final : public Object {
public:
    RoutineTask(Component& owner, Routine routine, bool stopsWithOwner);
    ~RoutineTask() override;

    bool IsOver() const;
    bool IsDue() const;
    void Stop() { stopped_ = true; }

    /// Runs up to the next wait.
    void Step();

    void Await(Wait wait);
    void Await(Routine nested);
    void ReportException() const;

private:
    Ref<Component> owner_;
    const std::type_info& ownerType_;
    std::uint32_t ownerEpoch_;
    bool stopsWithOwner_;
    bool stopped_ = false;
    bool waiting_ = false;
    double wakeTime_ = 0;
    std::int64_t waitFrame_ = 0;
    std::vector<Routine> stack_;
};

/// Resumes routines in the order in which they were started.
class Scheduler {
public:
    /// With `stopsWithOwner`, a routine ends when its owner's routines are stopped; otherwise only when it is
    /// destroyed.
    explicit Scheduler(bool stopsWithOwner) : stopsWithOwner_(stopsWithOwner) {}

    RoutineHandle Start(Component& owner, Routine routine);
    void Run();
    void StopAll();

    /// Frees the routines that are over. Never called from inside one.
    void Sweep();

private:
    bool stopsWithOwner_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
};

}  // namespace hm
