#pragma once

#include <string>
#include <string_view>

#include "content/ui/Theme.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/popups/Popup.h"

namespace hm {

class Camera;

/// Where a widget stands: its centre is `at`, counted from the point `anchor` of its parent.
struct Place {
    Vec2 at{0};
    Vec2 size{0};  ///< Zero is a picture's own size.
    Vec2 anchor = Anchor::Center;
};

struct ButtonLook {
    std::string_view key;  ///< Of its caption.
    Tone tone = Tone::Green;
    std::string_view icon;  ///< Stands to the left of the caption.
};

struct WindowLook {
    std::string_view titleKey;
    Vec2 size{560, 440};
    bool closable = true;
};

/// The cream panel of a popup. Its face lies 36 inside its sides, 76 below its top and 48 above its bottom.
struct Window {
    GameObject& panel;
    Text& title;
    GameObject* close;  ///< Null when the window is not closable.
};

/// The pieces from which scenes and popups are put together. Only panels and controls take the pointer.
namespace Ui {

inline constexpr Vec2 kButtonSize{300, 88};

/// A new camera under `parent` that sees only that layer, and a full-screen canvas beside it.
struct Stage {
    Camera& camera;
    GameObject& canvas;
};
Stage NewStage(GameObject& parent, std::string name, int layer, float depth);

GameObject& Node(GameObject& parent, std::string name, const Place& place = {});
/// Spans its parent, less the insets.
GameObject& Fill(GameObject& parent, std::string name, Insets insets = {});
/// Centres its children side by side, or one above the other. Each keeps its own size.
GameObject& Row(GameObject& parent, std::string name, const Place& place, float spacing = 0);
GameObject& Column(GameObject& parent, std::string name, const Place& place, float spacing = 0);

/// A sprite fitted into its place, on an object of the same name.
Image& Picture(GameObject& parent, std::string_view sprite, const Place& place = {});
/// A nine-sliced sprite: "Panel", "Card", "Inset", "Pill" or "Ribbon".
Image& Panel(GameObject& parent, std::string_view sprite, const Place& place);
/// One colour over the whole parent, and over the window's sides when the parent is the screen.
Image& Veil(GameObject& parent, std::string name, Color color);
/// A picture that covers the whole parent, held at `anchor`. The window's sides continue it, under its plain top,
/// "<sprite>Beside", when it has one: the same band of it without what is to be seen only once.
Image& Backdrop(GameObject& parent, std::string_view sprite, Vec2 anchor);
/// Lets the window's sides continue a picture that spans the screen's width, from its plain variant when it has one.
Image& Continued(Image& image, std::string_view plainVariant = {});
/// Slowly turning rays, behind a prize.
Image& Sunburst(GameObject& parent, const Place& place, Color color = Theme::kHoney);
/// The name of a sprite that comes in tones: "Button", "Round", "Badge" or "Plate".
std::string Toned(std::string_view family, Tone tone);

/// The text of a key in the player's language; no key leaves it for a component to fill. It shrinks to fit its place.
Text& Label(GameObject& parent, std::string_view key, const Place& place, const Lettering& lettering = Theme::kBody);
/// A label for a component to fill with a number or another text that stays on one line.
Text& Figure(GameObject& parent, std::string name, const Place& place, const Lettering& lettering = Theme::kBold);

/// Makes a picture a button.
Button& Clickable(Image& face, Action onClick);
/// Its caption is the child "Label".
Button& TextButton(GameObject& parent, std::string name, const ButtonLook& look, const Place& place, Action onClick);
Button& RoundButton(GameObject& parent, std::string name, std::string_view icon, Tone tone, const Place& place,
                    Action onClick);

/// A panel with its title on a ribbon and a button "Close", in the middle of the popup or of `parent`.
Window PopupFrame(Popup& popup, const WindowLook& look, GameObject* parent = nullptr);
/// A text button that scales in as its popup opens, centred `height` above the panel's lower edge.
Button& PopupButton(Popup& popup, GameObject& panel, std::string name, const ButtonLook& look, Vec2 fromBottom,
                    Action onClick, Vec2 size = kButtonSize);

/// Lets the popup manager open that kind. The builder adds the popup's component to the root, which spans the screen.
void RegisterPopup(PopupType type, Builder builder);
/// The name of that kind's template.
std::string PopupTemplateName(PopupType type);

}  // namespace Ui

}  // namespace hm
