/*
 * Holds the layer count of a floor tile and keeps two renderers in step with it. Level changes go
 * through SetLevel, which first settles the picture at the new level and then starts a scale tween
 * from the old one. When that tween ends, ShowLevel runs again and restores the resting state.
 */
#include "board/cells/RockCandy.h"

#include "board/spawn/BoardPools.h"
#include "platform/animation/Tween.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Pool.h"
#include "play/GameMain.h"

namespace hm {

constexpr float kCrushEffectSeconds = 1;

void RockCandy::SetLevel(int value) {
    // The upper bound keeps level - 1 a valid index into sprites.
    const int before = std::exchange(level, std::clamp(value, 0, static_cast<int>(sprites.size())));
    ShowLevel();
    if (level != before) AnimateChangeFrom(before);
}

bool RockCandy::Crush() {
    if (level <= 0) return false;
    SetLevel(level - 1);
    ShowEffect(GameEffectPool().Spawn(crushEffect), transform().Position(), kCrushEffectSeconds);
    if (level > 0) return false;
    GameMain::main->DecreaseCollect(CollectBlockType::RockCandy, true);
    return true;
}

void RockCandy::Remove() {
    if (level > 0) SetLevel(0);
}

// The picture of rest. It also cuts short a change that is still playing.
void RockCandy::ShowLevel() {
    Show(*tile, level);
    Show(*overlay, 0);
}

void RockCandy::Show(SpriteRenderer& renderer, int shownLevel) {
    Tweens::Kill(renderer.gameObject());
    renderer.transform().SetLocalScale(1);
    renderer.SetEnabled(shownLevel > 0);
    if (shownLevel > 0) renderer.sprite = sprites[static_cast<std::size_t>(shownLevel - 1)];
}

// The higher of the two levels grows or shrinks over the lower one.
void RockCandy::AnimateChangeFrom(int before) {
    const auto [lower, higher] = std::minmax(before, level);
    // From 3 to 2 the tile shows 2 while the overlay shows 3 and shrinks; from 0 to 1 there is
    // nothing beneath, so the tile itself grows.
    SpriteRenderer& changing = lower > 0 ? *overlay : *tile;
    Show(*tile, lower);
    Show(changing, higher);
    const bool grows = level > before;
    changing.transform().SetLocalScale(grows ? 0.0f : 1.0f);
    Tweens::Scale(changing.gameObject(), grows ? 1.0f : 0.0f, effSpeed).OnComplete({this, &RockCandy::ShowLevel});
}

}  // namespace hm
