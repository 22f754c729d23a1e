#pragma once

#include "play/boosters/Booster.h"

namespace hm {

// A button of the head-up display that carries one booster.
class ButtonBooster : public Component {
public:
    void ForceStart(Booster::BoosterType type) { AddBoosterComponent(type); }
    void UseBoosterInterface();  // the button's tap

    Ref<Booster> booster;
    Ref<Image> ImageBG;
    std::string SpriteHammerBG, SpriteHVBombBG, SpriteRainbowBG;

private:
    void AddBoosterComponent(Booster::BoosterType type);
};

}  // namespace hm
