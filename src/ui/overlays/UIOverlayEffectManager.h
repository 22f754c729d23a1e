#pragma once

#include <string>

#include "frame/MonoSingleton.h"

namespace hm {

/// The layer of full-screen celebrations. It is switched on only while an effect runs.
class UIOverlayEffectManager final : public MonoSingleton<UIOverlayEffectManager> {
public:
    void ShowEffectRibbonFireworks();
    void StartEffect();
    void EndEffect();
    void Reset();

    Ref<GameObject> posParent;
    std::string RibbonFireworksTemplate;

protected:
    void Start() override { Reset(); }

private:
    Routine PlayFireworks();

    int showObjCount = 0;
};

}  // namespace hm
