#pragma once

namespace hm {

class GameObject;

/// The boot scene, the lobby, the display's templates and the interface's own popups.
void RegisterInterfaceContent();

/// What differs between the programs in the layers that last.
struct LastingLayers {
    /// Under popups the top of the screen darkens, where the coin bar stands. The editor has no coin bar, and its
    /// desk is wider than the shade.
    bool shadeUnderCoinBar = true;
};

/// The managers and layers that last for the whole run. Every scene that a program starts in needs them.
void BuildLastingObjects(GameObject& parent, LastingLayers layers = {});

/// The lobby's place for the banner of another of our games, just above the level map.
GameObject& BuildPromotionBanner(GameObject& canvas);

void RegisterBootScene();
void RegisterBanners();
void RegisterLobby();
void RegisterHudTemplates();
void RegisterCommonPopups();
void RegisterLevelPopups();
void RegisterTutorialPopup();
void RegisterCelebrations();

inline constexpr const char* kBannerListTemplate = "BannerList";
inline constexpr const char* kFireworksTemplate = "RibbonFireworks";
inline constexpr const char* kStarBurstTemplate = "StarBurst";

}  // namespace hm
