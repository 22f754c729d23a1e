#pragma once

#include "frame/MonoSingleton.h"
#include "frame/SceneClass.h"

namespace hm {

class Text;

/// The root of a title scene, which shows the version and goes on to the lobby. Nothing loads it.
class SceneTitle final : public SceneClass {
public:
    Ref<Text> TextVersion;

protected:
    void Start() override;
};

/// A manager without behaviour.
class AVITutorialMain final : public MonoSingleton<AVITutorialMain> {};

}  // namespace hm
