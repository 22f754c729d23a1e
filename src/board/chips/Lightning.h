#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

namespace hm {

class LineRenderer;

// A jittering line between two objects. It fades out once either of them is gone.
//
// Template "Lightning": the root carries Lightning, a LineRenderer, and an Animator with the state "LightningFadeOut".
class Lightning : public Component {
public:
    static Lightning* CreateLightning(int bend, GameObject& start, GameObject& end, Color color);
    void Remove();

    void Start() override;
    void Update() override;

    int bend = 2;  // The number of bent points.
    Ref<GameObject> start;
    Ref<GameObject> end;
    Color color{1, 1, 1, 1};
    float frequency = 20;  // Changes of shape per second.
    std::string sortingLayer = "GameEffect";
    int sortingOrder = 0;
    bool destroing = false;

private:
    void Jitter();
    Routine FadeOut();

    Vec3 a{0};
    Vec3 b{0};
    std::vector<Vec3> bendPoint;
    double lastTime = -100;
    Ref<LineRenderer> line;
};

}  // namespace hm
