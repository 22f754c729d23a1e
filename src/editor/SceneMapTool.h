#pragma once

#include "frame/SceneClass.h"

namespace hm {

/// The root of the editor's scene. A test play only hides it, and gives the window the game's shape meanwhile.
class SceneMapTool final : public SceneClass {
public:
    /// The least that the editor's screen measures.
    static constexpr Vec2 kScreenSize{1280, 960};

    SceneMapTool() { DontDestroyAtSceneChange = true; }

    Routine OnSceneShow() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

}  // namespace hm
