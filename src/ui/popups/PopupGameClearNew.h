#pragma once

#include <string>
#include <vector>

#include "platform/scene/PerLaunch.h"
#include "ui/popups/Popup.h"

namespace hm {

class AudioSource;
class Text;
enum class AdAccessedBy;
enum class AdCompletedStepReached;

/// The last window of a won level: counts the score up, awards the stars and offers the next level.
class PopupGameClearNew final : public Popup {
public:
    static PerLaunch<AdAccessedBy> accessedBy;

    void SetPopupLevelSuccess(int score, int level, int starCount);
};

}  // namespace hm
