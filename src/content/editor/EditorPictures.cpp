/*
 * Fills one map from three sources: a table of fixed keys, patterns repeated for each chip colour
 * or hit point count, and pictures worked out from the entry and exit of each rail piece. The
 * first call to EditorPictures builds the map, and later calls return the same one while it has
 * entries. The list functions at the end make keys from number patterns in the same notation, for
 * menus that show a run of tiles.
 */
#include "content/editor/EditorPictures.h"

#include <fmt/core.h>

#include "editor/MapToolSlot.h"
#include "level/MapData.h"
#include "level/RailPictures.h"
#include "platform/scene/PerLaunch.h"

namespace hm {
namespace {

using Pictures = std::map<std::string, BlockSprite, std::less<>>;

// Used in two ways: in kPictures `key` and `sprite` are whole names, while in kDigs `key` is a
// pattern for the hit points and `sprite` is the middle of a name, put between "Dig" and the
// number.
struct Row {
    const char *key, *sprite, *title;
    // In degrees, anticlockwise, so that one sprite serves several directions: the arrow points
    // down at 0, right at 90 and up at 180.
    float angle = 0;
};

// clang-format off
constexpr Row kPictures[] = {
    {"Eraser", "EditorEraser", "Eraser"},           {"X", "EditorNoChip", "No goal"},
    {"SLOT", "CellLight", "Cell"},                  {"B1", "RockCandy1", "Rock 1"},
    {"B2", "RockCandy2", "Rock 2"},                 {"J", "Jelly", "Jelly"},
    {"MK", "Milk", "Milk"},                         {"Moving", "EditorMoving", "Moving"},
    {"Rotation", "EditorClockwise", "Rotating"},

    {"DD", "EditorArrow", "Down"},                  {"DR", "EditorArrow", "Right", 90},
    {"DL", "EditorArrow", "Left", -90},             {"DU", "EditorArrow", "Up", 180},
    {"G", "EditorGenerator", "Generator"},          {"GS", "EditorGeneratorSpecial", "Weighted"},
    {"GateEnter", "EditorGateEnter", "Gate in"},    {"GateExit", "EditorGateExit", "Gate out"},
    {"BDS", "BringDownEntry", "Drop start"},        {"BDE", "BringDownExit", "Drop end"},
    {"Rail", "EditorRail", "Rail link"},            {"Tutorial", "EditorTutorial", "Tutorial"},
    {"Safe", "EditorSafe", "Safe"},                 {"YARN", "EditorYarn", "Yarn"},
    {"ImgRail", "RailStraight", "Rails"},           {"ImgTunnel", "TunnelStraight", "Tunnels"},
    {"ImgRibbon", "RibbonStraight", "Ribbons"},     {"ImgYarn", "ClothButton3", "Yarns"},

    {"TN1", "TunnelStraight", "Across"},            {"TN2", "TunnelStraight", "Upright", 90},
    {"TN3", "TunnelBend", "Bend"},                  {"TN4", "TunnelBend", "Bend", 90},
    {"TN5", "TunnelBend", "Bend", 180},             {"TN6", "TunnelBend", "Bend", 270},

    {"RBN01", "RibbonStraight", "Across"},          {"RBN02", "RibbonStraight", "Upright", 90},
    {"RBN03", "RibbonCorner", "Corner"},            {"RBN04", "RibbonCorner", "Corner", 270},
    {"RBN05", "RibbonCorner", "Corner", 180},       {"RBN06", "RibbonCorner", "Corner", 90},
    {"RBN07", "RibbonEnd", "End"},                  {"RBN08", "RibbonEnd", "End", 270},
    {"RBN09", "RibbonEnd", "End", 180},             {"RBN10", "RibbonEnd", "End", 90},

    {"N0W", "CandyRainbow", "Rainbow"},             {"N0D", "BringDownHat", "Drop item"},
    {"N0L", "CandyRolling", "Rolling"},             {"N0R", "CandyChameleon", "Chameleon"},
    {"N0O", "SandwichBiscuit", "Biscuit"},          {"N0B", "CandyAnyBomb", "Any bomb"},
    {"N0H", "CandyAnyH", "Any row"},                {"N0V", "CandyAnyV", "Any column"},
    {"N0P", "Pocket", "Pocket"},                    {"E", "EditorNoChip", "No chip"},
    {"RA", "CandyRandom", "Random"},                {"RB", "GingerManIcon", "Figure"},

    {"WH", "Wall", "Top wall", 90},                 {"WV", "Wall", "Right wall"},
    {"O1", "ChocolateJail", "Jail"},                {"O4", "CrowIdle", "Crow"},
    {"O5", "RescueFriend", "Friend"},               {"O6", "PastryBagIdle", "Pastry bag"},
    {"O7", "MagicalCrowIdle", "Magic crow"},        {"O9", "SlimeIdle", "Slime"},
    {"O10", "MilkCarton", "Carton"},                {"O12", "Pocket", "Pocket"},
    {"O8", "DigCandy1", "Digging"},                 {"O11", "DrinkBlue3", "Drinks"},
    {"O13", "NumberLocked1", "Numbers"},            {"O13.0", "NumberLocked1", "Any colour"},
    {"B", "RockCandy2", "Rock candy"},              {"O2", "Crunky1", "Crunky"},
    {"O8.1", "FindGold", "Gold"},                   {"O8.2", "FindSilver", "Silver"},
    {"O8.3", "FindBronze", "Bronze"},
};

// The kinds of digging block: their codes with the hit points left open, and what they hide.
constexpr Row kDigs[] = {
    {"O8.H{}", "", "Plain"},           {"O8.H{}.C1", "Candy", "Candy"},   {"O8.H{}.B1", "Blast", "Blast"},
    {"O8.H{}.B2", "Moves", "Moves"},   {"O8.H{}.B3", "Column", "Column"}, {"O8.G{}.T1", "Gold", "Gold"},
    {"O8.S{}.T1", "Silver", "Silver"}, {"O8.B{}.T1", "Bronze", "Bronze"},
};
// clang-format on

constexpr int kMostHitPoints = 3;

// The key takes the colour's number but the sprite takes its name: id 1 with the colour "Red"
// turns "N{}H" into N1H with the sprite CandyRedH.
void AddColoured(Pictures& pictures, int id, std::string_view colour) {
    const auto add = [&](std::string_view key, std::string_view sprite, std::string title) {
        // The patterns are not compile-time constants here, hence fmt::runtime; a malformed one
        // throws when the map is built.
        pictures[fmt::format(fmt::runtime(key), id)] = {fmt::format(fmt::runtime(sprite), colour), std::move(title)};
    };
    add("N{}", "Candy{}", std::string(colour));
    add("N{}H", "Candy{}H", "Row");
    add("N{}V", "Candy{}V", "Column");
    add("N{}B", "Candy{}Bomb", "Bomb");
    add("O3.{}", "JamJar{}2", "Jam jar");
    add("O11.{}", "Drink{}3", "Drink");
    add("O13.{}", "Number{}1", "Number");
    for (int hp = 1; hp <= kMostHitPoints; ++hp) {
        // Formatted twice: the doubled braces come out of this pass as "{}" for `add` to fill.
        // With hp 2 the key is first "O11.{}.H2", then with id 3 "O11.3.H2".
        add(fmt::format("O11.{{}}.H{}", hp), fmt::format("Drink{{}}{}", hp), fmt::format("Drink {}", hp));
    }
}

// Unlike in AddColoured, sprite and title are plain prefixes with the number put after them: hp 2
// gives O2.2 the sprite Crunky2 and the title "Crunky 2".
void AddLayered(Pictures& pictures, int hp) {
    const auto add = [&](std::string_view key, std::string_view sprite, std::string_view title) {
        pictures[fmt::format(fmt::runtime(key), hp)] = {fmt::format("{}{}", sprite, hp),
                                                        fmt::format("{} {}", title, hp)};
    };
    add("O2.{}", "Crunky", "Crunky");
    add("KNOT.{}", "Knot", "Knot");
    add("CBTN.{}", "ClothButton", "Button");
    // The plain block has an empty middle, so with hp 3 O8.H3 gets the sprite Dig3, while O8.G3.T1
    // gets DigGold3.
    for (const Row& dig : kDigs) add(dig.key, std::string("Dig") + dig.sprite, dig.title);
}

// The sprites enter from the left, and the bend leaves through the bottom.
BlockSprite RailPicture(const RailPiece& piece) {
    // A side's position in this list is its number of quarter turns from the left, where the
    // sprites enter.
    constexpr std::array kAnticlockwise{Side::Left, Side::Bottom, Side::Right, Side::Top};
    const auto quarter = [&](Side side) {
        return int(std::ranges::find(kAnticlockwise, side) - kAnticlockwise.begin());
    };
    // How many quarters the exit lies past the entry. Adding 4 keeps the sum from going negative,
    // as % keeps the sign: Top (3) to Left (0) is (0 - 3 + 4) % 4 = 1, the bend as drawn. Straight
    // across is 2.
    const int turn = (quarter(piece.exit) - quarter(piece.entry) + 4) % 4;
    // The angle brings the sprite's left end to the entry, so Top to Left is RailBend at 270. A
    // turn of 3 leaves on the other side from the drawn bend, which no rotation can give with the
    // entry kept in place, so the last field marks it.
    return {turn == 2 ? "RailStraight" : "RailBend", turn == 2 ? "Straight" : "Bend", 90 * float(quarter(piece.entry)),
            turn == 3};
}

// Entries are assigned, not inserted, so if a key came up twice the later picture would replace
// the earlier one.
Pictures MakePictures() {
    Pictures pictures;
    for (const Row& row : kPictures) pictures[row.key] = {row.sprite, row.title, row.angle};
    for (const auto colour : MapToolSlot::chipColors)
        AddColoured(pictures, MapToolSlot::GetChipIdByColorName(colour), colour);
    for (int hp = 1; hp <= kMostHitPoints; ++hp) AddLayered(pictures, hp);
    // The number in the key is the index in kRailPieces. Index 0 is passed over, so there is no
    // RI0.
    for (std::size_t i = 1; i < kRailPieces.size(); ++i) pictures[fmt::format("RI{}", i)] = RailPicture(kRailPieces[i]);
    return pictures;
}

}  // namespace

// The map is const, so look keys up with find or at, not with []. Its transparent comparison
// accepts a string_view without making a string of it.
const Pictures& EditorPictures() {
    static PerLaunch<Pictures> pictures;
    // Emptiness means "not built yet". That works because MakePictures puts in at least the rows
    // of the table.
    if (pictures->empty()) pictures = MakePictures();
    return *pictures;
}

// Both ends are included: "B{}" from 1 to 2 gives B1 and B2. If `first` is above `last`, the list
// is empty.
KeyList NumberedKeys(std::string_view pattern, int first, int last) {
    KeyList keys;
    for (int number = first; number <= last; ++number) keys.push_back(fmt::format(fmt::runtime(pattern), number));
    return keys;
}

// The left list is taken by value and appended to, so the caller's own lists stay as they were.
// Order and duplicates are kept.
KeyList operator+(KeyList list, const KeyList& more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

// Grouped by kind and not by colour: N1, N2 and so on, then N1H, N2H. BuildGeneratorMenu counts on
// this, as its grid is two kinds wide.
KeyList ColouredChipKeys() {
    KeyList keys;
    for (const char* pattern : {"N{}", "N{}H", "N{}V", "N{}B"}) keys = keys + NumberedKeys(pattern, 1, kChipColorCount);
    return keys;
}

}  // namespace hm
