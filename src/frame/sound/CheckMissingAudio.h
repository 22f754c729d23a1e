/*
 * Calls the empty hook CheckMissingAudioFile when the component starts.
 */
#pragma once

#include "frame/sound/SoundSFX.h"
#include "platform/scene/Component.h"

namespace hm {

class CheckMissingAudio final : public Component {
protected:
    void Start() override { SoundSFX::CheckMissingAudioFile(); }
};

}  // namespace hm
