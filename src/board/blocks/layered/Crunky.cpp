/*
 * Takes one layer per accepted hit, and on the last one counts the goal and removes itself.
 */
#include "board/blocks/layered/Crunky.h"

#include "frame/sound/SoundSFX.h"
#include "play/GameMain.h"

namespace hm {
namespace {

constexpr float kCrumbleSeconds = 1.2f;

}  // namespace

void Crunky::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
    if (!TakeHitOfEvent()) return;
    --level;
    SoundSFX::PlayCap(SFXIndex::CrackerRemove);
    Trigger("SetLevelDown");
    // A further hit takes `level` below 0 and stops here.
    if (level != 0 || destroying) return;
    GameMain::main->DecreaseCollect(CollectBlockType::Crunky, true);
    Remove(kCrumbleSeconds);
}

}  // namespace hm
