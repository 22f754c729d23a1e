/*
 * Registers the game's content in a fixed sequence: embedded tables first, then the lookup for
 * system texts, then board, interface and economy, with the game scene last.
 */
#include "content/Content.h"

#include "content/board/BoardContent.h"
#include "content/economy/EconomyContent.h"
#include "content/scenes/GameScene.h"
#include "content/ui/InterfaceContent.h"
#include "frame/tables/EmbeddedTables.h"
#include "frame/text/LocalizingStringManager.h"
#include "platform/services/SystemTexts.h"

namespace hm {

void RegisterContent() {
    RegisterEmbeddedTables();
    SystemTexts::Use(Localized);
    RegisterBoardContent();
    RegisterInterfaceContent();
    RegisterEconomyContent();
    RegisterGameScene();
}

}  // namespace hm
