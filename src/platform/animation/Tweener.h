#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace hm {

// Base of the tweens that a designer puts on an object. One plays while it is enabled, and disables itself at the end.
class Tweener : public Component {
public:
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
    enum class Style { Once, Loop, PingPong };

    Method method = Method::Linear;
    Style style = Style::Once;
    float delay = 0;
    float duration = 1;
    Action onFinished;

    // The object's tweener of that kind, added when missing, rewound and playing once.
    template <class T>
    static T& Begin(GameObject& object, float duration) {
        T* tweener = object.Get<T>();
        if (!tweener) tweener = &object.Add<T>();
        tweener->Restart(duration);
        return *tweener;
    }

    void ResetToBeginning();
    void Sample(float factor, bool isFinished);  // `factor` is taken before the curve

    virtual void OnUpdate(float factor, bool isFinished) = 0;
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    void Update() override;

private:
    void Restart(float seconds);

    float elapsed_ = 0;
};

// A tweener between two values of the object's transform.
class TransformTweener : public Tweener {
public:
    void OnUpdate(float factor, bool) override { Write(from + (to - from) * factor); }
    void SetStartToCurrentValue() override { from = Read(); }
    void SetEndToCurrentValue() override { to = Read(); }

    Vec3 from{0}, to{0};

protected:
    virtual Vec3 Read() = 0;
    virtual void Write(Vec3 value) = 0;
};

class TweenPosition : public TransformTweener {
public:
    bool worldSpace = false;

protected:
    Vec3 Read() override;
    void Write(Vec3 value) override;
};

class TweenScale : public TransformTweener {
public:
    TweenScale() { from = to = Vec3(1); }

protected:
    Vec3 Read() override;
    void Write(Vec3 value) override;
};

}  // namespace hm
