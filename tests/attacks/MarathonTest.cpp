/*
 * Plays the same list of levels twice in one app and compares what is left after each lap. The
 * first lap may grow the pools; the second has to end with the same number of objects and at most
 * a fifth more heap bytes.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include "autoplay/LevelDriver.h"
#include "autoplay/Policy.h"
#include "frame/SceneControlManager.h"
#include "frame/tables/ServerDataTable.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Random.h"
#include "play/GameMain.h"
#include "support/TestApp.h"

namespace hm {
namespace {

// A pool keeps the most copies that were ever out at once, which is no leak; so what is in one is left out.
int CountObjects(const GameObject& object) {
    int count = 1;
    // Returns before looking at the children, so a pool with 3 copies out counts as 4, however
    // many it keeps.
    if (const Pool* pool = object.Get<Pool>()) return count + int(pool->Spawned().size());
    for (const auto& child : object.Children()) count += CountObjects(*child);
    return count;
}

void PlayAndLeave(TestApp& app, int level) {
    LevelDriver driver(app.device);
    // Seeded by level, so both laps play a level with the same random stream.
    RandomStream random(std::uint64_t{1} + level);
    driver.Enter(level);
    driver.AwaitFirstTurn();
    for (int turn = 0; turn < 8 && GameMain::main->isPlaying; ++turn) {
        if (const auto swap = ChooseSwap(Policy::Greedy, random)) driver.Drag(swap->from, swap->to);
        driver.Settle();
    }
    SceneControlManager::Instance().LoadScene(SceneType::Lobby);
    app.Run(6);
    app.device.audio = {};
}

TEST(Marathon, LevelAfterLevelLeavesObjectsAndMemoryFlat) {
    const int levels = std::getenv("LONG_ATTACKS") ? 200 : 20;
    TestApp app;
    LevelDriver(app.device).Boot();
    const auto lap = [&] {
        // Takes every seventh level, 1, 8, 15 and so on, and wraps round to stay within 1 to
        // MAX_LEVEL.
        for (int i = 0; i < levels; ++i) PlayAndLeave(app, 1 + i * 7 % *ServerDataTable::MAX_LEVEL);
        return std::pair(CountObjects(SceneRoot()), double(mallinfo2().uordblks));
    };
    const auto [objects, bytes] = lap();  // fills the pools
    const auto [objectsLater, bytesLater] = lap();
    RecordProperty("objects", fmt::format("{} then {}", objects, objectsLater));
    RecordProperty("bytes", fmt::format("{} then {}", bytes, bytesLater));
    EXPECT_EQ(objectsLater, objects);
    EXPECT_LE(bytesLater, bytes * 1.2);
}

}  // namespace
}  // namespace hm
