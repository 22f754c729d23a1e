#pragma once

namespace hm {

class GameObject;

/// The boot scene, the lobby, the display's templates and the interface's own popups.
void RegisterInterfaceContent();

/// The managers and layers that last for the whole run. Every scene that a program starts in needs them.
void BuildLastingObjects(GameObject& parent);

void RegisterBootScene();
void RegisterLobby();
void RegisterHudTemplates();
void RegisterCommonPopups();
void RegisterLevelPopups();
void RegisterTutorialPopup();
void RegisterCelebrations();

inline constexpr const char* kFireworksTemplate = "RibbonFireworks";
inline constexpr const char* kStarBurstTemplate = "StarBurst";

}  // namespace hm
