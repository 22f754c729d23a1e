#pragma once

#include <string_view>

#include "frame/sound/SFXIndex.h"
#include "platform/audio/Audio.h"

namespace hm {

class Component;

/// Sound effects by event. Each operation gives the playing source, which is empty when nothing plays: an index without
/// a clip is silent.
namespace SoundSFX {

/// Empty for an index without a clip.
std::string_view ClipName(SFXIndex index);

Ref<AudioSource> Play(SFXIndex index, bool loop = false, float delay = 0, Action endCallBack = {});
Ref<AudioSource> Play(std::string_view clipName, bool loop = false, float delay = 0, Action endCallBack = {});
Ref<AudioSource> PlayPitch(SFXIndex index, bool loop, float delay, float pitch, Action endCallBack = {});

/// For sounds that many pieces may ask for at once. Without `cappedId` the clip is its own group.
Ref<AudioSource> PlayCap(SFXIndex index, std::string_view cappedId = {});
/// The wait is a routine of `component`, and dies with it.
void PlayCapDelay(Component& component, float delay, SFXIndex index, std::string_view cappedId = {});

/// A hook for development builds; the tests check the shipped clips.
inline void CheckMissingAudioFile() {}

}  // namespace SoundSFX
}  // namespace hm
