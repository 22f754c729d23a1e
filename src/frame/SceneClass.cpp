/*
 * Makes a waking scene root current and gives scenes a one-frame default show step.
 */
#include "frame/SceneClass.h"

#include "frame/SceneControlManager.h"

namespace hm {

void SceneClass::Awake() { SceneControlManager::Instance().CurrentScene = this; }

Routine SceneClass::OnSceneShow() { co_await NextFrame(); }

}  // namespace hm
