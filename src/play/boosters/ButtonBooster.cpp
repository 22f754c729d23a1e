/*
 * Gives a button the booster component that fits a type, along with its background, and passes
 * taps on to it. The tap uses `booster` untested, so AddBoosterComponent has to run first.
 */
#include "play/boosters/ButtonBooster.h"

#include "platform/widgets/Image.h"
#include "play/boosters/AimedBooster.h"
#include "ui/UIManager.h"

namespace hm {

void ButtonBooster::AddBoosterComponent(Booster::BoosterType type) {
    std::string_view background;
    if (type == BoosterType::HVBomb) {
        booster = gameObject().Add<BoosterHVBomb>();
        background = SpriteHVBombBG;
    } else if (type == BoosterType::Rainbow) {
        booster = gameObject().Add<BoosterRainbow>();
        background = SpriteRainbowBG;
    } else {
        // Any other type becomes a hammer too, but keeps the background it had.
        booster = gameObject().Add<BoosterMagicHammer>();
        if (type == BoosterType::Hammer) background = SpriteHammerBG;
    }
    if (ImageBG && !background.empty()) ImageBG->SetSprite(background);
}

void ButtonBooster::UseBoosterInterface() {
    UIManager::Instance().shakeSelectedBooster = false;
    booster->UseBooster(false);
}

}  // namespace hm
