#pragma once

#include <string>
#include <vector>

#include "frame/BoosterType.h"
#include "platform/scene/Component.h"

namespace hm {

class Button;
class Image;
class Text;

/// Shown while a booster is aimed: its icon and a guide line, with only its own button left usable.
class InGameUIBoosterUsingGuide final : public Component {
public:
    void RegistBoosterButton(Button& _boosterButton);
    void TurnOnOnlyOneBoosterUI(int uiIndex);
    void SetIconImage(BoosterType boosterType);

    void SetIconOn() { ShowIcon(true); }
    void SetIconOff() { ShowIcon(false); }
    void SetBackGroundOn() { bg->SetActive(true); }
    void SetBackGroundOff() { bg->SetActive(false); }

    Ref<Text> textGuide;
    Ref<Image> boosterIcon, boosterIconShadow;
    std::string SpriteMagicHammer, SpriteHVBomb, SpriteRainbowBomb;
    Ref<GameObject> circle, bg;

protected:
    void OnEnable() override { ShowBadges(false); }
    void OnDisable() override;

private:
    void ShowIcon(bool shown) const;
    void ShowBadges(bool shown) const;

    std::vector<Ref<Button>> boosterButtons;
    bool registComplete = false;
};

}  // namespace hm
