#pragma once

#include "content/ui/Builders.h"

namespace hm::Ui {

/// A window low enough on the screen for the coin bar to show above its ribbon.
Window FrameUnderCoinBar(Popup& popup, const WindowLook& look);

/// A button that costs coins. Its caption, left for a component to fill, is the price.
Button& CoinButton(GameObject& parent, std::string name, const Place& place, Action onClick);
Text& CaptionOf(const Button& button);

/// Makes the object float up and down.
void Bob(GameObject& object, float height = 8);

}  // namespace hm::Ui
