/*
 * Translates chip and block kinds to their short text codes and back. Constant tables hold the
 * codes, so reading and writing consult the same rows, and Find looks up a row by whichever column
 * is known. BlockCode reads block texts: it splits them at the points, picks a family and turns
 * the numbers into steps from that family's first enumerator. GetBlockJsonFormat does the reverse
 * arithmetic, so both directions depend on the order of the enumerators in IBlockType.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "level/CodeText.h"
#include "level/MapData.h"

namespace hm {
namespace {

using namespace code;

// A chip code is "N", the colour or 0 for a kind without one, and the kind's letter.
struct ChipKind {
    ChipType type;
    Powerup powerup;
    std::string_view letter;
    bool hasColor;
};

// Lookups take the first matching row, and each column is used as a key somewhere: type for
// writing, powerup for board data, letter for reading. A second row with the same value in one of
// them would be unreachable through that column.
constexpr ChipKind kChipKinds[] = {
    {ChipType::SimpleChip, Powerup::None, "", true},
    {ChipType::SimpleBomb, Powerup::SimpleBomb, "B", true},
    {ChipType::HBomb, Powerup::ColorHBomb, "H", true},
    {ChipType::VBomb, Powerup::ColorVBomb, "V", true},
    {ChipType::RainbowBomb, Powerup::RainbowBomb, "W", false},
    {ChipType::CandyChip, Powerup::CandyChip, "L", false},
    {ChipType::BringDown, Powerup::BringDownObject, "D", false},
    {ChipType::ChamelonChip, Powerup::Chameleon, "R", false},
    {ChipType::OreoCracker, Powerup::OreoCracker, "O", false},
};

// A block family with a single kind.
struct PlainBlock {
    std::string_view code;
    IBlockType kind;
};

constexpr PlainBlock kPlainBlocks[] = {
    {"O1", IBlockType::ChocolateJail}, {"O4", IBlockType::Crow},        {"O5", IBlockType::RescueFriend},
    {"O6", IBlockType::PastryBag},     {"O7", IBlockType::MagicalCrow}, {"O9", IBlockType::GreenSlime},
    {"O10", IBlockType::MilkCarton},   {"O12", IBlockType::Pocket},
};

// A family whose code ends in the number of its member.
struct NumberedBlock {
    std::string_view code;
    IBlockType first;
    IBlockType last;
    // The number written for `first`: "O2.1" is Crunky_HP1, but "O13.0" is NumberChocolate.
    int firstNumber;
};

constexpr NumberedBlock kNumberedBlocks[] = {
    {"O2", IBlockType::Crunky_HP1, IBlockType::Crunky_HP3, 1},
    {"O3", IBlockType::CandyFactory_1, IBlockType::CandyFactory_6, 1},
    {"O13", IBlockType::NumberChocolate, IBlockType::NumberChocolate_6, 0},
};

// A dig is written "O8.", the letter, its hit points and the suffix.
struct DigBlock {
    char letter;
    std::string_view suffix;
    IBlockType first;
};

// Each row stands for three consecutive kinds, one per hit point, of which it names the first.
// Three rows share ".T1", so a search by suffix cannot tell them apart; DigFamily uses the letter
// for those.
constexpr DigBlock kDigBlocks[] = {
    {'H', "", IBlockType::Digging_HP1},
    {'H', ".C1", IBlockType::Digging_HP1_Collect},
    {'H', ".B1", IBlockType::Digging_HP1_Bomb1},
    {'H', ".B2", IBlockType::Digging_HP1_Bomb2},
    {'H', ".B3", IBlockType::Digging_HP1_Bomb3},
    {'G', ".T1", IBlockType::Digging_HP1_Treasure_G1},
    {'S', ".T1", IBlockType::Digging_HP1_Treasure_G2},
    {'B', ".T1", IBlockType::Digging_HP1_Treasure_G3},
};

constexpr int kMaxHitPoints = 3;

// The first row with that value in the column, or null.
template <typename Row, std::size_t N, typename Value>
const Row* Find(const Row (&table)[N], Value Row::*column, const Value& value) {
    const Row* row = std::ranges::find(table, value, column);
    return row == std::end(table) ? nullptr : row;
}

// A block code, split at its points.
class BlockCode {
public:
    // Keeps a view of the text, not a copy, so the text must outlive the object.
    explicit BlockCode(std::string_view text) : text_(text), parts_(Split(text, '.')) {}

    IBlockType Kind() const {
        const std::string_view family = parts_[0];
        if (const auto* plain = Find(kPlainBlocks, &PlainBlock::code, family)) return plain->kind;
        if (const auto* numbered = Find(kNumberedBlocks, &NumberedBlock::code, family)) {
            // "O2.3" gives 3 - 1 = 2 steps from Crunky_HP1.
            return Member(numbered->first, Number(1) - numbered->firstNumber);
        }
        if (family == "O8") return Member(DigFamily(), NumberAfterLetter(1) - 1);
        if (family == "O11") {
            // Each drink takes three consecutive kinds, one per hit point. "O11.2.H3" gives (2 -
            // 1) * 3 + 3 - 1 = 5 steps from SpriteDrink_1_HP1.
            return Member(IBlockType::SpriteDrink_1_HP1, (Number(1) - 1) * kMaxHitPoints + NumberAfterLetter(2) - 1);
        }
        return IBlockType::None;
    }

private:
    // An index past the end reads as an empty part, so a code that is cut short is refused for its
    // missing number instead of being read out of bounds.
    std::string_view Part(std::size_t index) const { return index < parts_.size() ? parts_[index] : ""; }
    std::int64_t Number(std::size_t index) const { return StrictNumber(Part(index)); }
    std::int64_t NumberAfterLetter(std::size_t index) const { return StrictNumber(After(Part(index), 1)); }

    std::int64_t StrictNumber(std::string_view part) const {
        const auto number = ToInt(part);
        Require(number.has_value(), text_, "lacks a number");
        return *number;
    }

    // A number may run past its family into another, but not past the kinds.
    IBlockType Member(IBlockType first, std::int64_t steps) const {
        // The sum is taken in 64 bits and checked before the cast, so a large number is refused
        // and not wrapped into some valid kind.
        const std::int64_t kind = static_cast<int>(first) + steps;
        Require(kind >= 0 && kind < kBlockTypeCount, text_, "is no kind of block");
        return static_cast<IBlockType>(kind);
    }

    // Picks the family whose one-hit-point kind comes first; Kind then adds the hit points.
    // "O8.G2.T1" starts at Digging_HP1_Treasure_G1 and ends one step further. A code without
    // exactly three parts, or with a suffix that is not in the table, counts as a plain dig.
    IBlockType DigFamily() const {
        if (parts_.size() != 3) return IBlockType::Digging_HP1;
        if (parts_[2].starts_with("T1")) {
            if (parts_[1].starts_with('G')) return IBlockType::Digging_HP1_Treasure_G1;
            return parts_[1].starts_with('S') ? IBlockType::Digging_HP1_Treasure_G2
                                              : IBlockType::Digging_HP1_Treasure_G3;
        }
        // Three parts guarantee a point to find. The cut keeps that point because the suffixes in
        // the table include it, as in ".B1".
        const auto* dig = Find(kDigBlocks, &DigBlock::suffix, text_.substr(text_.rfind('.')));
        return dig ? dig->first : IBlockType::Digging_HP1;
    }

    std::string_view text_;
    std::vector<std::string_view> parts_;
};

}  // namespace

Powerup MapData::ChipTypeToPowerup(ChipType chipType) {
    const auto* kind = Find(kChipKinds, &ChipKind::type, chipType);
    return kind ? kind->powerup : Powerup::None;
}

// Powerup::None leads to SimpleChip, through the first row. A powerup without a row, such as
// CrossBomb, gives ChipType::None.
ChipType MapData::GetChipTypeFromPower(Powerup powerup) {
    const auto* kind = Find(kChipKinds, &ChipKind::powerup, powerup);
    return kind ? kind->type : ChipType::None;
}

ChipType MapData::GetChipTypeFromString(std::string_view blockName) {
    if (blockName == "E") return ChipType::Empty;
    const auto* kind = Find(kChipKinds, &ChipKind::letter, After(blockName, 2));
    const int color = GetChipColorFromString(blockName);
    if (!kind || (kind->hasColor && (color < 1 || color > kChipColorCount))) return ChipType::None;
    // Writing the code again and comparing refuses every other spelling. "N3W" finds the rainbow
    // bomb by its letter, but that kind is written "N0W", so the result is None.
    return blockName == GetChipJsonFormat(kind->type, color) ? kind->type : ChipType::None;
}

int MapData::GetChipColorFromString(std::string_view chipName) {
    // The colour is a single digit, right after the "N".
    return chipName.starts_with('N') ? DigitAt(chipName, 1) : 0;
}

std::string MapData::GetChipJsonFormat(ChipType chipType, int chipID) {
    if (chipType == ChipType::Empty) return "E";
    if (chipType == ChipType::None) return "0";
    const auto* kind = Find(kChipKinds, &ChipKind::type, chipType);
    // A kind without a row gets no letter, so it is written like a simple chip: CrossBomb with 3
    // becomes "N3".
    if (!kind) return fmt::format("N{}", chipID);
    return fmt::format("N{}{}", kind->hasColor ? chipID : 0, kind->letter);
}

IBlockType MapData::GetBlockTypeFromString(std::string_view blockName) { return BlockCode(blockName).Kind(); }

// Tries the single kinds, the numbered families, the digs and then the drinks. The ranges rely on
// each family's kinds being consecutive in IBlockType.
std::string MapData::GetBlockJsonFormat(IBlockType blockType) {
    if (const auto* plain = Find(kPlainBlocks, &PlainBlock::kind, blockType)) return std::string(plain->code);
    for (const auto& family : kNumberedBlocks) {
        if (!IsBetween(blockType, family.first, family.last)) continue;
        return fmt::format("{}.{}", family.code, blockType - family.first + family.firstNumber);
    }
    for (const auto& dig : kDigBlocks) {
        if (!IsBetween(blockType, dig.first, dig.first + (kMaxHitPoints - 1))) continue;
        return fmt::format("O8.{}{}{}", dig.letter, blockType - dig.first + 1, dig.suffix);
    }
    if (!IsSpriteDrink(blockType)) return "";
    // Undoes the sum in BlockCode::Kind: index 5 gives 5 / 3 + 1 = 2 and 5 % 3 + 1 = 3, hence
    // "O11.2.H3".
    const int index = blockType - IBlockType::SpriteDrink_1_HP1;
    return fmt::format("O11.{}.H{}", index / kMaxHitPoints + 1, index % kMaxHitPoints + 1);
}

}  // namespace hm
