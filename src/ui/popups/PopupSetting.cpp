/*
 * Connects the settings window to the saved sound options and to the ways out. OnEnable loads the
 * options into the toggles, and the toggle handlers write them back inverted and save at once.
 * SetPopup stores the menu type, on which OnPressGameQuit later depends.
 */
#include "ui/popups/PopupSetting.h"

#include <fmt/core.h>

#include "analytics/services/AndroidNativeUtils.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/SceneControlManager.h"
#include "frame/settings/GlobalSetting.h"
#include "frame/settings/KovalGameSettings.h"
#include "frame/sound/SoundSFX.h"
#include "frame/text/LocalizingStringManager.h"
#include "platform/scene/Application.h"
#include "platform/services/SystemServices.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Toggle.h"
#include "play/GameMain.h"

namespace hm {

using OptionMenuType = UIOptionButton::OptionMenuType;

void PopupSetting::OnEnable() {
    Popup::OnEnable();
    const PlayerDataManager& player = PlayerDataManager::Instance();
    // Setting the toggles without notice keeps their handlers from running, which would save the
    // options and play a click each time the window is shown. Music that is on gives a toggle that
    // is off.
    ToggleSoundBGMButton->SetIsOnWithoutNotify(!player.IsOnSoundBGM);
    ToggleSoundEffectButton->SetIsOnWithoutNotify(!player.IsOnSoundEffect);
}

void PopupSetting::SetPopup(OptionMenuType menuType) {
    type = menuType;
    deviceID->text = PlayerDataManager::GetDeviceID();
    // Other menu types keep the label of the template.
    if (TextQuit && type == OptionMenuType::Game) TextQuit->text = Localized("SETTING_QUIT_LEVEL");
    if (!DebugBuildVersion) return;

    DebugBuildVersion->gameObject().Parent()->SetActive(true);
    DebugBuildVersion->text = GlobalSetting::VersionLabel();
}

void PopupSetting::OnToggleSoundBGMButton(bool changed) {
    SoundSFX::Play(SFXIndex::ButtonClick);
    PlayerDataManager::Instance().IsOnSoundBGM = !changed;
    PlayerDataManager::Instance().SaveOptionSound();
}

// The click comes last, so that it is heard only when effects have just been switched on.
void PopupSetting::OnToggleSoundEffectButton(bool changed) {
    // Switching the toggle on passes true and stores false, which mutes the effects.
    PlayerDataManager::Instance().IsOnSoundEffect = !changed;
    PlayerDataManager::Instance().SaveOptionSound();
    SoundSFX::Play(SFXIndex::ButtonClick);
}

void PopupSetting::OnPressRating() { SystemServices::Current().OpenUrl(KovalGameSettings::StoreURL()); }

void PopupSetting::OnPressCopyToClipboard() {
    AndroidNativeUtils::SetTextToClipboard(fmt::format("DeviceID : {}", PlayerDataManager::GetDeviceID()));
    AndroidNativeUtils::ShowToast("Copied to clipboard.");
}

void PopupSetting::OnPressGameQuit() {
    SoundSFX::Play(SFXIndex::ButtonClick);
    if (type == OptionMenuType::Lobby) return Application::Current().Quit();

    // The scene is tested first, so GameMain::main is touched only while a game scene is current.
    // Beyond that, the first board must be finished, or the level must be a test play.
    const bool inGame = SceneControlManager::Instance().CurrentSceneType == SceneType::Game;
    // A level under design may cascade for ever from its start, and the editor holds unsaved work.
    if (inGame && (!GameMain::main->isFirstBoardSetting || GameMain::IsTestPlay())) GameMain::main->OnPressButtonExit();
}

}  // namespace hm
