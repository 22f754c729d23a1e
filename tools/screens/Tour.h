#pragma once

#include <string_view>

#include "autoplay/LevelDriver.h"
#include "ui/popups/PopupType.h"

namespace hm {

/// Takes the running application to a screen, by the way that a player would go wherever there is one.
class Tour : public LevelDriver {
public:
    explicit Tour(HeadlessDevice& headless) : LevelDriver(headless), device(headless) {}

    HeadlessDevice& device;

    /// Boots into the lobby with no popup open, as a player who has come that far.
    void Lobby(int frontierLevel = 1, int coins = 0);
    /// From the launch to a level's first turn. `edit` changes the level first.
    void Playing(int level, const Edit& edit = {});
    /// Plays on until the level has its result.
    void PlayToTheEnd();

    /// Waits until the widget can be clicked, and clicks it. See `FindWidget` for the path.
    void Click(std::string_view path);
    void Wait(double seconds);
    /// Until that popup is on top, and then for its opening animation.
    void Await(PopupType type, double settleSeconds = 1);
};

}  // namespace hm
