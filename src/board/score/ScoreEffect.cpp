/*
 * Shows a score as coloured digit sprites that rise and then go back to the pool, and sets a
 * two-digit counter. SetScoreEffect spawns, parents, places and scales the object before
 * StartScoreEffect lays out the digits, since the rise starts from the local position set by then.
 * The pool return and the rise both take TweenTimeValue.
 */
#include "board/score/ScoreEffect.h"

#include "board/spawn/BoardPools.h"
#include "board/spawn/SpawnStringEffect.h"
#include "platform/animation/Tween.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "play/GameMain.h"

namespace hm {
namespace {

constexpr int kLargeScore = 2000;
constexpr float kLargeScale = 1.4f;

}  // namespace

void ScoreEffect::SetScoreEffect(int score, Vec3 position, int colorId) {
    GameObject* object = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::ScoreEffect);
    if (!object) return;
    if (const auto& camera = GameMain::main->GameEffectCamera) object->SetParent(&camera->gameObject());
    ShowEffect(object, position, TweenTimeValue);
    // Set on both branches because a pooled copy may still have the larger scale from its last
    // use. A score of exactly 2000 counts as large.
    object->transform().SetLocalScale(score >= kLargeScore ? kLargeScale : 1.0f);
    if (auto* effect = object->Get<ScoreEffect>()) effect->StartScoreEffect(score, colorId);
}

void ScoreEffect::StartScoreEffect(int score, int colorId) {
    float width = 0;
    int rest = std::max(score, 0);
    for (const auto& digit : ImageScoresDigit) {
        // The units digit stays on even at 0, so a zero or negative score shows "0". For 120 the
        // digits come out as 0, 2, 1 and the remaining renderers are switched off. Digits beyond
        // the last renderer are dropped.
        digit->SetEnabled(rest > 0 || digit == ImageScoresDigit.front());
        if (!digit->Enabled()) continue;
        digit->sprite = FontOf(colorId)[static_cast<std::size_t>(rest % 10)];
        digit->transform().SetLocalPosition(Vec2(-width - digit->sprite.Size().x / 2, 0));
        width += digit->sprite.Size().x;
        rest /= 10;
    }
    // The digits were laid leftwards from 0, so half the width centres them. Three digits 20 wide
    // sit at -10, -30 and -50, then move by 30 to 20, 0 and -20.
    for (const auto& digit : ImageScoresDigit) {
        digit->transform().SetLocalPosition(digit->transform().LocalPosition() + Vec3(width / 2, 0, 0));
    }
    Tweens::LocalMoveY(gameObject(), transform().LocalPosition().y + TweenPosYValue, TweenTimeValue)
        .SetEase(Ease::OutBack);
}

// Colour 0 and any value outside 1 to 5 use the red font.
const ScoreEffect::Font& ScoreEffect::FontOf(int colorId) const {
    switch (colorId) {
        case 1: return SpriteImageFontOrange;
        case 2: return SpriteImageFontYellow;
        case 3: return SpriteImageFontGreen;
        case 4: return SpriteImageFontBlue;
        case 5: return SpriteImageFontPurple;
        default: return SpriteImageFontRed;
    }
}

// Both numbers start at 1, which maps to index 0. A 0 or a number beyond the font makes at() throw
// std::out_of_range.
void InGameTextDepth::SetNumber(int current, int max) {
    SRCurrentNumber->sprite = SpritesNumberFont.at(static_cast<std::size_t>(current - 1));
    SRMaxNumber->sprite = SpritesNumberFont.at(static_cast<std::size_t>(max - 1));
}

}  // namespace hm
