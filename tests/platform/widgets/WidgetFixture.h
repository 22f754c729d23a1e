#pragma once

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "support/Pointer.h"
#include "support/TestApp.h"

namespace hm {

/// A canvas of 640 x 960 whose units are the screen's pixels.
class WidgetFixture : public testing::Test {
protected:
    WidgetFixture() { root.Add<Canvas>().SetCamera(GameObject::Create("Camera").Add<Camera>()); }

    /// A plain image, placed from its parent's lower left corner.
    static GameObject& Box(GameObject& parent, std::string name, Rect place) {
        GameObject& box = parent.AddChild(std::move(name));
        box.Add<Image>().rectTransform().Place(Anchor::BottomLeft, place.Min(), place.Size());
        return box;
    }

    TestApp app;
    GameObject& root = GameObject::Create("Canvas");
};

}  // namespace hm
