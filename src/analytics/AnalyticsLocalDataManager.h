#pragma once

#include "frame/MonoSingleton.h"

namespace hm {

struct AnalyticsLocalData {
    int successiveWinCount = 0;
};

/// Keeps the analytics record in the preferences. A stored record that cannot be read counts as the default one.
class AnalyticsLocalDataManager : public MonoSingleton<AnalyticsLocalDataManager> {
public:
    static constexpr const char* PrefsKey = "Analytics";

    AnalyticsLocalData Data;

    /// The record is written when the frame ends.
    void Save() { dirtyValue = true; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    bool dirtyValue = false;
};

}  // namespace hm
