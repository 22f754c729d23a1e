#pragma once

#include <string_view>

#include "platform/animation/Tween.h"
#include "platform/scene/Templates.h"

namespace hm {

// Shows a fresh copy of an effect's template on the board, and destroys it after `seconds`.
inline void ShowBriefly(std::string_view effectName, Vec2 position, float seconds) {
    GameObject* effect = Instantiate(effectName);
    if (!effect) return;
    effect->transform().SetPosition(Vec3(position, 0));
    Tweens::Sequence(*effect).AppendInterval(seconds).OnComplete({effect, &GameObject::Destroy});
}

}  // namespace hm
