#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace hm {

class SpriteRenderer;

// The layered floor tile of a cell. At level 0 it is hidden.
//
// Template "RockCandy": the root carries RockCandy with `sprites` set; `tile` and `overlay` are the renderers of two
// children at scale 1, the overlay drawn above the tile.
class RockCandy : public Component {
public:
    int Level() const { return level; }
    // Takes effect at once, and then animates. Stops at the number of sprites.
    void SetLevel(int value);

    // True when the last level went, which counts for the goal.
    bool Crush();
    // Takes all levels without counting.
    void Remove();
    void Fill() { SetLevel(level + 1); }

    int level = 0;
    std::vector<std::string> sprites;  // By level - 1.
    std::string crushEffect;           // A template of the "GameEffect" pool, shown for a second at each hit; or empty.
    Ref<SpriteRenderer> tile;
    Ref<SpriteRenderer> overlay;
    float effSpeed = 0.5f;  // Seconds of one change.

private:
    void ShowLevel();
    void Show(SpriteRenderer& renderer, int shownLevel);
    void AnimateChangeFrom(int before);
};

}  // namespace hm
