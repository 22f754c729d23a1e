#pragma once

#include <string>

#include "frame/SceneClass.h"

namespace hm {

/// The game scene's root: showing it starts the level in `MapData::main`.
class SceneGame final : public SceneClass {
public:
    std::string PoolGamePlayingTemplate;  ///< The pool that lasts as long as one level.
    Ref<GameObject> ObjPoolGamePlaying;
    Ref<GameObject> ObjPoolGameCharacterEffectMascot;
    Ref<GameObject> ObjPoolGameCharacterEffectWitch;

    Routine OnSceneShow() override;
    void OnSceneHideStart() override;
    void OnSceneHideEnd() override;
};

}  // namespace hm
