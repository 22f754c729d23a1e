/*
 * Builds a rounded bubble of text near the bottom of the screen, on a camera and canvas made for
 * that one message, and fades it in and out. The text is measured first, because its size decides
 * how large a background is drawn behind it. The current message's root object is remembered so
 * that a new message can destroy it; otherwise the tween sequence destroys it at its end.
 */
#include "platform/services/Toast.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetTweens.h"

namespace hm::Toast {
namespace {

// The toast has a layer and a camera of its own, above whatever the game uses.
constexpr float kCameraDepth = 1000;
constexpr Vec2 kLargestText{520, 64};
constexpr Vec2 kPadding{64, 32};
constexpr float kHeightOnScreen = 160;
constexpr float kFadeSeconds = 0.2f;
constexpr float kShowSeconds = 2;
constexpr float kTexelsPerPixel = 2;
constexpr Rgba kBackground{40, 32, 52, 235};

Ref<GameObject> showing;

Pixels Pill(Vec2 size) {
    Pixels pixels(int(size.x * kTexelsPerPixel), int(size.y * kTexelsPerPixel), kBackground);
    const Vec2 centre = Vec2(pixels.width - 1, pixels.height - 1) / 2.f;
    const float radius = std::min(centre.x, centre.y);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            // How far the column lies beyond the straight middle part, and so inside a round end.
            // For a size of 100 by 40 the image is 200 by 80, the radius 39.5 and the straight
            // part 60 to either side of the centre; column 199 is 39.5 past it.
            const float pastStraight = std::max(std::abs(float(x) - centre.x) - (centre.x - radius), 0.f);
            const float inside = radius - std::hypot(pastStraight, float(y) - centre.y);
            // The alpha falls to zero over the last pixel before the edge, which smooths the
            // outline.
            pixels.At(x, y).a = std::uint8_t(kBackground.a * std::clamp(inside, 0.f, 1.f));
        }
    }
    return pixels;
}

CanvasGroup& AddBubble(GameObject& canvas, const std::string& message) {
    GameObject& bubble = canvas.AddChild("Bubble");
    Text& text = bubble.AddChild("Message").Add<Text>(message);
    text.richText = false;
    text.rectTransform().SetSize(kLargestText);
    const Vec2 size = text.PreferredSize() + kPadding;

    Image& background = bubble.Add<Image>();
    background.SetSprite(Sprite::FromPixels(Pill(size)));
    background.rectTransform().Place(Anchor::Bottom, {0, kHeightOnScreen}, size);

    CanvasGroup& group = bubble.Add<CanvasGroup>();
    // Starts invisible, because the sequence begins by fading it in.
    group.alpha = 0;
    group.blocksRaycasts = false;
    return group;
}

}  // namespace

void Show(const std::string& message) {
    if (showing) showing->Destroy();
    GameObject& root = GameObject::Create("Toast");
    showing = root;
    root.layer = Layer::System;
    Camera& camera = root.AddChild("Camera").Add<Camera>(kCameraDepth, LayerMask(Layer::System));
    GameObject& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>().SetCamera(camera);

    CanvasGroup& group = AddBubble(canvas, message);
    // Lasts 0.2 + 2 + 0.2 = 2.4 seconds, in unscaled time so that a paused game does not hold it
    // up.
    Tweens::Sequence(root)
        .Append(WidgetTweens::Fade(group, 1, kFadeSeconds))
        .AppendInterval(kShowSeconds)
        .Append(WidgetTweens::Fade(group, 0, kFadeSeconds))
        .SetUnscaled()
        .OnComplete({&root, &GameObject::Destroy});
}

}  // namespace hm::Toast
