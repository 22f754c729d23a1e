#pragma once

#include <string>

#include "frame/SceneClass.h"
#include "platform/scene/PerLaunch.h"

namespace hm {

class InputField;

/// Collects the settings of a batch test of levels and loads the tables. Nothing here plays the levels.
class SceneLevelTestToolStart final : public SceneClass {
public:
    static inline PerLaunch<int> TestStartLevel{1}, TestEndLevel{100}, TestPlayCount{1};
    static inline PerLaunch<float> TestTimeScale{3.0f}, TestStartUnixTime;
    static inline Ref<GameObject> TemplateDoingLevelTestText;

    Ref<InputField> InputStartLevel, InputEndLevel, InputTimeScale;
    Ref<GameObject> ObjDoingLevelTestText;

    /// A text that is not a number stores 0.
    void OnValueChangedInputStartLevel(const std::string& text);
    void OnValueChangedInputEndLevel(const std::string& text);
    void OnValueChangedInputTimeScale(const std::string& text);
    /// Does nothing while the settings make no sense.
    void OnPressTestStart();

protected:
    void Start() override;

private:
    Routine LoadBehindVeil();
};

class SceneLevelTestTool final : public Component {};

}  // namespace hm
