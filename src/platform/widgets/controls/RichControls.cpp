/*
 * Stores rich settings as given, so that they read back unchanged, and maps them onto the plain
 * fields that Text draws from. Several values can share one result: Ellipsis cuts the text just as
 * Truncate does.
 */
#include "platform/widgets/controls/RichControls.h"

namespace hm {

void RichText::SetFontStyles(int styles) {
    fontStyles_ = styles;
    fontStyle = styles & RichFontStyles::Bold ? FontStyle::Bold : FontStyle::Normal;
}

void RichText::SetTextAlignment(int bits) {
    // The low bit gives 0, the high bit 1, and neither or both 0.5.
    const auto place = [bits](int low, int high) { return 0.5f + float(bool(bits & high) - bool(bits & low)) / 2; };
    textAlignment_ = bits;
    alignment = {place(RichAlignment::Left, RichAlignment::Right), place(RichAlignment::Bottom, RichAlignment::Top)};
}

void RichText::SetOverflowMode(RichOverflowMode mode) {
    overflowMode_ = mode;
    verticalOverflow = mode == RichOverflowMode::Overflow ? VerticalOverflow::Overflow : VerticalOverflow::Truncate;
}

void RichInputField::SetFontAsset(std::optional<Font> font) {
    if (textComponent && font) textComponent->font = *font;
}

void RichInputField::SetPointSize(float size) {
    if (textComponent) textComponent->fontSize = size;
}

}  // namespace hm
