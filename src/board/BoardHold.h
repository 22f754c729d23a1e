#pragma once

#include "platform/scene/Ref.h"

namespace hm {

class GameObject;

// Keeps the board still while an obstacle or the shuffle acts: nothing falls, no match is resolved and no move is
// accepted. Holds may overlap; play goes on when the last one ends, unless the level has ended meanwhile.
class BoardHold {
public:
    enum Kind {
        kQuiet,  // Those who wait for an idle board go on.
        kBusy,   // It also counts as an animation.
    };

    explicit BoardHold(Kind kind);
    BoardHold(const BoardHold&) = delete;
    BoardHold& operator=(const BoardHold&) = delete;
    ~BoardHold();

private:
    Kind kind_;
    Ref<GameObject> cells_;  // A hold is void once its board has been removed.
};

}  // namespace hm
