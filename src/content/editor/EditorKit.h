#pragma once

#include <string>
#include <string_view>

#include "content/editor/EditorPictures.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/controls/Toggle.h"

/// The look of the editor's controls: flat and dark, so that the game's pictures stand out.
namespace hm::EditorKit {

inline constexpr Color kDesk = Color::Hex(0x1b1926);
inline constexpr Color kPanel = Color::Hex(0x282539);
inline constexpr Color kControl = Color::Hex(0x484364);
inline constexpr Color kWell = Color::Hex(0x15131e);
inline constexpr Color kInk = Color::Hex(0xf0ecfa);
inline constexpr Color kFaintInk = Color::Hex(0xaaa4c4);
inline constexpr Color kAccent = Color::Hex(0x5fe0c0);
inline constexpr Color kConfirm = Color::Hex(0x26997d);

inline constexpr float kControlHeight = 32;
inline constexpr Vec2 kTileSize{60, 70};
inline constexpr float kGap = 6;

/// A place counted from the parent's top left corner, y downwards.
struct Box {
    float x = 0, y = 0, width = 0, height = kControlHeight;
};

struct LabelStyle {
    float size = 15;
    Color color = kInk;
    Vec2 alignment = Anchor::Left;
};

/// A camera and a canvas with the desk's colour all over it.
GameObject& NewCanvas(GameObject& parent);

/// Its pivot is its centre.
GameObject& Node(GameObject& parent, std::string name, Box box);
GameObject& Fill(GameObject& parent, std::string name, Insets insets = {});
/// Gives the object a rounded background.
Image& Plate(GameObject& object, Color color, const char* sprite = "EditorPlate");
/// Takes no pointer events, like a label. `key` is one of `EditorPictures`, or empty for a picture set later.
Image& Picture(GameObject& parent, std::string_view key, Box box);
Text& Label(GameObject& parent, std::string text, Box box, const LabelStyle& style = {});
/// A small, faint label that names what is below it.
Text& Caption(GameObject& parent, std::string text, float x, float y, float width = 200);
/// Faint, wrapping advice.
Text& Hint(GameObject& parent, std::string text, Box box);

/// Lets the graphic on its object light up under the pointer.
void Brighten(Selectable& control);
Button& PushButton(GameObject& parent, std::string name, std::string text, Box box, Action onClick,
                   Color color = kControl);
Button& ArrowButton(GameObject& parent, std::string name, float angle, Box box, Action onClick);
/// A box with a tick, and its text beside it.
Toggle& CheckBox(GameObject& parent, const std::string& text, Box box, Callback<bool> onChanged);
/// A button that stays lit while it is on.
Toggle& Latch(GameObject& parent, const std::string& text, Box box, Callback<bool> onChanged);
InputField& NumberField(GameObject& parent, std::string name, Box box, int characterLimit);
Dropdown& Choice(GameObject& parent, std::string name, Box box, Callback<int> onChanged);
Slider& WholeSlider(GameObject& parent, std::string name, Box box, int min, int max, Callback<float> onChanged);
/// A minus button, a field and a plus button; the buttons are named by the index and "L" or "R".
InputField& Stepper(GameObject& parent, int index, float x, float y, const Callback<std::string_view>& onStep,
                    const Callback<int>& onEdited);

/// Lays its children out in rows, and is as high as they need.
GameObject& TileGrid(GameObject& parent, std::string name, float y, int columns, Vec2 tileSize = kTileSize);
/// Named by its key, with the key's picture and, where there is room, its title.
GameObject& Tile(GameObject& parent, const std::string& key, Vec2 size = kTileSize);
/// A scroll view that fills the parent below `top`. It returns the content, which stacks its children.
GameObject& ScrollList(GameObject& parent, float top);

}  // namespace hm::EditorKit
