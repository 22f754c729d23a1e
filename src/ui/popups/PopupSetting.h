#pragma once

#include "ui/popups/Popup.h"
#include "ui/widgets/ButtonWidgets.h"

namespace hm {

class Text;
class Toggle;

/// Sound switches, the device's id, the version, and the way out: of the app from the lobby, of the level from the
/// game.
class PopupSetting final : public Popup {
public:
    void SetPopup(UIOptionButton::OptionMenuType menuType);

    /// A toggle that is on means muted.
    void OnToggleSoundBGMButton(bool changed);
    void OnToggleSoundEffectButton(bool changed);
    static void OnPressRating();
    static void OnPressHelpShiftFAQ() { ButtonLinkToCSUrl::OnPressButton(); }
    static void OnPressCopyToClipboard();
    /// Does nothing while a level is still starting.
    void OnPressGameQuit();

    // For account services, which the game does not have.
    static void OnPressButtonFacebook() {}
    static void OnPressGPGSRanking() {}
    static void OnPressGPGSAchievement() {}
    static void OnPressGPGSLoginOrLogout() {}

    Ref<Toggle> ToggleSoundBGMButton, ToggleSoundEffectButton;
    Ref<Text> deviceID, DebugBuildVersion, TextQuit;

protected:
    void OnEnable() override;

private:
    UIOptionButton::OptionMenuType type = UIOptionButton::OptionMenuType::Lobby;
};

}  // namespace hm
