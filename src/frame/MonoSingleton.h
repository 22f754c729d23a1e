#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/PerLaunch.h"

namespace hm {

/// Base of every manager. The `T` that woke last is the instance; earlier ones stay alive, unregistered.
template <class T>
class MonoSingleton : public Component {
public:
    /// The registered manager, else the first live one in the scene, else a new one that outlasts every scene change.
    static T& Instance() {
        if (!instance_) instance_ = SceneRoot().GetInChildren<T>();
        if (!instance_) instance_ = GameObject::Create().Add<T>();
        return *instance_;
    }

    /// The registered manager, or null; makes none.
    static T* Existing() { return instance_.get(); }

protected:
    void Awake() override { instance_ = static_cast<T*>(this); }

private:
    static inline Ref<T> instance_;
};

/// The same for a plain class.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static PerLaunch<T> instance;
        return *instance;
    }
};

}  // namespace hm
