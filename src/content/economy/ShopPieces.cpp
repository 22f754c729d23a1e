/*
 * Provides pieces that several shop popups share: a window lowered to clear the coin bar, a button
 * priced in coins, access to a button's caption, and an endless bobbing motion.
 */
#include "content/economy/ShopPieces.h"

#include "platform/animation/TweenAnimation.h"

namespace hm {

Window Ui::FrameUnderCoinBar(Popup& popup, const WindowLook& look) {
    constexpr float kHighestTop = 362;  // above the middle of the shortest screen
    const Window window = PopupFrame(popup, look);
    // A window moves down by as much as its top would pass 362. A height of 810 gives 362 - 405 =
    // -43, while one of 600 gives 62, which the minimum turns into 0, so it stays centred.
    RectTransform::Of(window.panel).SetAnchoredY(std::min(0.0f, kHighestTop - look.size.y / 2));
    return window;
}

Button& Ui::CoinButton(GameObject& parent, std::string name, const Place& place, Action onClick) {
    return TextButton(parent, std::move(name), {{}, Tone::Orange, "Coin"}, place, std::move(onClick));
}

// The result is dereferenced unchecked, so the button must have a Text somewhere beneath it.
Text& Ui::CaptionOf(const Button& button) { return *button.gameObject().GetInChildren<Text>(true); }

void Ui::Bob(GameObject& object, float height) {
    object.Add<TweenAnimation>([height](GameObject& o) {
        return Tweens::LocalMoveY(o, o.transform().LocalPosition().y + height, 1.1f)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kForever, LoopType::Yoyo);
    });
}

}  // namespace hm
