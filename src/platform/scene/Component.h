#pragma once

#include <cstdint>

#include "platform/scene/Callback.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

namespace hm {

/// A behaviour of a scene object. The hooks come in creation order; an exception ends only the hook that threw it.
class Component : public Object {
public:
    /// Not available in the constructor: see `OnAttached` and `Awake`.
    GameObject& gameObject() const { return *object_; }
    Transform& transform() const { return object_->transform(); }

    template <class T>
    T* Get() const {
        return object_->Get<T>();
    }

    /// A disabled component gets no start, per-frame or late steps. Its routines go on.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    bool IsActiveAndEnabled() const { return running_; }

    /// Its place in the order in which components were made.
    std::uint64_t Serial() const { return serial_; }

    /// Runs the routine at once up to its first wait. On an inactive object it does not run at all.
    RoutineHandle StartRoutine(Routine routine);
    /// Takes effect at each routine's next wait.
    void StopAllRoutines() { ++routineEpoch_; }

protected:
    /// As soon as it is added, even to an inactive or half-built object.
    virtual void OnAttached() {}
    /// Once, when its object is first active; the whole template has been built by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, in the first start phase that finds it active and enabled.
    virtual void Start() {}
    /// Every frame from `Start` on. An override never calls these two bases: they take the component off the list.
    virtual void Update() { updates_ = false; }
    virtual void LateUpdate() { lateUpdates_ = false; }
    virtual void OnDisable() {}
    /// Only for a component that woke, and not when the application ends.
    virtual void OnDestroy() {}

    /// After its object was taken from a pool and switched on; before it is switched off and returned.
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}
    /// Its object, or an ancestor, got another parent.
    virtual void OnParentChanged() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Pool;
    friend class RoutineTask;
    friend class World;

    void Call(void (Component::*hook)()) {
        Guarded(typeid(*this), [&] { (this->*hook)(); });
    }
    void FollowActivity();
    void NotifyDestroyed();

    GameObject* object_ = nullptr;
    std::uint64_t serial_ = 0;
    std::uint32_t routineEpoch_ = 0;
    bool enabled_ = true;
    bool running_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool updates_ = true;
    bool lateUpdates_ = true;
};

}  // namespace hm
