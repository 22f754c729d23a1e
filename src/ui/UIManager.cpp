/*
 * Handles what concerns the whole app instead of one scene: start, back key, pause and resume, the
 * loading veil and the input switch. Update sends a released back key to the top popup, or quits
 * from the lobby. OnApplicationPause notes the time on leaving, and OnResume measures the absence
 * against it to decide whether a new session begins.
 */
#include "ui/UIManager.h"

#include "analytics/AppEventManager.h"
#include "analytics/services/MarketVersionChecker.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/SceneControlManager.h"
#include "frame/settings/KovalGameSettings.h"
#include "frame/tables/ServerDataTable.h"
#include "platform/input/Input.h"
#include "platform/scene/Application.h"
#include "platform/services/SystemServices.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/events/EventSystem.h"
#include "ui/overlays/UIModalLoading.h"
#include "ui/popups/PopupManager.h"

namespace hm {

std::string UIManager::StoreURL() { return KovalGameSettings::StoreURL(); }

void UIManager::Awake() {
    MonoSingleton::Awake();
    AdvertisingID = SystemServices::Current().Info().advertisingId;
}

void UIManager::Start() {
    IsInit = true;
    StartRoutine(CheckVersionSoon());
}

Routine UIManager::CheckVersionSoon() {
    co_await Seconds(1);
    UpdateStoreVersionCheck();
}

void UIManager::UpdateStoreVersionCheck() {
    VersionChecker = GameObject::Create("MarketVersionChecker").Add<MarketVersionChecker>();
    VersionChecker->Initialize();
}

void UIManager::Update() {
    // Acts on the release of the key, whereas Booster acts on the press. The loading veil blocks
    // it.
    if (!Input::KeyReleased(Key::Escape) || IsModalLoading) return;
    if (SystemServices::Current().Info().platform == RuntimePlatform::Android) OnBackKey();
}

void UIManager::OnBackKey() {
    if (Popup* top = PopupManager::Instance().CurrentPopup.get()) {
        // A popup that refuses the back key still swallows it, so the app cannot quit from
        // beneath.
        if (!top->DisableBackKey) top->OnEventClose();
        return;
    }
    const SceneControlManager& scenes = SceneControlManager::Instance();
    if (!scenes.IsLoadingScene && scenes.CurrentSceneType == SceneType::Lobby) Application::Current().Quit();
}

void UIManager::OnApplicationPause(bool paused) {
    if (!IsInit) return;
    if (paused) {
        AppEventManager::m_TempBox->remotePushAs = SessionStartedAs::Resumed;
        appPauseLastTime = DateTime::UtcNow();
    } else if (IsAppPause) {
        OnResume();
    }
    IsAppPause = paused;
}

void UIManager::OnResume() {
    PlayerDataManager::SetSessionStartDateTimeString();
    const double minutesAway = (DateTime::UtcNow() - appPauseLastTime) / 60;
    // Reaching the limit exactly already starts a new session. The event below gets whole hours:
    // 90 minutes away is sent as 1.
    if (minutesAway < ServerDataTable::Instance().SessionTimeMinute) return;

    PlayerDataManager::Instance().IsFirstSession = false;
    AppEventManager::Instance().SendAppEventPlayerSessionStart(int(minutesAway / 60), SessionStartedAs::Resumed);
    AppEventManager::Instance().SendAppEventPlayerADSource();
    PlayerDataManager::SetSessionEndDateTimeString();
}

void UIManager::OnApplicationQuit() {
    PlayerDataManager::SetSessionEndDateTimeString();
    Preferences::Save();
}

void UIManager::ShowLoading() {
    // The exchange lets only the first of several calls start the fade, so calls are not counted
    // and one HideLoading ends them all.
    if (!std::exchange(IsModalLoading, true) && modalLoading) modalLoading->FadeIn();
}

void UIManager::HideLoading() {
    if (std::exchange(IsModalLoading, false) && modalLoading) modalLoading->FadeOut();
}

std::string_view UIManager::GetServerRewardItemTypeSprite(ServerItemIndex item) const {
    // The subtraction is unsigned: an item below Coin wraps to a huge index and fails the size
    // test, like one past the end.
    const auto index = std::size_t(item) - std::size_t(ServerItemIndex::Coin);
    return index < SpriteRewardItemType.size() ? SpriteRewardItemType[index] : std::string_view();
}

void UIManager::DisableEventSystem() {
    EventSystem& events = EventSystem::Current();
    // Remembered only if input was on. A second call therefore keeps the first reference, and
    // input that something else switched off stays off in EnableEventSystem.
    if (events.Enabled()) disabledEventSystem_ = events;
    events.SetEnabled(false);
}

// A scene change that began meanwhile switches input on again itself, when it is over.
void UIManager::EnableEventSystem() {
    const Ref<EventSystem> events = std::exchange(disabledEventSystem_, nullptr);
    if (events && !SceneControlManager::Instance().IsLoadingScene) events->SetEnabled(true);
}

}  // namespace hm
