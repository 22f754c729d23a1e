/*
 * Edits a UTF-8 string through two byte offsets, caret_ and selectionStart_, with the selection
 * between them in either order. Typing, Backspace and Delete all end in ReplaceSelection, which
 * validates, stores, moves the caret, updates the Text and notifies; a text that is set skips the
 * validation. OnSelect starts an edit by remembering the old text, and OnDeselect ends it by
 * reporting the result. As a password is displayed as asterisks, offsets in text_ and in the
 * visible text differ, and ShownIndex and IndexAt convert between them.
 */
#include "platform/widgets/controls/InputField.h"

#include <glm/common.hpp>

#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/events/EventSystem.h"

namespace hm {
namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }

// Advances by at least one byte and stops at the end: in a text of one two-byte character, 0 leads
// to 2, and 2 stays 2.
std::size_t NextCharacter(std::string_view text, std::size_t index) {
    while (index < text.size() && ++index < text.size() && !StartsCharacter(text[index])) {
    }
    return index;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t index) {
    while (index > 0 && !StartsCharacter(text[--index])) {
    }
    return index;
}

std::size_t CharacterCount(std::string_view text) { return std::size_t(std::ranges::count_if(text, StartsCharacter)); }

std::string Shown(std::string_view text, InputType type) {
    return type == InputType::Password ? std::string(CharacterCount(text), '*') : std::string(text);
}

// A password has one asterisk per character, so in "aéb" the byte offset 3, just before the b,
// becomes 2.
std::size_t ShownIndex(std::string_view text, std::size_t index, InputType type) {
    return type == InputType::Password ? CharacterCount(text.substr(0, index)) : index;
}

// Also true for a number that is still being typed, such as "-" or "1.".
bool LooksLikeNumber(std::string_view text, int decimalPoints) {
    // A minus counts only in front, so "-5" passes and "5-" does not. The empty text passes too.
    if (text.starts_with('-')) text.remove_prefix(1);
    return text.find_first_not_of("0123456789.") == text.npos && std::ranges::count(text, '.') <= decimalPoints;
}

}  // namespace

/// Draws the blinking caret, or the selection, of the field that has the focus.
class InputField::Caret : public Graphic {
public:
    // The caret lies over the text and must not take the presses meant for the field.
    explicit Caret(InputField& field) : field_(field) { raycastTarget = false; }

    void Draw(DrawList& list) override {
        const InputField& field = *field_;
        const Rect from = At(field.selectionStart_), to = At(field.caret_);
        // Counts from the caret's last move, so it is visible right after each move and then for
        // the first half of every cycle. A rate of 0 keeps the count at 0, and the caret steady.
        const double blinks = (Time::UnscaledNow() - field.caretMovedAt_) * field.caretBlinkRate;
        if (field.caret_ != field.selectionStart_) {
            const Rect area = Rect::Between(glm::min(from.Min(), to.Min()), glm::max(from.Max(), to.Max()));
            list.Add(Quad::Upright(area, field.selectionColor));
        } else if (blinks - std::floor(blinks) < 0.5) {
            const Rect area = Rect::Around(to.Center(), {field.caretWidth, to.height});
            list.Add(Quad::Upright(area, field.customCaretColor ? field.caretColor : field.textComponent->color));
        }
    }

private:
    Rect At(std::size_t index) const {
        return field_->textComponent->Layout().Caret(ShownIndex(field_->text_, index, field_->inputType));
    }

    Ref<InputField> field_;
};

// NOLINTNEXTLINE(performance-unnecessary-value-param): a listener may change the string that the caller passed
void InputField::SetText(std::string text) {
    if (text == text_) return;
    SetTextWithoutNotify(text);
    onValueChanged(text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    MoveCaret(text_.size(), false);
    ShowText();
}

void InputField::OnPointer(PointerAction action, const PointerEvent& event) {
    // Noted before the base class handles the press, since that may give the focus. The press that
    // focuses the field thus keeps the whole text selected, and dragging on from it does not
    // change that either.
    if (action == PointerAction::Down) pressGaveFocus_ = !focused_;
    Selectable::OnPointer(action, event);
    if (!focused_ || pressGaveFocus_ || event.button != MouseButton::Left) return;
    if (action == PointerAction::Down) MoveCaret(IndexAt(event.position), Input::KeyHeld(Key::Shift));
    if (action == PointerAction::Drag) MoveCaret(IndexAt(event.position), true);
}

void InputField::OnSelect() {
    focused_ = true;
    textBeforeEdit_ = text_;
    selectionStart_ = 0;
    MoveCaret(text_.size(), true);
    GameObject& caret = textComponent->gameObject().AddChild("Caret");
    // Sharing the pivot and size of the text makes both local coordinate systems agree, so the
    // layout's caret rectangles can be drawn unchanged.
    RectTransform::Of(caret).SetPivot(textComponent->rectTransform().Pivot()).Stretch();
    caretGraphic_ = caret.Add<Caret>(*this);
}

void InputField::OnDeselect() {
    focused_ = false;
    if (caretGraphic_) caretGraphic_->gameObject().Destroy();
    // Listeners get a copy, so they may set the field's text while they still read their argument.
    onEndEdit(std::string(text_));
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::ReadKeys() {
    const bool enter = Input::KeyTyped(Key::Return);
    // The old text is restored before the focus goes, so that the end of the edit reports it.
    if (Input::KeyPressed(Key::Escape)) SetText(textBeforeEdit_);
    if (Input::KeyPressed(Key::Escape) || (enter && lineType == LineType::SingleLine)) {
        return EventSystem::Current().Select(nullptr);
    }
    if (Input::KeyPressed(Key::Tab)) return FocusNext();
    ReadCaretKeys();
    // Below the caret keys, so a read-only text can still be selected and moved through.
    if (readOnly) return;
    if (Input::KeyTyped(Key::Backspace)) Erase(PreviousCharacter(text_, caret_));
    if (Input::KeyTyped(Key::Delete)) Erase(NextCharacter(text_, caret_));
    Type(enter ? std::string_view("\n") : Input::TypedText());
}

void InputField::ReadCaretKeys() {
    const bool extend = Input::KeyHeld(Key::Shift);
    // Without Shift, an arrow key first closes a selection at its near end: with 2 to 5 selected,
    // Left goes to 2 and Right to 5.
    const bool collapse = caret_ != selectionStart_ && !extend;
    // The braces make minmax return values; with two plain arguments it would return references to
    // the members, which MoveCaret changes below.
    const auto [low, high] = std::minmax({caret_, selectionStart_});
    if (Input::KeyTyped(Key::Left)) MoveCaret(collapse ? low : PreviousCharacter(text_, caret_), extend);
    if (Input::KeyTyped(Key::Right)) MoveCaret(collapse ? high : NextCharacter(text_, caret_), extend);
    if (Input::KeyTyped(Key::Home)) MoveCaret(0, extend);
    if (Input::KeyTyped(Key::End)) MoveCaret(text_.size(), extend);
    if (Input::KeyHeld(Key::Control) && Input::KeyPressed(CharacterKey('a'))) {
        selectionStart_ = 0;
        MoveCaret(text_.size(), true);
    }
}

void InputField::Type(std::string_view typed) {
    // Characters go in one by one, so a refused one does not take the others with it: "1a2" typed
    // into an empty integer field leaves "12".
    for (std::size_t index = 0; index < typed.size(); index = NextCharacter(typed, index)) {
        ReplaceSelection(typed.substr(index, NextCharacter(typed, index) - index));
    }
}

bool InputField::Accepts(std::string_view candidate) const {
    if (characterLimit > 0 && CharacterCount(candidate) > std::size_t(characterLimit)) return false;
    if (contentType == ContentType::IntegerNumber || characterValidation == CharacterValidation::Integer) {
        return LooksLikeNumber(candidate, 0);
    }
    const bool decimal =
        contentType == ContentType::DecimalNumber || characterValidation == CharacterValidation::Decimal;
    return !decimal || LooksLikeNumber(candidate, 1);
}

void InputField::ReplaceSelection(std::string_view replacement) {
    const auto [low, high] = std::minmax({caret_, selectionStart_});
    const std::string edited = std::string(text_).replace(low, high - low, replacement);
    // Removal is not validated, so a text that was set beyond the limit can still be shortened.
    if (!replacement.empty() && !Accepts(edited)) return;
    // Replacing a selection by the same characters moves the caret but is no change to report.
    const bool changed = std::exchange(text_, edited) != edited;
    MoveCaret(low + replacement.size(), false);
    ShowText();
    if (changed) onValueChanged(edited);
}

void InputField::Erase(std::size_t towards) {
    // With nothing selected, the range up to the neighbouring character is selected first. At the
    // text's edge both ends are equal, so nothing is removed.
    if (caret_ == selectionStart_) selectionStart_ = towards;
    ReplaceSelection({});
}

void InputField::MoveCaret(std::size_t index, bool extendSelection) {
    caret_ = index;
    if (!extendSelection) selectionStart_ = index;
    caretMovedAt_ = Time::UnscaledNow();
}

void InputField::FocusNext() {
    if (navigation.mode == Navigation::Mode::Explicit) return EventSystem::Current().Select(navigation.next.get());
    Canvas* canvas = gameObject().GetInParent<Canvas>();
    if (navigation.mode == Navigation::Mode::None || !canvas) return;

    auto fields = canvas->gameObject().GetAllInChildren<InputField>();
    // The field itself stays in even if it is not interactable, because the search below has to
    // find it.
    std::erase_if(fields, [this](const InputField* field) { return field != this && !field->IsInteractable(); });
    if (Input::KeyHeld(Key::Shift)) std::ranges::reverse(fields);
    const auto next = std::ranges::find(fields, this) + 1;
    // Past the last field it goes round to the first, or with Shift, where the order is reversed,
    // from the first to the last.
    EventSystem::Current().Select(next == fields.end() ? fields.front() : *next);
}

void InputField::ShowText() {
    if (placeholder) placeholder->SetEnabled(text_.empty());
    if (!textComponent) return;
    textComponent->text = Shown(text_, inputType);
    // What the user types has to appear literally, tags included.
    textComponent->richText = false;
    textComponent->horizontalOverflow = HorizontalOverflow::Overflow;
}

std::size_t InputField::IndexAt(Vec2 screenPoint) const {
    const std::size_t shown =
        textComponent->Layout().IndexAt(ScreenToLocal(textComponent->rectTransform(), screenPoint));
    // Walks whole characters until their visible position reaches the one hit, so the result never
    // falls inside a character.
    std::size_t index = 0;
    while (index < text_.size() && ShownIndex(text_, index, inputType) < shown) index = NextCharacter(text_, index);
    return index;
}

}  // namespace hm
