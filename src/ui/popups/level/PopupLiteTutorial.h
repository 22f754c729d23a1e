#pragma once

#include <vector>

#include "ui/popups/Popup.h"

namespace hm {

class Text;

/// The page that explains something new at the start of a tutorial level.
class PopupLiteTutorial final : public Popup {
public:
    void SetData(int tutorialIndex);

    std::vector<Ref<GameObject>> ObjTutorailGroups;
    Ref<Text> TextTutorialTitle, TextTutorialDesc;
};

}  // namespace hm
