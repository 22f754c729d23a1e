#pragma once

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "analytics/AnalyticsSink.h"
#include "analytics/AppEventManager.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/sound/SoundSFX.h"
#include "platform/widgets/Text.h"
#include "screens/Tour.h"
#include "support/Pointer.h"
#include "support/TestApp.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace hm {

/// The real game on the headless device, with the names of the analytics events that it sends.
class InterfaceTest : public testing::Test, AnalyticsSink {
protected:
    InterfaceTest() { AppEventManager::AttachSink(this); }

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

    TestApp app;
    Tour tour{app.device};
    std::vector<std::string> events;

private:
    void Receive(std::string_view name, std::optional<float>, const EventParameters&) override {
        events.emplace_back(name);
    }
};

}  // namespace hm
