#include "play/BoardCameraRig.h"

#include "ui/hud/CPanelGameUI.h"

namespace hm {

// It moves in whole pixels, which keeps the pieces sharp.
void BoardCameraRig::LateUpdate() {
    const Vec3 offCentre = CPanelGameUI::Instance().GetBoardPosition();
    const Vec3 step(std::trunc(offCentre.x), std::trunc(offCentre.y), 0);
    if (step != Vec3(0)) transform().SetPosition(transform().Position() - step);
}

}  // namespace hm
