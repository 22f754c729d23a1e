#pragma once

#include "platform/animation/Tween.h"

namespace hm {

class CanvasGroup;
class Graphic;
class RectTransform;

/// Tweens of widgets. Their target is the widget's object, so `Tweens::Kill(object)` stops them.
namespace WidgetTweens {

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween AnchoredMoveX(RectTransform& rect, float x, float seconds);
Tween SizeDelta(RectTransform& rect, Vec2 sizeDelta, float seconds);

}  // namespace WidgetTweens
}  // namespace hm
