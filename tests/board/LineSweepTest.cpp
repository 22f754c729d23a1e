/*
 * Checks that the comets of a line bomb fly exactly as far as the last cell on either side.
 */
#include "board/spawn/LineSweep.h"

#include <gtest/gtest.h>

#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/World.h"
#include "support/Level.h"

namespace hm {
namespace {

TEST(LineSweep, CometsEndAtTheLastCellOfTheirLine) {
    Level level({"N1 N2  N3 N4 N5 N6", "N3 N4H N5 0  N1 0"});
    level.board().SlotCrush(1, 0, {});
    level.app.Run(0.1);

    const auto sweeps = World::Current().Root().GetAllInChildren<LineSweep>();
    ASSERT_EQ(sweeps.size(), 1u);
    ASSERT_FALSE(sweeps[0]->comets.empty());
    for (const Ref<ParticleSystem>& comet : sweeps[0]->comets) {
        const Emitter& flight = comet->emitter;
        // Speed times lifetime is the flight. From x = 1 it is 3 cells to x = 4, across the hole,
        // and 1 to x = 0, plus half a cell each.
        const float cells = flight.speed.max * flight.lifetime.max / BoardManager::slotoffset;
        EXPECT_NEAR(cells, flight.direction.min == 0 ? 3.5f : 1.5f, 0.01f);
    }
}

}  // namespace
}  // namespace hm
