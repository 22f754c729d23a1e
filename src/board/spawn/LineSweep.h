#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace hm {

class ParticleSystem;

/// Fits the picture of a line of crushes, which runs along its object's x axis, to the cells that lie on that line.
class LineSweep final : public Component {
public:
    /// Each flies left or right until it has passed the last cell on its side.
    std::vector<Ref<ParticleSystem>> comets;
    /// Each spans the cells. They share an object, which is moved to their middle.
    std::vector<Ref<ParticleSystem>> beams;

protected:
    void OnEnable() override { fitted_ = false; }
    /// An effect is placed after it is switched on.
    void LateUpdate() override;

private:
    bool fitted_ = false;
};

}  // namespace hm
