/*
 * Steps the components of a scene, passes on pause, focus and quit, and frees destroyed objects.
 * RunStarts takes components from the queue and enters them in both update lists, and RunSteps
 * drops those that do not want the step. The lists hold bare pointers, so FreeDestroyed must clean
 * them before it frees the memory.
 */
#include "platform/scene/World.h"

#include "platform/scene/Component.h"

namespace hm {
namespace {

// Keeps the list sorted by serial even when an older component starts late: 5 goes between 3 and
// 8.
void InsertInCreationOrder(std::vector<Component*>& components, Component& component) {
    components.insert(std::ranges::upper_bound(components, component.Serial(), {}, &Component::Serial), &component);
}

}  // namespace

World::World() : root_(new GameObject("World")) { current_ = this; }

World::~World() = default;

void World::RunStarts() {
    for (std::size_t i = 0; i < toStart_.size(); ++i) {  // a start step may queue more
        Component* component = toStart_[i].get();
        // The exchange comes last, so a component that is not running leaves the queue without
        // being marked as started and can be queued again. A second entry for a started one is
        // skipped.
        if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
        InsertInCreationOrder(updating_, *component);
        InsertInCreationOrder(lateUpdating_, *component);
        component->Call(&Component::Start);
    }
    toStart_.clear();
}

void World::RunUpdates() { RunSteps(updating_, &Component::Update, &Component::updates_); }
void World::RunLateUpdates() { RunSteps(lateUpdating_, &Component::LateUpdate, &Component::lateUpdates_); }

// Calls the step and closes the gaps in one pass. The flag is read after the call, so a change
// made by the step itself counts at once. A component that is not running keeps its place as long
// as its flag is set.
void World::RunSteps(std::vector<Component*>& components, void (Component::*step)(), bool Component::*wanted) {
    std::size_t kept = 0;
    for (Component* component : components) {
        if (component->running_) component->Call(step);
        if (component->*wanted) components[kept++] = component;
    }
    components.resize(kept);
}

void World::FreeDestroyed() {
    routines.Sweep();
    secondScheduler.Sweep();
    if (graveyard_.empty()) return;
    // Dead components are asked while the graveyard still holds their memory.
    const auto isDead = [](const Component* component) { return !component->IsAlive(); };
    std::erase_if(updating_, isDead);
    std::erase_if(lateUpdating_, isDead);
    graveyard_.clear();
}

template <class Notice>
void World::NotifyAll(const Notice& notice) {
    std::vector<Component*> components;
    root_->Collect(components);
    std::ranges::sort(components, {}, &Component::Serial);
    for (Component* component : components) {
        // Whether it runs is checked at its turn, so a component that an earlier notice stopped is
        // passed over.
        if (component->running_) Guarded(typeid(*component), [&] { notice(*component); });
    }
}

void World::NotifyPause(bool paused) {
    NotifyAll([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
    NotifyAll([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace hm
