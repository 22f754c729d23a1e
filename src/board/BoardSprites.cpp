/*
 * Turns block and chip kinds into picture names, and pairs of open sides into the turn and flip of
 * a rail or tunnel picture. Kinds that come in colours or levels are decoded by their distance
 * from the first kind of their family, so the order of the enum's members matters here. The
 * remaining blocks come from a plain table. Nothing is kept between calls.
 */
#include "board/BoardSprites.h"

#include <fmt/core.h>

#include "board/BoardManager.h"

namespace hm::BoardSprites {
namespace {

// Levels per find, treasure or drink colour; these kinds must lie in runs of three.
constexpr int kLevels = 3;

// `at` throws for a colour outside the list, so callers check the range or derive it from the
// kind.
std::string_view ColorName(int color) { return BoardManager::chipTypes.at(static_cast<std::size_t>(color)); }

// Index 4 among the finds is 4 / 3 = 1 and 4 % 3 + 1 = 2, so "DigCandy2". The first find is empty,
// which makes index 0 plain "Dig1".
std::string OfDig(IBlockType kind) {
    constexpr const char* kFinds[] = {"", "Candy", "Blast", "Moves", "Column"};
    constexpr const char* kTreasures[] = {"Gold", "Silver", "Bronze"};
    const bool treasure = IsDiggingTreasure(kind);
    const int index = kind - (treasure ? IBlockType::Digging_HP1_Treasure_G1 : IBlockType::Digging_HP1);
    return fmt::format("Dig{}{}", treasure ? kTreasures[index / kLevels] : kFinds[index / kLevels],
                       index % kLevels + 1);
}

std::string OfSingleBlock(IBlockType kind) {
    using enum IBlockType;
    constexpr std::pair<IBlockType, const char*> kPictures[] = {{ChocolateJail, "ChocolateJail"},
                                                                {FruitsBox, "FruitsBox"},
                                                                {RescueFriend, "RescueFriend"},
                                                                {Crow, "CrowIdle"},
                                                                {MagicalCrow, "MagicalCrowIdle"},
                                                                {PastryBag, "PastryBagIdle"},
                                                                {Ribbon, "RibbonStraight"},
                                                                {GreenSlime, "SlimeIdle"},
                                                                {GreenSlimeChild, "SlimeChild"},
                                                                {DiggingBlank, "DigBlank"},
                                                                {MilkCarton, "MilkCarton"},
                                                                {Pocket, "Pocket"},
                                                                {Yarn, "Yarn"}};
    for (const auto& [block, picture] : kPictures) {
        if (block == kind) return picture;
    }
    // A kind that is not in the table has no picture, which callers see as an empty name.
    return {};
}

}  // namespace

std::string OfChip(ChipType type, int color) {
    // Tested before ColorName is called, so -1 is a valid argument: an HBomb then becomes
    // "CandyAnyH", and a simple chip "CandyRandom".
    const bool colored = color >= 0 && color < kChipColorCount;
    const std::string candy = fmt::format("Candy{}", colored ? ColorName(color) : "Any");
    switch (type) {
        case ChipType::SimpleChip: return colored ? candy : "CandyRandom";
        case ChipType::SimpleBomb: return candy + "Bomb";
        case ChipType::HBomb: return candy + "H";
        case ChipType::VBomb: return candy + "V";
        case ChipType::RainbowBomb: return "CandyRainbow";
        case ChipType::BringDown: return "BringDownHat";
        case ChipType::CandyChip: return "CandyRolling";
        case ChipType::ChamelonChip: return "CandyChameleon";
        case ChipType::OreoCracker: return "SandwichBiscuit";
        default: return {};
    }
}

std::string OfBlock(IBlockType kind, int number) {
    if (IsCandyFactory(kind)) return fmt::format("JamJar{}0", ColorName(kind - IBlockType::CandyFactory_1));
    if (IsCrunky(kind)) return fmt::format("Crunky{}", kind - IBlockType::Crunky_HP1 + 1);
    if (IsDigging(kind)) return OfDig(kind);
    if (IsSpriteDrink(kind)) {
        // Index 7 is colour 7 / 3 = 2 at level 7 % 3 + 1 = 2.
        const int index = kind - IBlockType::SpriteDrink_1_HP1;
        return fmt::format("Drink{}{}", ColorName(index / kLevels), index % kLevels + 1);
    }
    if (IsBetween(kind, IBlockType::NumberChocolate, IBlockType::NumberChocolate_6)) {
        // Numbers outside the range take the nearest picture: 0 shows 1, and 12 shows 9.
        return fmt::format("NumberLocked{}", std::clamp(number, 1, 9));
    }
    return OfSingleBlock(kind);
}

// Both pictures enter at the left; the bend turns clockwise.
Course CourseBetween(Side entry, Side exit) {
    // The cross product of the two directions: 0 for opposite sides, otherwise its sign tells
    // which way the path bends. With Top at y +1, Left to Bottom gives -1 and fits the picture as
    // it is, while Left to Top gives +1 and needs the flip.
    const int turn =
        Utils::SideOffsetY(entry) * Utils::SideOffsetX(exit) - Utils::SideOffsetX(entry) * Utils::SideOffsetY(exit);
    // Quarter turns counterclockwise, which carry the picture's left entry to the bottom, the
    // right and the top.
    const float degrees = entry == Side::Bottom ? 90 : entry == Side::Right ? 180 : entry == Side::Top ? 270 : 0;
    return {.bend = turn != 0, .degrees = degrees, .flipY = turn > 0};
}

Course CourseOfTunnel(int tunnel) {
    using enum Side;
    constexpr std::pair<Side, Side> kOpenSides[] = {{Left, Right},   {Bottom, Top}, {Left, Bottom},
                                                    {Bottom, Right}, {Right, Top},  {Top, Left}};
    // Numbers outside 1 to 6 are pulled to the nearest end, so 0 lays tunnel 1. The four bends in
    // the table all give a turn of -1, so none is flipped.
    const auto [entry, exit] = kOpenSides[std::clamp(tunnel, 1, int(std::size(kOpenSides))) - 1];
    return CourseBetween(entry, exit);
}

}  // namespace hm::BoardSprites
