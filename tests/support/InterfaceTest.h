/*
 * Gives interface tests a running application with an analytics sink attached, and shortcuts for
 * pressing back and for reading popups, the player's data, texts and sounds.
 */
#pragma once

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

#include "economy/profile/PlayerDataManager.h"
#include "frame/sound/SoundSFX.h"
#include "platform/widgets/Text.h"
#include "screens/Tour.h"
#include "support/Pointer.h"
#include "support/RecordingSink.h"
#include "support/TestApp.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace hm {

/// The real game on the headless device, with the analytics events that it sends.
class InterfaceTest : public testing::Test {
protected:
    InterfaceTest() { analytics.Attach(); }

    static PopupManager& Popups() { return PopupManager::Instance(); }
    static PopupType Top() { return Popups().CurrentPopupType; }
    static PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
    static std::string TextAt(std::string_view path) { return RequireWidget(path).GetInChildren<Text>()->text; }

    void PressBack() {
        app.device.TapKey(Key::Escape);
        app.Step(3);
    }
    int TimesPlayed(SFXIndex sound) const {
        return int(std::ranges::count(app.device.audio.played, SoundSFX::ClipName(sound)));
    }

    // The order matters: members end in reverse, so the sink outlives the application that reports
    // to it, and the tour, which is given the device inside `app`, has to come after it.
    RecordingSink analytics;
    TestApp app;
    Tour tour{app.device};
};

}  // namespace hm
