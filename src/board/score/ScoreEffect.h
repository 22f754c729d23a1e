#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

namespace hm {

class SpriteRenderer;

// A score that floats up from the board.
//
// Template "ScoreEffect": the root carries ScoreEffect with six child renderers in `ImageScoresDigit`, the units
// first, and the digit sprites of each colour. The component lays the digits out.
class ScoreEffect : public Component {
public:
    using Font = std::array<std::string, 10>;  // Sprites by digit.

    static constexpr float TweenTimeValue = 1.2f;

    static void SetScoreEffect(int score, Vec3 position, int colorId);
    void StartScoreEffect(int score, int colorId);

    std::vector<Ref<SpriteRenderer>> ImageScoresDigit;
    Font SpriteImageFontRed, SpriteImageFontOrange, SpriteImageFontYellow;
    Font SpriteImageFontGreen, SpriteImageFontBlue, SpriteImageFontPurple;
    float TweenPosYValue = 60;

private:
    const Font& FontOf(int colorId) const;
};

// A "current of max" counter made of two sprite digits.
class InGameTextDepth : public Component {
public:
    void SetNumber(int current, int max);

    std::vector<std::string> SpritesNumberFont;  // From the digit 1.
    Ref<SpriteRenderer> SRCurrentNumber;
    Ref<SpriteRenderer> SRMaxNumber;
};

}  // namespace hm
