/*
 * Registers the templates of blocks that lose layers when hit, of yarn, ribbons and knots, and of
 * the bursts that follow a crush. RegisterLayeredBlocks is the entry point; it only stores
 * builders, which run later on the root they are given. A block's builder adds the game component
 * and a picture on the Body child, and where the block moves, an Animator whose triggers play
 * clips on that child. Components name their burst by string in CrushPoolObjectTemplate, so that
 * string must equal a registered name.
 */
#include "board/blocks/goals/FruitsBox.h"
#include "board/blocks/layered/ChocolateJail.h"
#include "board/blocks/layered/Crunky.h"
#include "board/blocks/layered/Dig.h"
#include "board/blocks/layered/InertBlocks.h"
#include "board/blocks/layered/NumberChocolateBlock.h"
#include "board/blocks/layered/SpriteDrink.h"
#include "board/blocks/links/Yarn.h"
#include "content/board/BoardContent.h"
#include "content/board/Emitters.h"

namespace hm::art {
namespace {

constexpr Color kBiscuit = Color::Hex(0xf4bc62);
constexpr Color kSoil = Color::Hex(0xd09464);
constexpr Color kWool = Color::Hex(0xff8c7c);

// Each "SetLevelDown" shows the block of one layer less in a shower of crumbs; the last leaves nothing.
void AddLayers(GameObject& root, IBlockType kind, int layers, std::vector<Color> crumbs) {
    // The picture starts at kind itself, so kind must be the block type for the full count of
    // layers, not for the last one.
    AddPicture(root, BoardSprites::OfBlock(kind), DrawOrder::kBlock);
    // One handler serves every hit. The dust takes the first colour alone, so crumbs must not be
    // empty and its main colour must lead.
    const Clip::Handler crumble =
        EmitOnCue(root, {Dust(crumbs.front()), Debris("FxCrumb", crumbs, {.count = 11, .speed = 320, .size = 18})});
    Animator& animator = root.Add<Animator>().State(std::to_string(layers));
    for (int left = layers - 1; left >= 0; --left) {
        // left - layers is negative, so the picture steps back through the block types. With
        // layers 3, left 2 shows kind - 1 and left 1 shows kind - 2, which needs the types of a
        // family to be consecutive by layer. At left 0 there is no picture to change to, so the
        // body swells to 1.15 and shrinks to nothing.
        Clip hit = left > 0 ? Jolt().At(0, Show(BoardSprites::OfBlock(kind + (left - layers))))
                            : Clip().Scale(kBody, {{0, 1}, {0.05f, 1.15f}, {0.16f, 0, Ease::InQuad}});
        // States are named by the layers left, and each trigger is tied to the state one above.
        // Two hits on a block of 3 thus go from 3 to 2 to 1, a picture at a time.
        animator.State(std::to_string(left), hit.At(0, crumble))
            .On("SetLevelDown", std::to_string(left), std::to_string(left + 1));
    }
}

void RegisterCrunkies() {
    for (int level = 1; level <= kMaxHitPoints; ++level) {
        Templates::Register(fmt::format("Obstacle_Crunky_lv{}", level), [level](GameObject& root) {
            AddLayers(root, root.Add<Crunky>(level).blockType, level, {kBiscuit, kBiscuit, kChocolate});
        });
    }
}

void RegisterDigs() {
    using enum IBlockType;
    constexpr std::pair<const char*, IBlockType> kFamilies[] = {{"normal", Digging_HP1},
                                                                {"normal_Candy", Digging_HP1_Collect},
                                                                {"Question_b1", Digging_HP1_Bomb1},
                                                                {"Question_b2", Digging_HP1_Bomb2},
                                                                {"Question_b3", Digging_HP1_Bomb3},
                                                                {"normal_Treasure_G1", Digging_HP1_Treasure_G1},
                                                                {"normal_Treasure_G2", Digging_HP1_Treasure_G2},
                                                                {"normal_Treasure_G3", Digging_HP1_Treasure_G3}};
    for (const auto& [family, first] : kFamilies) {
        for (int level = 1; level <= kMaxHitPoints; ++level) {
            // Types within a family rise with the layers: level 3 of "normal" is Digging_HP1 + 2,
            // and AddLayers walks back from there to Digging_HP1. A type put between them in the
            // enum would break both steps.
            const IBlockType kind = first + (level - 1);
            Templates::Register(fmt::format("Obstacle_D_{}_lv{}", family, level), [kind, level](GameObject& root) {
                root.Add<Dig>(kind);
                AddLayers(root, kind, level, {kSoil, Color::Hex(0x9c5c3c)});
            });
        }
    }
}

void BuildJail(GameObject& root) {
    root.Add<ChocolateJail>().CrushPoolObjectTemplate = "ChocolateJailCrush";
    AddPicture(root, "ChocolateJail", DrawOrder::kOverChip);
    // NoMotion has no clip; it is SetIdle that sets the jail wobbling.
    root.Add<Animator>().State("NoMotion").State("Wobble", Wobble()).On("SetIdle", "Wobble");
}

void BuildJailCrush(GameObject& root) {
    Emit(root, {Ghost("ChocolateJail", 1, 1.3f, 0.12f), Flash(kCream, 110, 0.25f),
                Debris("FxSprinkle", {kChocolate}, {.count = 8, .speed = 300, .size = 30}),
                Debris("FxCrumb", {kChocolate}, {.size = 12})});
}

void BuildDrink(GameObject& root, const Flavour& flavour) {
    SpriteDrink& drink = root.Add<SpriteDrink>();
    int level = 0;
    // level is raised before it is used, so the names end in 1 for the first entry and in the
    // array's size for the last, which is the picture a new drink shows.
    for (std::string& sprite : drink.levelSprites) sprite = fmt::format("Drink{}{}", flavour.Name(), ++level);
    drink.spriteRenderer = AddPicture(root, drink.levelSprites.back(), DrawOrder::kBlock);
    drink.CrushPoolObjectTemplate = fmt::format("DrinkFizz{}", flavour.Letter());
    root.Add<Animator>().State("Still").State("Jolt", Jolt()).On("SetLevelDown", "Jolt");
}

void BuildFizz(GameObject& root, const Flavour& flavour) {
    // Bubbles come as 4 at once and then 30 a second for 0.25 seconds, about 7 more, rising within
    // 20 degrees of straight up.
    Emit(root, {Flash(flavour.light, 120, 0.3f),
                Debris("FxDrop", {flavour.base, flavour.light}, {.count = 10, .speed = 330, .size = 13}),
                {.sprites = {"FxBubble"},
                 .duration = 0.25f,
                 .burst = 4,
                 .rate = 30,
                 .lifetime = {0.4f, 0.7f},
                 .area = {44, 20},
                 .direction = {70, 110},
                 .speed = {60, 150},
                 .size = {9, 20},
                 .colors = {flavour.light, kWhite}}});
}

void BuildNumberChocolate(GameObject& root) {
    NumberChocolateBlock& block = root.Add<NumberChocolateBlock>();
    int number = 0;
    for (std::string& sprite : block.deactiveBlockSprites)
        sprite = BoardSprites::OfBlock(IBlockType::NumberChocolate, ++number);
    // The start is picture number 1, where a drink starts with its last.
    block.spriteRenderer = AddPicture(root, block.deactiveBlockSprites.front(), DrawOrder::kBlock);
    block.CrushPoolObjectTemplate = "NumberChocolateOpen";
}

void BuildUnwrapping(GameObject& root) {
    Emit(root, {Rays(kGold, 170, 0.5f), Debris("FxShard", {kGold, kChocolate}, {.count = 12, .size = 19})});
}

void BuildFastening(GameObject& root, Sprite sprite) {
    AddPicture(root, sprite, DrawOrder::kOverChip);
    root.Add<Animator>().State("Appear", PopIn(0.25f));
}

void RegisterLinks() {
    Templates::Register("Yarn", [](GameObject& root) { root.Add<Yarn>().CrushPoolObjectTemplate = "YarnFluff"; });
    Templates::Register("YarnFluff", [](GameObject& root) {
        Emit(root, {Dust(kWool), Debris("FxSprinkle", {kWool, kCream}, {.count = 7, .speed = 220})});
    });
    RegisterPicture("YarnImg", "Yarn", DrawOrder::kBlock);
    for (int level = 1; level <= kMaxHitPoints; ++level) {
        Templates::Register(fmt::format("ribbon_0{}_before", level),
                            [level](GameObject& root) { BuildFastening(root, fmt::format("ClothButton{}", level)); });
        Templates::Register(fmt::format("Obstacle_Knot_{}", level),
                            [level](GameObject& root) { BuildFastening(root, fmt::format("Knot{}", level)); });
    }
}

}  // namespace

void RegisterLayeredBlocks() {
    RegisterCrunkies();
    RegisterDigs();
    RegisterLinks();
    Templates::Register("ChocolateJail", BuildJail);
    Templates::Register("ChocolateJailCrush", BuildJailCrush);
    RegisterFlavours("Obstacle_Sprite_Drink_", BuildDrink);
    RegisterFlavours("DrinkFizz", BuildFizz);
    Templates::Register("Obstacle_Number_Chocolate", BuildNumberChocolate);
    Templates::Register("NumberChocolateOpen", BuildUnwrapping);
    // RegisterStillBlock adds no Animator, so these blocks answer no trigger; the picture follows
    // from the blockType of a default-built component.
    RegisterStillBlock<DigBlank>("Obstacle_D_Blank");
    RegisterStillBlock<MilkCarton>("Obstacle_MilkCarton");
    RegisterStillBlock<FruitsBox>("FruitsBox");
    Templates::Register("BlockCrush", [](GameObject& root) {
        Emit(root, {Dust(kBiscuit), Debris("FxSprinkle", {kBiscuit})});
    });
}

}  // namespace hm::art
