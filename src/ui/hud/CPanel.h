#pragma once

#include <map>
#include <string>

#include "platform/animation/Clip.h"
#include "platform/scene/Component.h"
#include "platform/scene/PerLaunch.h"

namespace hm {

/// A panel of the page switcher, which may play a clip as it is shown or hidden. Clips run in unscaled time.
class CPanel : public Component {
public:
    /// How many panel clips are running.
    static inline PerLaunch<int> uiAnimation;

    void SetActive(bool a);

    std::map<std::string, Clip> clips;
    std::string show, hide;  ///< Names in `clips`; empty for none.

protected:
    void Update() override;
    void OnDestroy() override { EndClip(); }

private:
    void Play(const std::string& clip);
    void EndClip();

    std::string currentClip;
    float clipTime_ = 0;
};

}  // namespace hm
