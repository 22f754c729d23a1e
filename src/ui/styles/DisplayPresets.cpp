/*
 * Lists, for text, image and rich text presets, how each setting travels between preset and
 * control. An entry usually ties a preset field to its `sync` flag and to a place on the control,
 * and When() adds a condition. StylePresetBase walks a list in order, so a later entry can build
 * on what an earlier one did. Conditions restrict applying only; capture and copy run regardless
 * of them.
 */
#include "ui/styles/DisplayPresets.h"

#include <numeric>

#include "ui/styles/SettingNotation.h"

namespace hm {

const PresetSettings& TextPreset::Settings() {
    using P = TextPreset;
    using S = SettingOf<P, Text>;
    // Built on the first call and then shared by all presets of this kind, so no entry may depend
    // on one particular preset. The best-fit switch and its two size limits hang on the single
    // flag `syncBestFit`: with it off, the control keeps all three.
    static const PresetSettings settings{
        S(&P::font, &P::syncFont, kFontOfText),
        S(&P::fontSize, &P::syncFontSize, &Text::fontSize),
        S(&P::fontStyle, &P::syncFontStyle, &Text::fontStyle),
        S(&P::textAnchor, &P::syncTextAnchor, &Text::alignment),
        S(&P::vertWrap, &P::syncVerticalWrapMode, &Text::verticalOverflow),
        S(&P::horzWrap, &P::syncHorizontalWrapMode, &Text::horizontalOverflow),
        S(&P::resizeForBestFit, &P::syncBestFit, &Text::bestFit),
        S(&P::minSize, &P::syncBestFit, &Text::minFontSize),
        S(&P::maxSize, &P::syncBestFit, &Text::maxFontSize),
        S(&P::textColor, &P::syncTextColor, &Text::color),
        S(&P::textMat, &P::syncTexMat, &Text::material),
        S(&P::isRaycastTarget, &P::syncRaycastTarget, &Text::raycastTarget),
    };
    return settings;
}

const PresetSettings& ImagePreset::Settings() {
    using P = ImagePreset;
    using S = SettingOf<P, Image>;
    using enum FillMethod;
    // Looks at the preset, not the control, so the fill settings of a filled preset are written
    // even when `syncImageType` is off.
    constexpr auto isFilled = [](const P& preset) { return preset.imageType == ImageType::Filled; };
    // All five origin fields share the one `Image::fillOrigin`, so the condition lets through only
    // the field of the chosen method: with a filled Radial90 preset and `origin90` 2, the control
    // gets 2 and the other four are skipped. Capture has no such condition, so a control with
    // origin 3 puts 3 into all five.
    const auto origin = [isFilled](FillMethod method, int P::*field, bool P::*sync) {
        return S(field, sync, &Image::fillOrigin).When([=](const P& preset) {
            return isFilled(preset) && preset.fillMethod == method;
        });
    };
    // `fillCenter` is written only when the preset is not filled, the other fill settings only
    // when it is. For `preserveAspect`, a copy takes the flag but not the value.
    static const PresetSettings settings{
        S(&P::color, &P::syncColor, &Image::color),
        S(&P::material, &P::syncMaterial, &Image::material),
        S(&P::sprite, &P::syncSprite, &Image::sprite),
        S(&P::raycastTarget, &P::syncRaycastTarget, &Image::raycastTarget),
        S(&P::imageType, &P::syncImageType, &Image::type),
        S(&P::fillCenter, &P::syncFillCenter, &Image::fillCenter).When(std::not_fn(isFilled)),
        S(&P::fillMethod, &P::syncFillMethod, &Image::fillMethod).When(isFilled),
        origin(Horizontal, &P::originHorz, &P::syncOriginHorzontal),
        origin(Vertical, &P::originVert, &P::syncOriginVertical),
        origin(Radial90, &P::origin90, &P::syncOrigin90),
        origin(Radial180, &P::origin180, &P::syncOrigin180),
        origin(Radial360, &P::origin360, &P::syncOrigin360),
        S(&P::clockwise, &P::syncClockwise, &Image::fillClockwise).When(isFilled),
        S(&P::fillAmount, &P::syncFillAmount, &Image::fillAmount).When(isFilled),
        S(&P::preserveAspect, &P::syncPreserveAspect, &Image::preserveAspect, kValueNotCopied | kNotCaptured),
    };
    return settings;
}

namespace {

using P = RichTextPreset;
using C = RichText;
using S = SettingOf<P, C>;

// The target is a function because a plain member pointer cannot reach a field nested in
// `colorGradient`. The four corners share `syncColorGradient` and also need
// `enableVertextGradient`; if either is false, the control's corners stay as they are.
PresetSetting Corner(Color P::*field, Color CornerColors::*corner) {
    const auto target = [corner](C& text) -> Color& { return text.colorGradient.*corner; };
    return S(field, &P::syncColorGradient, target).When(&P::enableVertextGradient);
}

// A copy syncs its sprite asset exactly when there is one.
void SyncSpriteAssetIfPresent(StylePresetBase& copy, const StylePresetBase& /*original*/) {
    auto& preset = static_cast<P&>(copy);
    // Replaces the flag that the `spriteAsset` entry has just copied, so this step must come after
    // that entry, which would otherwise overwrite the result. An original with the flag set but no
    // sprite asset gives a copy with the flag cleared.
    preset.syncSpritieAsset = !preset.spriteAsset.empty();
}

// A preset with a material name but no font leaves the control's material alone.
bool HasFontAndMaterial(const P& preset) { return preset.fontAsset && !preset.materialPreset.empty(); }

}  // namespace

const PresetSettings& RichTextPreset::Settings() {
    // `materialPresetIndex` and `colorMode` have a null flag, which works only because they have
    // no apply function: Apply reads the flag of each entry that has one. The four auto-size
    // limits need `syncAutoSize` besides their own flag, so with `syncFontSizeMax` on and
    // `syncAutoSize` off, `maxFontSize` stays as it was.
    static const PresetSettings settings{
        S(&P::isRightToLeft, &P::syncIsRightToLeft, &C::isRightToLeft),
        S(&P::fontAsset, &P::syncFontAsset, kFontOfText),
        S(&P::materialPreset, &P::syncMaterialPreset, &C::material).When(HasFontAndMaterial),
        S(&P::materialPresetIndex, nullptr),
        S(&P::fontStyles, &P::syncFontStyles, Property{&C::FontStyles, &C::SetFontStyles}),
        S(&P::fontSize, &P::syncFontSize, &C::fontSize),
        S(&P::fontWeight, &P::syncFontWeight, kNotCopied),
        S(&P::enableAutoSize, &P::syncAutoSize, &C::bestFit, kFlagNotCopied),
        S(&P::fontSizeMax, &P::syncFontSizeMax, &C::maxFontSize).When(&P::syncAutoSize),
        S(&P::fontSizeMin, &P::syncFontSizeMin, &C::minFontSize).When(&P::syncAutoSize),
        S(&P::charWidthMaxAdjust, &P::syncCharWidthMaxAdjust, &C::charWidthMaxAdjust).When(&P::syncAutoSize),
        S(&P::lineSpacingMax, &P::syncLineSpacingMax, &C::lineSpacingMax).When(&P::syncAutoSize),
        S(&P::color, &P::syncColor, &C::color),
        S(&P::enableVertextGradient, &P::syncEnableVertexGradient, &C::enableVertexGradient, kNotApplied),
        S(&P::colorPreset, &P::syncColorPreset, &C::colorPreset, kNotApplied),
        S(&P::colorMode, nullptr),
        Corner(&P::topLeft, &CornerColors::topLeft),
        Corner(&P::topRight, &CornerColors::topRight),
        Corner(&P::bottomLeft, &CornerColors::bottomLeft),
        Corner(&P::bottomRight, &CornerColors::bottomRight),
        S(&P::characterSpacing, &P::syncCharacterSpacing, &C::characterSpacing),
        S(&P::wordSpacing, &P::syncWordSpacing, &C::wordSpacing),
        S(&P::lineSpacing, &P::syncLineSpacing, &C::extraLineSpacing),
        S(&P::paragraphSpacing, &P::syncParagraphSpacing, &C::paragraphSpacing),
        S(&P::enableWordWrapping, &P::syncWordWrapping, Property{&C::WordWrapping, &C::SetWordWrapping}),
        S(&P::wrapMix, &P::syncWrapMix, &C::wrapMix, kNotApplied | kNotToggled),
        S(&P::overflowMode, &P::syncOverflowMode, Property{&C::OverflowMode, &C::SetOverflowMode}),
        S(&P::horizontalMapping, &P::syncHoriztonalMapping, &C::horizontalMapping),
        S(&P::verticalMapping, &P::syncVerticalMapping, &C::verticalMapping),
        S(&P::lineOffset, &P::syncLineOffset, &C::lineOffset),
        S(&P::textAlignment, &P::syncTextAligment, Property{&C::TextAlignment, &C::SetTextAlignment}),
        S(&P::overrideTags, &P::syncOverrideTags, &C::overrideTags),
        S(&P::margins, &P::syncMargins, &C::margins),
        S(&P::geometrySorting, &P::syncGeometrySorting, &C::geometrySorting),
        S(&P::richText, &P::syncRichText, &C::richText),
        S(&P::raycastTarget, &P::syncRaycastTarget, &C::raycastTarget),
        S(&P::parseEscapeCharacters, &P::syncParseEscapeCharacters, &C::parseEscapeCharacters),
        S(&P::visibleDescender, &P::syncVisibleDescender, &C::visibleDescender, kNotCaptured),
        S(&P::spriteAsset, &P::syncSpritieAsset, &C::spriteAsset),
        {.copy = SyncSpriteAssetIfPresent},
        S(&P::kerning, &P::syncKerning, &C::kerning),
        S(&P::extraPadding, &P::syncExtraPadding, &C::extraPadding),
    };
    return settings;
}

std::vector<int> RichTextPreset::GetMaterialValues() const {
    // Sized from the preset list so that the two always match: three presets would give 0, 1 and
    // 2, and the empty list returned here gives an empty result.
    std::vector<int> values(GetMaterialPresets().size());
    std::iota(values.begin(), values.end(), 0);
    return values;
}

}  // namespace hm
