#pragma once

#include "frame/MonoSingleton.h"

namespace hm {

/// Starts levels from the lobby, and notes the version that was installed first.
class LobbyManager final : public MonoSingleton<LobbyManager> {
public:
    /// The player came back to the lobby after a loss.
    static inline PerLaunch<bool> afterFailed;

    bool isFirstLoad = true;
    bool isInit = false;

    /// The play button: starts the frontier level.
    static void OnPressStartLevel();
    /// Builds that level, switches to the game scene and reports the start.
    static void StartLevel(int level);

    /// The start-up downloads have ended.
    void OnEventRecvLevelData() {}
    static Routine processStageClearEffect();

protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace hm
