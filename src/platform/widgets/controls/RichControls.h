#pragma once

// The text, input field and dropdown with the longer lists of settings. A setting that the plain control has too acts
// as it does there; the plain fields below are stored values, which change nothing in our drawing.

#include <array>
#include <optional>
#include <string>

#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/InputField.h"

namespace hm {

/// One horizontal bit and one vertical bit.
namespace RichAlignment {
enum : int { Left = 1, Center = 2, Right = 4, Top = 256, Middle = 512, Bottom = 1024, Baseline = 2048 };
inline constexpr int BaselineLeft = Baseline | Left;
}  // namespace RichAlignment

namespace RichFontStyles {
enum : int { Normal = 0, Bold = 1, Italic = 2, Underline = 4 };
}

enum class RichOverflowMode { Overflow, Ellipsis, Truncate };
enum class TextureMapping { Character, Line, Paragraph };
enum class VertexSortingOrder { Normal, Reverse };
enum class ColorMode { Single, HorizontalGradient, VerticalGradient, FourCornersGradient };

struct CornerColors {
    Color topLeft, topRight, bottomLeft, bottomRight;
    bool operator==(const CornerColors&) const = default;
};

class RichText final : public Text {
public:
    using Text::Text;

    bool isRightToLeft = false;
    float wrapMix = 0.4f;
    float charWidthMaxAdjust = 0, lineSpacingMax = 0;
    bool enableVertexGradient = false;
    std::string colorPreset;
    CornerColors colorGradient;
    bool overrideTags = false;
    float characterSpacing = 0, wordSpacing = 0, extraLineSpacing = 0, paragraphSpacing = 0;
    TextureMapping horizontalMapping = TextureMapping::Character, verticalMapping = TextureMapping::Character;
    float lineOffset = 0;
    std::array<float, 4> margins{};
    VertexSortingOrder geometrySorting = VertexSortingOrder::Normal;
    bool parseEscapeCharacters = true, visibleDescender = true, kerning = true, extraPadding = false;
    std::string spriteAsset;

    int FontStyles() const { return fontStyles_; }
    void SetFontStyles(int styles);
    int TextAlignment() const { return textAlignment_; }
    void SetTextAlignment(int bits);
    RichOverflowMode OverflowMode() const { return overflowMode_; }
    void SetOverflowMode(RichOverflowMode mode);
    bool WordWrapping() const { return horizontalOverflow == HorizontalOverflow::Wrap; }
    void SetWordWrapping(bool wrap) {
        horizontalOverflow = wrap ? HorizontalOverflow::Wrap : HorizontalOverflow::Overflow;
    }

private:
    int fontStyles_ = RichFontStyles::Normal;
    int textAlignment_ = RichAlignment::Middle | RichAlignment::Center;
    RichOverflowMode overflowMode_ = RichOverflowMode::Overflow;
};

class RichInputField final : public InputField {
public:
    int lineLimit = 0;
    bool onFocusSelectAll = true, resetOnDeactivation = true, restoreOnEscapeKey = true, hideSoftKeyboard = false;
    bool richText = true, allowRichTextEditing = true;

    /// Those of its text component, when it has one. No font leaves the one that it has.
    std::optional<Font> FontAsset() const { return textComponent ? std::optional(textComponent->font) : std::nullopt; }
    void SetFontAsset(std::optional<Font> font);
    float PointSize() const { return textComponent ? textComponent->fontSize : 0; }
    void SetPointSize(float size);
};

class RichDropdown final : public Dropdown {};

}  // namespace hm
