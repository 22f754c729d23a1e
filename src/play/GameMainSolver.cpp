/*
 * Finds matches on the board, at most one a frame, and turns each into crushed cells or a special
 * chip. FindingSolutionsRoutine hands the solution with the highest potential to MatchSolution,
 * which gathers its cells anew from the live board. SpecialFor then decides between a plain crush
 * and a special chip that the other cells merge into. What the cells' chips tell must be read
 * before the first crush, which may remove them.
 */
#include "analytics/AppEventManager.h"
#include "board/BoardManager.h"
#include "board/cells/Slot.h"
#include "board/cells/SlotForChip.h"
#include "board/chips/Chip.h"
#include "frame/sound/SoundSFX.h"
#include "level/MapData.h"
#include "play/GameMain.h"

namespace hm {
namespace {

constexpr std::array kComboSounds = {SFXIndex::Combo_1, SFXIndex::Combo_2, SFXIndex::Combo_3, SFXIndex::Combo_4,
                                     SFXIndex::Combo_5};

// What a match of four or more leaves behind.
struct Special {
    Chip* (BoardManager::*make)(int x, int y, Vec3 position, int id, bool isCombination);  // null for the rainbow
    ScoreType scoreType;
    CollectBlockType goal;
    int AppEventTempBox::*madeByPlayer;
};
constexpr Special kRowBomb{&BoardManager::GetNewColorHBomb, ScoreType::MakeItem4x1, CollectBlockType::MakeHBomb,
                           &AppEventTempBox::howManyMakeBlock4x1};
constexpr Special kColumnBomb{&BoardManager::GetNewColorVBomb, ScoreType::MakeItem4x1, CollectBlockType::MakeVBomb,
                              &AppEventTempBox::howManyMakeBlock4x1};
constexpr Special kAreaBomb{&BoardManager::GetNewBomb, ScoreType::MakeItem3x3, CollectBlockType::MakeSimpleBomb,
                            &AppEventTempBox::howManyMakeBlock3x3};
constexpr Special kRainbow{nullptr, ScoreType::MakeItem5x1, CollectBlockType::MakeRainbowChip,
                           &AppEventTempBox::howManyMakeBlock5x1};

// Null means a plain match. The arm sums leave out the centre, so a sum above 3 is a line of five:
// negH 2 and posH 2 give 4 and the rainbow, while negH 2 and posH 1 with a vertical pair give the
// area bomb.
const Special* SpecialFor(const Solution& match) {
    if (match.count <= 3) return nullptr;
    if (match.h && match.v) {
        const bool hasLineOfFive = match.negH + match.posH > 3 || match.negV + match.posV > 3;
        return hasLineOfFive ? &kRainbow : &kAreaBomb;
    }
    if (match.count > 4) return &kRainbow;
    // The bomb lies across the match: four in a column leave a row bomb, four in a row a column
    // bomb.
    return match.v ? &kRowBomb : &kColumnBomb;
}

// The cells of one match, as they stand on the board now.
class MatchedCells {
public:
    // The centre must hold a chip, whose id becomes the colour to match. Arms come first, then the
    // centre, then boxes; that order decides ties in Newest.
    MatchedCells(const Solution& match, Slot& centre) : centre_(centre), color_(centre.GetChip()->id) {
        if (match.h) AddArms(Side::Right, Side::Left);
        if (match.v) AddArms(Side::Top, Side::Bottom);
        cells.push_back(&centre);
        for (std::size_t i = 0; match.boxCombinationCount > 0 && i < match.boxCombinationPos.size(); ++i) {
            if (!match.boxCombinationPos[i]) continue;
            AddBox(GameMain::findBoxCombinationOffsetX[i], GameMain::findBoxCombinationOffsetY[i]);
        }
    }

    // Where the chip that moved last stands; of several, the first that was walked.
    Slot& Newest() const {
        return **std::ranges::max_element(cells, {}, [](const Slot* cell) { return cell->GetChip()->movementID; });
    }

    // The hit that every cell takes. Jelly under any one of them spreads to all.
    CrushHit Hit() const {
        const bool onJelly =
            MapData::main->target == GoalTarget::Jelly && std::ranges::any_of(cells, &Slot::IsPaintedJelly);
        return {.radius = true, .fromCrushId = color_, .doPaintJelly = onJelly};
    }

    std::vector<Slot*> cells;

private:
    Slot* MatchingCell(int dx, int dy) const {
        Slot* cell = BoardManager::main->GetSlot(centre_.x + dx, centre_.y + dy);
        const Chip* chip = cell && cell->canBeCrush ? cell->GetChip() : nullptr;
        return chip && chip->id == color_ && chip->IsMatchable() ? cell : nullptr;
    }

    void AddArms(Side first, Side second) {
        for (const Side side : {first, second}) {
            const int dx = Utils::SideOffsetX(side), dy = Utils::SideOffsetY(side);
            // Stops at the first cell that does not match, whatever arm lengths the solution
            // holds.
            for (int step = 1; Slot* cell = MatchingCell(dx * step, dy * step); ++step) cells.push_back(cell);
        }
    }

    void AddBox(int dx, int dy) {
        // The centre and these three make the box. With offsets 1 and 1 they are the cells at
        // (1,0), (0,1) and (1,1) from it; if one fails, none is added.
        const std::array box = {MatchingCell(dx, 0), MatchingCell(0, dy), MatchingCell(dx, dy)};
        if (std::ranges::count(box, nullptr) > 0) return;
        for (Slot* cell : box) {
            // A box can overlap an arm, and a cell listed twice would be crushed twice.
            if (std::ranges::count(cells, cell) == 0) cells.push_back(cell);
        }
    }

    Slot& centre_;
    int color_;
};

void CrushPlainMatch(GameMain& game, const MatchedCells& matched) {
    BoardManager& board = *BoardManager::main;
    // After the loop this cell serves for its coordinates alone, so it does not matter if its chip
    // is gone.
    const Slot& newest = matched.Newest();
    const CrushHit hit = matched.Hit();
    for (const Slot* cell : matched.cells) board.SlotCrush(cell->x, cell->y, hit);
    game.IncCombo();
    board.SetScore(newest.x, newest.y, ScoreType::Match3, hit.fromCrushId, 0);
}

// The crush of this one cell carries the score of the whole match.
void ReplaceBySpecial(GameMain& game, Slot& cell, const Solution& match, const Special& special, CrushHit hit) {
    BoardManager& board = *BoardManager::main;
    hit.scoreType = special.scoreType;
    // The other cells of the match: for a match of five this is 4, the crushed cell itself being
    // the fifth.
    hit.addScoreBlockCount = match.count - 1;
    board.SlotCrush(cell.x, cell.y, hit);
    // A chip still here after the crush would share the cell with the new special, so it is hidden
    // first.
    if (Chip* leftOver = cell.GetChip()) leftOver->HideChip(true);

    const Vec3 position = cell.transform().Position();
    if (special.make) {
        (board.*special.make)(cell.x, cell.y, position, match.color, true);
    } else {
        board.GetNewRainbowBomb(cell.x, cell.y, position, true);
    }
    game.DecreaseCollectMakeSpecialBlock(special.goal, position, special.make ? match.color : 0);
    SoundSFX::PlayCap(SFXIndex::Fusion);
}

// A plain chip flies into the special, unless a block over it took the hit. Any other chip is crushed where it stands.
void MergeInto(const Slot& specialCell, const Slot& cell, CrushHit hit) {
    Chip* chip = cell.GetChip();
    if (!chip) return;
    const bool isPlain = chip->chipType == ChipType::SimpleChip;
    // The plain chip is left out of the crush, so that it is still there to fly.
    hit.includeCrushChip = !isPlain;
    const bool blockWasHit = BoardManager::main->SlotCrush(cell.x, cell.y, hit);
    if (isPlain && !blockWasHit && !chip->destroing) chip->CombineBomb(specialCell.x, specialCell.y);
}

void MakeSpecial(GameMain& game, const MatchedCells& matched, const Solution& match, const Special& special) {
    Slot& newest = matched.Newest();
    const CrushHit hit = matched.Hit();
    // Must be settled before ReplaceBySpecial, which crushes this chip and puts the special in its
    // place.
    const bool byPlayer = newest.GetChip()->movementID == game.lastMovementId && game.currentTurn == VSTurn::Player;

    game.IncCombo();
    ReplaceBySpecial(game, newest, match, special, hit);
    if (byPlayer) ++(*AppEventManager::m_TempBox.*special.madeByPlayer);
    for (const Slot* cell : matched.cells) {
        // The newest cell holds the fresh special by now and must not be crushed with the rest.
        if (cell != &newest) MergeInto(newest, *cell, hit);
    }
}

void MatchBestSolution(GameMain& game) {
    const std::vector<Solution> matches = GameMain::FindSolutions();
    // One solution is carried out and the rest are dropped, since its crushes can make them stale.
    // Among equal potentials the first found wins.
    if (!matches.empty()) game.MatchSolution(*std::ranges::max_element(matches, {}, &Solution::potential));
}

}  // namespace

// One match a frame. A cascade needs nothing more: its matches are found as the chips come to rest.
Routine GameMain::FindingSolutionsRoutine() {
    while (true) {
        // UseCandyPack clears isPlaying during a booster's strike, so outside bonus time no match
        // is looked for meanwhile.
        if ((isPlaying || isBonusTime) && BoardManager::main->slotGroup) MatchBestSolution(*this);
        co_await NextFrame();
    }
}

std::vector<Solution> GameMain::FindSolutions() {
    const BoardManager& board = *BoardManager::main;
    std::vector<Solution> matches;
    for (const BoardPosition position : kAllBoardPositions) {
        const Slot* cell = board.GetSlot(position);
        if (!cell) continue;
        if (const auto match = cell->slotForChip->MatchAnaliz()) matches.push_back(*match);
    }
    return matches;
}

void GameMain::MatchSolution(const Solution& solution) {
    EventCounter();
    Slot* centre = BoardManager::main->GetSlot(solution.x, solution.y);
    // The board may have changed since the solution was found, and MatchedCells reads the centre's
    // chip without a test.
    if (!centre || !centre->canBeCrush || !centre->GetChip() || !centre->GetChip()->IsMatchable()) return;

    const MatchedCells matched(solution, *centre);
    if (const Special* special = SpecialFor(solution)) return MakeSpecial(*this, matched, solution, *special);
    CrushPlainMatch(*this, matched);
}

void GameMain::IncCombo() {
    // ComboCount is read before it rises: 0 plays Combo_1, 4 plays Combo_5, and higher counts stay
    // on the last sound.
    SoundSFX::Play(kComboSounds[std::min(std::size_t(ComboCount), kComboSounds.size() - 1)]);
    ++ComboCount;
}

}  // namespace hm
