#pragma once

#include "frame/SceneClass.h"

namespace hm {

/// The boot scene's root: it starts the services and moves on to the lobby. It is destroyed then, so the managers that
/// last must stand beside it, not under it.
class SceneFirstLoad final : public SceneClass {
protected:
    void Awake() override;
    void Start() override;
};

}  // namespace hm
