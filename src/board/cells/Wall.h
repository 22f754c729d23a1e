#pragma once

#include "platform/scene/Component.h"

namespace hm {

// Something on the top edge (`h`) or the right edge of cell (x, y).
class CellEdge : public Component {
public:
    int x = 4;
    int y = 3;
    bool h = false;

protected:
    // Cuts the link across the edge. Where one of the two cells is missing it destroys the object and answers false.
    bool CutStraightLink();
};

// No chip falls, slides or is swapped across it.
//
// Template "Wall": the root carries Wall and is drawn upright, as on a cell's right edge.
class Wall : public CellEdge {
public:
    void Initialize();
};

// A wall that chips may slide past.
class DropWall : public CellEdge {
public:
    void Initialize() { CutStraightLink(); }
};

}  // namespace hm
