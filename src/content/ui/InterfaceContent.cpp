/*
 * Calls the interface's eight registration functions one after the other and does nothing else.
 */
#include "content/ui/InterfaceContent.h"

namespace hm {

void RegisterInterfaceContent() {
    RegisterBootScene();
    RegisterBanners();
    RegisterLobby();
    RegisterHudTemplates();
    RegisterCommonPopups();
    RegisterLevelPopups();
    RegisterTutorialPopup();
    RegisterCelebrations();
}

}  // namespace hm
