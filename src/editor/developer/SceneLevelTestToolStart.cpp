/*
 * Stores the typed settings of a level test in static values and, once they pass the check, notes
 * the start time and loads the game tables behind the loading screen.
 */
#include "editor/developer/SceneLevelTestToolStart.h"

#include <charconv>

#include "editor/EditorTools.h"
#include "frame/Utils.h"
#include "frame/tables/GameDataLoadManager.h"
#include "platform/data/Strings.h"
#include "ui/UIManager.h"

namespace hm {

void SceneLevelTestToolStart::Start() {
    TestPlayCount = 1;
    TemplateDoingLevelTestText = ObjDoingLevelTestText;
}

void SceneLevelTestToolStart::OnValueChangedInputStartLevel(const std::string& text) {
    TestStartLevel = Strings::ToInt(text).value_or(0);
}

void SceneLevelTestToolStart::OnValueChangedInputEndLevel(const std::string& text) {
    TestEndLevel = Strings::ToInt(text).value_or(0);
}

void SceneLevelTestToolStart::OnValueChangedInputTimeScale(const std::string& text) {
    float scale = 0;
    const char* end = text.data() + text.size();
    // The whole text has to be a number: "2.5" is stored as it is, while "2x" stops before the end
    // and gives 0, as does an empty text.
    TestTimeScale = std::from_chars(text.data(), end, scale).ptr == end ? scale : 0;
}

void SceneLevelTestToolStart::OnPressTestStart() {
    // The 0 stored for unreadable input is rejected here, as is a range such as 5 to 3.
    if (*TestStartLevel <= 0 || *TestEndLevel < *TestStartLevel || *TestTimeScale <= 0) return;
    TestStartUnixTime = Utils::ConvertToTimestampDouble(DateTime::Now());
    StartRoutine(LoadBehindVeil());
}

Routine SceneLevelTestToolStart::LoadBehindVeil() {
    UIManager::Instance().ShowLoading();
    GameDataLoadManager::Instance().StartLoadData();
    while (GameDataLoadManager::Instance().IsLoading()) co_await NextFrame();
    UIManager::Instance().HideLoading();
}

}  // namespace hm
