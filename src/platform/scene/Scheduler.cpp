/*
 * Runs coroutines as tasks, each a stack of nested routines with the innermost on top. A co_await
 * inside a routine goes through await_transform, which records a wait or pushes a nested routine
 * on the task, then suspends; Step decides what to resume next. Run steps the tasks that are due,
 * and those that are over stay listed until Sweep frees them.
 */
#include "platform/scene/Scheduler.h"

#include <memory_resource>

#include "platform/scene/Component.h"
#include "platform/scene/Guarded.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

// Five frames of 0.02 s are 0.1 s, whichever way the sums were rounded.
constexpr double kTimeTolerance = 1e-6;

std::pmr::memory_resource& FrameMemory() {
#ifdef __SANITIZE_ADDRESS__
    return *std::pmr::new_delete_resource();  // recycling would hide the use of a finished routine's variables
#else
    static std::pmr::unsynchronized_pool_resource frames;
    return frames;
#endif
}

// Polls once a frame. If the other routine has already ended, the one awaiting it goes on within
// the same step.
Routine WaitForEnd(RoutineHandle other) {
    while (other.IsRunning()) co_await NextFrame();
}

}  // namespace

bool RoutineHandle::IsRunning() const { return task_ && !task_->IsOver(); }

void RoutineHandle::Stop() const {
    if (task_) task_->Stop();
}

void* Routine::promise_type::operator new(std::size_t size) { return FrameMemory().allocate(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) { FrameMemory().deallocate(frame, size); }

// An exception ends only the routine that let it escape: it is logged, Step pops that routine, and
// the one outside it goes on.
void Routine::promise_type::unhandled_exception() const { task->ReportException(); }

std::suspend_always Routine::promise_type::await_transform(Wait wait) const {
    task->Await(wait);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& nested) const {
    task->Await(std::move(nested));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle other) const {
    return await_transform(WaitForEnd(other));
}

RoutineTask::RoutineTask(Component& owner, Routine routine, bool stopsWithOwner)
    : owner_(owner), ownerType_(typeid(owner)), ownerEpoch_(owner.routineEpoch_), stopsWithOwner_(stopsWithOwner) {
    Await(std::move(routine));
}

RoutineTask::~RoutineTask() {
    while (!stack_.empty()) stack_.pop_back();  // the innermost first, as a call stack unwinds
}

bool RoutineTask::IsOver() const {
    return stopped_ || stack_.empty() || !owner_ || (stopsWithOwner_ && owner_->routineEpoch_ != ownerEpoch_);
}

// The frame test makes a wait of zero seconds last: begun in frame 10, its wake time has already
// passed, yet it is not due until frame 11.
bool RoutineTask::IsDue() const { return waitFrame_ < Time::FrameCount() && Time::Now() >= wakeTime_; }

void RoutineTask::Step() {
    waiting_ = false;
    while (!waiting_ && !IsOver()) {
        // A copy of the handle, because resuming may push a nested routine and so move the stack's
        // elements.
        const Routine::Handle innermost = stack_.back().handle_;
        innermost.resume();
        if (innermost.done()) stack_.pop_back();
    }
}

void RoutineTask::Await(Wait wait) {
    waiting_ = true;
    wakeTime_ = Time::Now() + wait.seconds - kTimeTolerance;
    waitFrame_ = Time::FrameCount();
}

void RoutineTask::Await(Routine nested) {
    // Set before the routine first runs, since its waits and its exception handler go through this
    // pointer.
    nested.handle_.promise().task = this;
    stack_.push_back(std::move(nested));
}

void RoutineTask::ReportException() const { LogCurrentException(ownerType_); }

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    RoutineTask& task = *tasks_.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine), stopsWithOwner_));
    // The task lives on the heap, so this reference holds even if the step starts more routines
    // and the list grows.
    task.Step();
    return RoutineHandle(task);
}

void Scheduler::Run() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {  // a step may start more
        // A routine started during this loop is reached too, but a wait it began in this frame is
        // not yet due.
        if (tasks_[i]->IsDue()) tasks_[i]->Step();
    }
}

void Scheduler::StopAll() {
    // Only marks the tasks, so a routine may call this while it is itself running; its frame is
    // destroyed later, in Sweep.
    for (const auto& task : tasks_) task->Stop();
}

void Scheduler::Sweep() {
    std::erase_if(tasks_, [](const auto& task) { return task->IsOver(); });
}

RoutineHandle SecondScheduler::Start(Component& owner, Routine routine) {
    return World::Current().secondScheduler.Start(owner, std::move(routine));
}

void SecondScheduler::KillAll() { World::Current().secondScheduler.StopAll(); }

}  // namespace hm
