/*
 * Switches on one tutorial group and sets its localized title and description.
 */
#include "ui/popups/level/PopupLiteTutorial.h"

#include <fmt/core.h>

#include "frame/text/LocalizingStringManager.h"

namespace hm {

void PopupLiteTutorial::SetData(int tutorialIndex) {
    // An index outside the list, a negative one included, throws here.
    ObjTutorailGroups.at(std::size_t(tutorialIndex))->SetActive(true);
    const auto& language = LocalizingStringManager::Instance();
    // Text keys count from 1, so index 0 uses TUTORIAL_TITLE_1.
    language.SetLangValue(*TextTutorialTitle, fmt::format("TUTORIAL_TITLE_{}", tutorialIndex + 1));
    language.SetLangValue(*TextTutorialDesc, fmt::format("TUTORIAL_DESC_{}", tutorialIndex + 1));
}

}  // namespace hm
