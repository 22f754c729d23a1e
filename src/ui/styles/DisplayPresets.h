/*
 * Declares the values that text, image and rich text presets give to display controls, with the
 * defaults of a fresh preset. Settings() pairs fields with `sync` flags, and a control keeps its
 * own value where the flag is false. Some fields also wait on another one: fill settings on
 * `imageType`, gradient corners on `enableVertextGradient`, auto-size limits on `syncAutoSize`. A
 * field with no entry in that list is ignored by the shared loops that copy, capture and apply.
 */
#pragma once

#include <optional>

#include "platform/widgets/Image.h"
#include "platform/widgets/controls/RichControls.h"
#include "ui/styles/StylePresetBase.h"

namespace hm {

struct TextPreset : PresetKind<TextPreset, Text> {
    static constexpr const char* kCopyName = "New Text Style";
    static const PresetSettings& Settings();

    // To leave a control's font alone, clear `syncFont`; an empty font still replaces it, with the
    // body font.
    std::optional<Font> font;
    FontStyle fontStyle = FontStyle::Normal;
    int fontSize = 14;
    Color textColor = Color::Black();
    std::string textMat;
    Vec2 textAnchor = Anchor::TopLeft;
    HorizontalOverflow horzWrap = HorizontalOverflow::Overflow;
    VerticalOverflow vertWrap = VerticalOverflow::Truncate;
    bool resizeForBestFit = false;
    // Applied under `syncBestFit` even while `resizeForBestFit` is false.
    int minSize = 10, maxSize = 40;
    bool isRaycastTarget = true;

    bool syncFont = true, syncFontStyle = true, syncFontSize = true, syncTextColor = true, syncTexMat = true,
         syncTextAnchor = true, syncHorizontalWrapMode = true, syncVerticalWrapMode = true, syncBestFit = true,
         syncRaycastTarget = true;
};

struct ImagePreset : PresetKind<ImagePreset, Image> {
    static constexpr const char* kCopyName = "New Image Style";
    static const PresetSettings& Settings();

    Color color = Color::Black();
    Sprite sprite;
    // Applied without a check for content, so a preset that names no material still replaces the
    // control's while `syncMaterial` is on.
    std::string material;
    bool raycastTarget = true;
    // Has to be set directly: neither capturing a control nor CopyFrom changes it.
    bool preserveAspect = false;
    ImageType imageType = ImageType::Simple;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    // Only the field that matches `fillMethod` reaches the control, and only for a filled image.
    // Changing the method leaves the other fields untouched, so changing it back brings the
    // earlier origin back.
    int origin360 = 0, origin180 = 0, origin90 = 0, originHorz = 0, originVert = 0;  ///< As `Image::fillOrigin`.
    float fillAmount = 1;
    bool clockwise = true;

    bool syncColor = true, syncSprite = true, syncMaterial = true, syncRaycastTarget = true, syncPreserveAspect = true,
         syncImageType = true, syncFillCenter = true, syncFillMethod = true, syncOrigin360 = true, syncOrigin180 = true,
         syncOrigin90 = true, syncOriginHorzontal = true, syncOriginVertical = true, syncFillAmount = true,
         syncClockwise = true;
};

struct RichTextPreset : PresetKind<RichTextPreset, RichText> {
    static constexpr const char* kCopyName = "New Rich Text Style";
    static const PresetSettings& Settings();

    /// This kind's switch is inverted: `ToggleAll(true)` clears its flags and `ToggleAll(false)` sets them. The
    /// wrap mix keeps its flag either way.
    void ToggleAll(bool _isOn) override { SetFlags(Settings(), !_isOn); }

    std::optional<Font> fontAsset;
    std::string materialPreset;
    int materialPresetIndex = 0;
    std::vector<std::string> materialPresets;
    std::vector<int> materialValues{0};
    bool isRightToLeft = false;
    int fontStyles = RichFontStyles::Normal;
    Color color;
    int textAlignment = RichAlignment::BaselineLeft;
    // Captured and copied, but applying the preset leaves the control's wrap mix alone.
    float wrapMix = 0.4f;
    float fontSize = 25;
    int fontWeight = 400;
    // A copy takes this value but keeps its own `syncAutoSize`, so it may apply or skip the limits
    // below differently from the original.
    bool enableAutoSize = false;
    float fontSizeMax = 50, fontSizeMin = 15, charWidthMaxAdjust = 0, lineSpacingMax = 0;
    Color fontColor;
    // Not written to the control itself; it decides whether the four corner colors are.
    bool enableVertextGradient = false;
    std::string colorPreset;
    ColorMode colorMode = ColorMode::FourCornersGradient;
    Color topLeft, topRight, bottomLeft, bottomRight;
    bool overrideTags = false;
    float characterSpacing = 0, wordSpacing = 0, lineSpacing = 0, paragraphSpacing = 0;
    bool enableWordWrapping = true;
    RichOverflowMode overflowMode = RichOverflowMode::Overflow;
    TextureMapping horizontalMapping = TextureMapping::Character, verticalMapping = TextureMapping::Character;
    float lineOffset = 0;
    std::array<float, 4> margins{};
    VertexSortingOrder geometrySorting = VertexSortingOrder::Normal;
    bool richText = true, raycastTarget = true, parseEscapeCharacters = true, visibleDescender = true;
    // After a copy, `syncSpritieAsset` depends on whether this is empty, not on the original's
    // flag.
    std::string spriteAsset;
    bool kerning = true, extraPadding = false;

    // All start true, which in this kind is the state that ToggleAll(false) restores. Code that
    // toggles presets of mixed kinds gets the opposite flags here.
    bool syncFontAsset = true, syncMaterialPreset = true, syncIsRightToLeft = true, syncFontStyles = true,
         syncColor = true, syncTextAligment = true, syncWrapMix = true, syncFontSize = true, syncFontWeight = true,
         syncAutoSize = true, syncFontSizeMax = true, syncFontSizeMin = true, syncCharWidthMaxAdjust = true,
         syncLineSpacingMax = true, syncEnableVertexGradient = true, syncColorPreset = true, syncColorGradient = true,
         syncOverrideTags = true, syncCharacterSpacing = true, syncWordSpacing = true, syncLineSpacing = true,
         syncParagraphSpacing = true, syncWordWrapping = true, syncOverflowMode = true, syncHoriztonalMapping = true,
         syncVerticalMapping = true, syncLineOffset = true, syncMargins = true, syncGeometrySorting = true,
         syncRichText = true, syncRaycastTarget = true, syncParseEscapeCharacters = true, syncVisibleDescender = true,
         syncSpritieAsset = true, syncKerning = true, syncExtraPadding = true;

    /// Only an authoring tool knows the materials of a font; here there are none.
    std::vector<std::string> GetMaterialPresets() const { return {}; }
    std::string GetMaterialPreset(int /*index*/) const { return {}; }
    /// The number of each material preset, from 0.
    std::vector<int> GetMaterialValues() const;
};

}  // namespace hm
