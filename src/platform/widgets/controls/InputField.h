#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/controls/Selectable.h"

namespace hm {

class Image;
class Text;

enum class ContentType { Standard, IntegerNumber, DecimalNumber };
enum class CharacterValidation { None, Integer, Decimal };
enum class LineType { SingleLine, MultiLine };
enum class InputType { Standard, Password };
enum class KeyboardType { Default, NumberPad };

/// A text that the user edits with the keys. A click or Tab gives it the focus with everything selected; Return or a
/// press elsewhere ends the edit, and Escape ends it with the old text back.
class InputField : public Selectable {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  ///< Seen while the text is empty.

    int characterLimit = 0;  ///< 0 is none.
    /// Either of these two keeps out what does not belong in a number.
    ContentType contentType = ContentType::Standard;
    CharacterValidation characterValidation = CharacterValidation::None;
    LineType lineType = LineType::SingleLine;
    InputType inputType = InputType::Standard;
    bool readOnly = false;

    float caretBlinkRate = 1;  ///< Blinks a second; 0 is steady.
    int caretWidth = 2;
    bool customCaretColor = false;  ///< Otherwise it has the text's colour.
    Color caretColor = Color::Black();
    Color selectionColor = Color::Hex(0x6aa9ff, 0.45f);

    /// For a device with an on-screen keyboard.
    KeyboardType keyboardType = KeyboardType::Default;
    bool hideMobileInput = false;

    const std::string& GetText() const { return text_; }
    /// Neither limit nor validation applies to a text that is set.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool IsFocused() const { return focused_; }

    bool Handles(PointerAction action) const override { return action != PointerAction::Scroll; }
    void OnPointer(PointerAction action, const PointerEvent& event) override;

protected:
    void OnSelect() override;
    void OnDeselect() override;
    void OnEnable() override;

private:
    friend class EventSystem;
    class Caret;

    void ReadKeys();
    void ReadCaretKeys();
    void Type(std::string_view typed);
    bool Accepts(std::string_view candidate) const;
    void ReplaceSelection(std::string_view replacement);
    void Erase(std::size_t towards);
    void MoveCaret(std::size_t index, bool extendSelection);
    void FocusNext();
    void ShowText();
    std::size_t IndexAt(Vec2 screenPoint) const;

    std::string text_, textBeforeEdit_;
    std::size_t caret_ = 0, selectionStart_ = 0;  // byte offsets; equal when nothing is selected
    double caretMovedAt_ = 0;
    Ref<Graphic> caretGraphic_;
    bool focused_ = false;
    bool pressGaveFocus_ = false;
};

}  // namespace hm
