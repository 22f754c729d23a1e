#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Base of every scene's root. It becomes the current scene when it wakes.
class SceneClass : public Component {
public:
    /// Leaving the scene only switches the root off instead of destroying it.
    bool DontDestroyAtSceneChange = false;

    /// Runs behind the fade, which lifts when it ends.
    virtual Routine OnSceneShow();
    virtual void OnSceneHideStart() {}
    virtual void OnSceneHideEnd() {}

protected:
    void Awake() override;
};

}  // namespace hm
