#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Scheduler.h"

namespace hm {

/// The scene's objects, and the bookkeeping that steps their components. Only the core itself uses it.
class World {
public:
    World();
    ~World();
    static World& Current() { return *current_; }

    GameObject& Root() { return *root_; }
    std::uint64_t NextSerial() { return ++serial_; }
    void QueueStart(Component& component) { toStart_.emplace_back(component); }

    /// Keeps a destroyed object's memory until the frame ends.
    void Bury(std::unique_ptr<Object> object) { graveyard_.push_back(std::move(object)); }

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void FreeDestroyed();

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

private:
    static void RunSteps(std::vector<Component*>& components, void (Component::*step)(), bool Component::*wanted);
    template <class Notice>
    void NotifyAll(const Notice& notice);

    static inline World* current_ = nullptr;

    std::unique_ptr<GameObject> root_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<Ref<Component>> toStart_;
    std::vector<Component*> updating_, lateUpdating_;  // in creation order
    std::uint64_t serial_ = 0;

public:
    // Declared last, so that routines end before the objects that their locals may refer to.
    Scheduler routines{true};
    Scheduler secondScheduler{false};
    std::vector<Component*> broadcastStack;
};

}  // namespace hm
