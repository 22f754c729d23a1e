/*
 * Checks that the names the board asks for lead to real content, and that blocks show the picture
 * that fits their kind and state. Some tests walk a whole table or enum, others a list written out
 * here, which has to grow with the content. Those that need a board build a Level; the others keep
 * a TestApp alive while they look up sprites or files.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "board/BoardSprites.h"
#include "board/spawn/BoardPools.h"
#include "board/spawn/SpawnStringBlock.h"
#include "board/spawn/SpawnStringEffect.h"
#include "board/spawn/SpawnStringGamePlaying.h"
#include "level/RailPictures.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Templates.h"
#include "platform/storage/Resources.h"
#include "support/Level.h"

// A missing template, sprite or animated object is logged, which fails the test.
namespace hm {
namespace {

template <class Table>
void SpawnAll(Pool& pool) {
    using Type = typename Table::Type;
    // Walks the values from zero up to Max, which is itself left out, so the enum has to be
    // contiguous.
    for (Type type{}; type != Type::Max; type = type + 1) {
        const std::string_view name = Table::Get(type);
        // One comparison holds both rules: a named type has to spawn, and a type whose name is
        // empty has to give null.
        EXPECT_EQ(pool.Spawn(name) == nullptr, name.empty()) << name;
    }
}

// The names of the pictures on show, joined by spaces.
std::string PicturesOf(const GameObject& object) {
    std::string names;
    object.ForEachInChildren<SpriteRenderer>(false, [&](const SpriteRenderer& renderer) {
        // Disabled renderers and those without a sprite are skipped. A second visible picture
        // makes the result two names, so comparing it with a single name also catches a leftover
        // overlay.
        if (renderer.Enabled() && renderer.sprite) names += (names.empty() ? "" : " ") + renderer.sprite.Name();
    });
    return names;
}

TEST(BoardContent, EveryPooledTemplatePlays) {
    Level level({"N1 N2"});
    SpawnAll<SpawnStringBlock>(BlocksPool());
    SpawnAll<SpawnStringEffect>(GameEffectPool());
    SpawnAll<SpawnStringGamePlaying>(GamePlayingPool());
    // The spawned objects are drawn at six moments over 1.5 s, so that pictures which appear only
    // partway through an animation are asked for too. The count itself is not needed.
    for (int i = 0; i < 6; ++i) {
        level.app.Run(0.25);
        CountDrawCalls();
    }
}

TEST(BoardContent, EveryPieceOfFurnitureHasATemplate) {
    Level level({"N1 N2"});
    for (const char* name : {"SlotEmptyRail",
                             "Wall",
                             "JellyLayer",
                             "BringDownStartInfo",
                             "BringDownEndInfo",
                             "EffPotalR",
                             "EffPotalP",
                             "Yarn",
                             "YarnImg",
                             "ribbon_01_before",
                             "ribbon_03_before",
                             "Obstacle_Knot_1",
                             "Obstacle_Knot_3",
                             "Obstacle_Slime_idle",
                             "Obstacle_pastrybag_tray",
                             "Eff_Saveginger_21",
                             "Eff_Saveginger_42",
                             "Eff_Saveginger_63",
                             "Eff_Saveginger_84",
                             "Lightning",
                             "DragLine",
                             "BlockCrush",
                             "Eff_DB_booster",
                             "Eff_item_hammer",
                             "Eff_item_hv_hammer",
                             "Eff_item_rainbow_hammer",
                             "Eff_Itemuse_fail"}) {
        EXPECT_TRUE(Instantiate(name)) << name;
    }
    // RT_LB is taken as the last outline type and is included; a value added after it would go
    // unchecked.
    for (int type = 0; type <= int(BoardOutlineType::RT_LB); ++type) {
        EXPECT_TRUE(Instantiate(fmt::format("BoardOutline_{}", EnumName(BoardOutlineType(type)))));
    }
}

TEST(BoardContent, EveryPlacedBlockShowsThePictureOfItsKind) {
    Level level(Drawing(9, "E E E E E E E E E"), {.start = LevelOptions::Start::GoalMessage, .edit = [](MapData& data) {
                                                      for (int i = 0; i < kBlockTypeCount; ++i) {
                                                          // Each kind gets the cell that its number gives,
                                                          // nine to a row: kind 20 lands at (2, 2). The board
                                                          // has room for 81 kinds. The order 7 has to be the
                                                          // one passed to OfBlock below.
                                                          data.listBoardData.blocks(i % 9, i / 9) = IBlockType(i);
                                                          data.listBoardData.inOrder(i % 9, i / 9) = 7;
                                                      }
                                                  }});
    level.app.Step(2);
    int placed = 0;
    for (int i = 0; i < kBlockTypeCount; ++i) {
        const BlockInterface* block = level.BlockAt(i % 9, i / 9);
        if (!block) continue;
        ++placed;
        EXPECT_EQ(PicturesOf(block->gameObject()), BoardSprites::OfBlock(IBlockType(i), 7));
        EXPECT_EQ(block->GetCrushPoolObject() == nullptr, block->CrushPoolObjectTemplate.empty());
    }
    // Kinds that place no block are skipped above, so this count keeps the test from passing when
    // blocks fail to appear. It changes when a kind starts or stops placing one.
    EXPECT_EQ(placed, 67);
}

TEST(BoardContent, BlocksShowTheirStateAsTheyAreHit) {
    // The first string of a case draws the block, and the rest are the pictures expected after
    // each further hit on that same block. O2.3 thus shows Crunky2 after one hit and Crunky1 after
    // two, while the pictures of O3.5 count upwards.
    const std::vector<std::vector<std::string>> cases = {{"O2.3", "Crunky2", "Crunky1"},
                                                         {"O8.H3.C1", "DigCandy2", "DigCandy1"},
                                                         {"O8.S2.T1", "DigSilver1"},
                                                         {"O11.1.H3", "DrinkRed2", "DrinkRed1"},
                                                         {"O3.5", "JamJarBlue1", "JamJarBlue2", "JamJarBlue3"},
                                                         {"O9", "SlimeStunned"},
                                                         {"O6", "PastryBagStunned"}};
    for (const std::vector<std::string>& steps : cases) {
        Level level(Drawing{steps.front()});
        for (const std::string& picture : std::span(steps).subspan(1)) {
            level.game().EventCounter();
            level.BlockAt(0, 0)->BlockCrush(0, -1);
            level.app.Run(1);
            EXPECT_EQ(PicturesOf(level.BlockAt(0, 0)->gameObject()), picture);
        }
    }
}

TEST(BoardContent, EveryGoalHasAnIcon) {
    TestApp app;
    std::istringstream codes(
        "N1 N2 N3 N4 N5 N6 RB N0D B B1 B2 O4 O5 O2 O2.1 O2.3 O1 J N0R O6 O7 N0B N0H N0V N0L N0W O8 O8.1 O8.2 O8.3 "
        "N0O O11 O11.1 O11.6 N0P O13 O13.0 O13.1 O13.6");
    for (std::string code; codes >> code;) EXPECT_TRUE(Sprite::Exists("UI/CollectIcon/" + code)) << code;
}

TEST(BoardContent, NoTwoAtlasesShareASpriteName) {
    TestApp app;
    std::set<std::string> names;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(Resources::Path("art"))) {
        if (file.extension() != ".json") continue;
        const nlohmann::json index = nlohmann::json::parse(std::ifstream(file));
        // The set is shared by all the files, so insert fails when a later atlas repeats a name. A
        // name repeated within one index is not noticed, because the parser keeps a single entry
        // for each key.
        for (const auto& sprite : index.at("sprites").items())
            EXPECT_TRUE(names.insert(sprite.key()).second) << sprite.key();
    }
    // Without this, a folder that holds no atlas would pass.
    EXPECT_FALSE(names.empty());
}

TEST(BoardContent, RailPicturesRunFromTheirEntryToTheirExit) {
    for (const RailPiece& piece : std::span(kRailPieces).subspan(1)) {
        const BoardSprites::Course course = BoardSprites::CourseBetween(piece.entry, piece.exit);
        // Carries a side of the picture as drawn to where it lies on the board. The flip has to
        // come before the quarter turns, each of which takes (x, y) to (-y, x). With a flip and 90
        // degrees, (0, -1) becomes (0, 1) and then (-1, 0); turning first would end at (1, 0).
        const auto laid = [&](int x, int y) {
            if (course.flipY) y = -y;
            for (float turned = 0; turned < course.degrees; turned += 90) x = -std::exchange(y, x);
            return Utils::SideOfOffset(x, y);
        };
        // As drawn, a picture enters at (-1, 0) and leaves at (1, 0), or at (0, -1) if it bends.
        EXPECT_EQ(laid(-1, 0), piece.entry);
        EXPECT_EQ(course.bend ? laid(0, -1) : laid(1, 0), piece.exit);
    }
}

}  // namespace
}  // namespace hm
