#pragma once

#include "platform/scene/Component.h"

namespace hm {

// Carries the cameras that look at the board. The board is built around the world's origin and never moves: the rig
// does, so that the origin shows where the display has room for the board, whatever the shape of the screen.
class BoardCameraRig : public Component {
protected:
    void LateUpdate() override;
};

}  // namespace hm
