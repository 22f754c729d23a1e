#pragma once

#include <string_view>

#include "content/ui/Theme.h"

namespace hm {

class Button;
class Camera;
class GameObject;

/// The lake behind the board, with a camera of its own.
void BuildGameBackdrop(GameObject& sceneRoot);
/// The head-up display, after the backdrop. Gives the camera that sees it.
Camera& BuildGameHud(GameObject& sceneRoot);

/// Makes the object a booster's button, with the parts that a `Booster` looks for.
Button& BuildBoosterFace(GameObject& root, std::string_view icon, Tone tone);

}  // namespace hm
