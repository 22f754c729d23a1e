/*
 * Finds the moves open on the board and points one out when the board has rested for a while.
 * ShowingHintRoutine does the waiting; ShowHint then gets the moves from FindMoves, settles on one
 * in bestMove and lets its chips play an effect. To judge a swap, FindMoves really exchanges the
 * two chips, analyses the matches and exchanges them back, so it works on the live board and not
 * on a copy. The counter eventCount tells one state of the board from the next.
 */
#include "board/BoardManager.h"
#include "board/cells/Slot.h"
#include "board/cells/SlotForChip.h"
#include "board/chips/Chip.h"
#include "board/combinations/BombMixEffect.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "play/GameMain.h"

namespace hm {
namespace {

using Move = GameMain::Move;

constexpr float kRestBeforeHintTimer = 0.5f;
constexpr float kHintDelay = 5;
constexpr int kPlainMatchWorth = 3;
constexpr int kTwoLineBombsProduct = 25;
constexpr int kTwoLineBombsWorth = 100;

Slot* FromCell(const Move& move) { return BoardManager::main->GetSlot(move.fromX, move.fromY); }
Slot* ToCell(const Move& move) { return BoardManager::main->GetSlot(move.toX, move.toY); }

Chip* ChipAt(int x, int y) {
    const Slot* cell = BoardManager::main->GetSlot(x, y);
    return cell ? cell->GetChip() : nullptr;
}

// The cell must exist; an empty one gives None.
ChipType KindIn(const Slot* cell) { return cell->GetChip() ? cell->GetChip()->chipType : ChipType::None; }

bool HasBlock(int x, int y) { return BoardManager::main->boardData->blocks(x, y) != IBlockType::None; }

// Neighbouring cells without a wall or a tunnel: first the pairs in rows, then those in columns. The cells' links are
// asked, and not the level's walls, because a wall travels with a section.
std::vector<Move> OpenPairs() {
    const BoardManager& board = *BoardManager::main;
    const auto isOpen = [&](const Slot* cell) { return cell && board.boardData->tunnel(cell->x, cell->y) == 0; };
    std::vector<Move> pairs;
    // Following only these two sides lists each pair of neighbours once. The order matters too:
    // LastThat searches from the end, so it prefers pairs in columns to pairs in rows.
    for (const Side side : {Side::Right, Side::Top}) {
        for (const BoardPosition position : kAllBoardPositions) {
            const Slot* from = board.GetSlot(position);
            const Slot* to = from ? (*from)[side] : nullptr;
            if (isOpen(from) && isOpen(to)) pairs.push_back({from->x, from->y, to->x, to->y});
        }
    }
    return pairs;
}

// Makes the swap for a moment and notes what it would match. True when that makes it a move.
bool TryOut(Move& move, bool cpuAI) {
    bool movesPlainChip = false;
    GameMain::AnalizSwap(move);
    for (const Slot* cell : {FromCell(move), ToCell(move)}) {
        movesPlainChip |= KindIn(cell) == ChipType::SimpleChip;
        const auto match = cell->slotForChip->MatchAnaliz(cpuAI);
        if (!match) continue;
        // The stronger match becomes the solution, while potencial sums both. Matches worth 3 and
        // 5 leave the second as solution and a potencial of 8.
        if (!move.solution || match->potential > move.potencial) move.solution = match;
        move.potencial += match->potential;
    }
    // The same call undoes the swap, because it reads afresh which chip is in which cell. Leaving
    // the method before this line would leave the board changed.
    GameMain::AnalizSwap(move);
    // A match worth nothing is accepted only if neither of the two chips is plain.
    return move.solution && (move.potencial != 0 || !movesPlainChip);
}

// A rolling candy needs no partner of its own kind, and may be sent at a block.
bool CanMix(const Move& pair) {
    using enum ChipType;
    const ChipType a = KindIn(FromCell(pair)), b = KindIn(ToCell(pair));
    const bool secondIsBlocked = HasBlock(pair.toX, pair.toY);
    // A block in one cell is allowed only if the other cell holds a CandyChip. So a CandyChip
    // beside a blocked SimpleChip passes, but a blocked CandyChip beside a SimpleChip does not.
    if ((HasBlock(pair.fromX, pair.fromY) && b != CandyChip) || (secondIsBlocked && a != CandyChip)) return false;
    return (a == CandyChip && (b == SimpleChip || b == CandyChip)) ||
           (a == SimpleChip && b == CandyChip && !secondIsBlocked) || BombMixEffect::ContainsPair(a, b);
}

bool IsTutorialSwap(const Move& move) {
    const MapBoardData& data = *BoardManager::main->boardData;
    return move.solution && data.IsTutorialSwap({move.fromX, move.fromY}, {move.toX, move.toY});
}

bool MakesRainbow(const Move& move) { return move.solution && move.solution->itemBlock51Count > 0; }

bool MakesSpecial(const Move& move) { return move.solution && move.solution->IsCreateItemBlock(); }

std::optional<Move> LastThat(bool (*qualifies)(const Move&), const std::vector<Move>& moves) {
    const auto last = std::find_if(moves.rbegin(), moves.rend(), qualifies);
    return last == moves.rend() ? std::nullopt : std::optional(*last);
}

// A move without a solution is a combination of two chips, so both cells must be filled. Its worth
// is the product of their potentials, with one exception: 5 times 5 counts as 100 and not 25,
// which puts it above a product such as 35.
int Worth(const Move& move) {
    if (move.solution) return move.solution->potential;
    const int product = FromCell(move)->GetChip()->GetPotential() * ToCell(move)->GetChip()->GetPotential();
    return product == kTwoLineBombsProduct ? kTwoLineBombsWorth : product;
}

// Needs at least one move. A rainbow comes first, then any other special, then the worthiest move.
// If even that is worth no more than 3, one is drawn at random, so plain matches do not always
// give the same hint.
Move ChooseHint(const std::vector<Move>& moves) {
    if (const auto move = LastThat(MakesRainbow, moves)) return *move;
    if (const auto move = LastThat(MakesSpecial, moves)) return *move;
    const Move& worthiest = *std::ranges::max_element(moves, {}, Worth);
    return Worth(worthiest) > kPlainMatchWorth ? worthiest : moves[std::size_t(Random::Below(int(moves.size())))];
}

// The chips that would join the moved one, and the one to move. The match's centre is where that would land.
void Highlight(const GameMain& game, const Move& move) {
    const auto show = [&](int x, int y) {
        if (!move.solution || x != move.solution->x || y != move.solution->y) game.ShowHintLookAtMeEffect(x, y);
    };
    if (const auto& match = move.solution) {
        // A centre at x = 4 with negH 1 and posH 2 covers 3 to 6, and show leaves out the 4.
        for (int x = match->x - match->negH; match->h && x <= match->x + match->posH; ++x) show(x, match->y);
        for (int y = match->y - match->negV; match->v && y <= match->y + match->posV; ++y) show(match->x, y);
        // Each set entry stands for a square of four cells with the match's centre in one corner.
        // For a centre at (4, 4) and an offset of (1, 1) the others are (5, 4), (4, 5) and (5, 5).
        for (std::size_t i = 0; i < match->boxCombinationPos.size(); ++i) {
            if (!match->boxCombinationPos[i]) continue;
            const int x = match->x + GameMain::findBoxCombinationOffsetX[i];
            const int y = match->y + GameMain::findBoxCombinationOffsetY[i];
            show(x, match->y);
            show(match->x, y);
            show(x, y);
        }
    }
    show(move.fromX, move.fromY);
    show(move.toX, move.toY);
}

void HighlightFirstCandy(int eventCount) {
    const std::vector<Chip*> chips = BoardManager::main->GetChips();
    const auto candy = std::ranges::find(chips, ChipType::CandyChip, &Chip::chipType);
    if (candy != chips.end()) (*candy)->LookAtMe(eventCount);
}

}  // namespace

std::vector<Move> GameMain::FindMoves(bool cpuAI) {
    std::vector<Move> moves;
    // An inactive board has no moves, which callers see as an empty list.
    if (!BoardManager::main->gameObject().ActiveSelf()) return moves;
    const Grid<int>& colors = BoardManager::main->boardData->chips;
    for (Move& move : OpenPairs()) {
        if (HasBlock(move.fromX, move.fromY) || HasBlock(move.toX, move.toY)) continue;
        // Exchanging two equal colours would change nothing, so the trial swap is spared.
        const bool differ = colors(move.fromX, move.fromY) != colors(move.toX, move.toY);
        const bool combine = BombMixEffect::ContainsPair(KindIn(FromCell(move)), KindIn(ToCell(move)));
        // A combination works without a match, so it is taken untried and keeps an empty solution.
        // Worth and Highlight both allow for that.
        if (combine || (differ && TryOut(move, cpuAI))) moves.push_back(move);
    }
    return moves;
}

// Calling this twice restores the board. If either chip is missing it does nothing, both times, so
// the pair of calls stays balanced.
void GameMain::AnalizSwap(const Move& move) {
    Chip* first = ChipAt(move.fromX, move.fromY);
    Chip* second = ChipAt(move.toX, move.toY);
    if (!first || !second) return;
    FromCell(move)->slotForChip->SetChip(second);
    ToCell(move)->slotForChip->SetChip(first);
}

// Wider than the combinations in FindMoves, since CanMix also accepts a CandyChip with a plain
// chip and some cells under blocks.
bool GameMain::IsCanMixMoves() { return std::ranges::any_of(OpenPairs(), CanMix); }

bool GameMain::IsExistCandyChipOrRainbowChip() {
    return std::ranges::any_of(BoardManager::main->GetChips(), [](const Chip* chip) {
        const bool worksAlone = chip->chipType == ChipType::RainbowBomb || chip->chipType == ChipType::CandyChip;
        // A block on its cell keeps the chip from being used, so it does not count.
        return worksAlone && !chip->GetSlot()->GetBlock();
    });
}

// One hint for each state of the board, once that has rested for long enough.
Routine GameMain::ShowingHintRoutine() {
    int hintOrder = 0;
    while (true) {
        co_await WaitFor(&GameMain::CanIWait, kRestBeforeHintTimer);
        float duration = 0;
        // The rest must last the full 5 seconds without a break. Any activity ends the loop early,
        // and the time starts again from zero.
        while (duration < kHintDelay && CanIWait()) {
            duration += Time::Delta();
            co_await NextFrame();
        }
        // After a hint at event 7, nothing more is shown until eventCount reaches 8, however long
        // the board rests.
        if (duration < kHintDelay || hintOrder >= eventCount) continue;
        hintOrder = eventCount;
        ShowHint();
    }
}

void GameMain::ShowHint() {
    if (!isPlaying || !BoardManager::main) return;
    const std::vector<Move> moves = FindMoves();
    if (moves.empty()) {
        // Without a swap to show, a CandyChip is pointed out instead. If only a RainbowBomb is
        // left, the search finds no candy and nothing lights up.
        if (IsExistCandyChipOrRainbowChip()) HighlightFirstCandy(eventCount);
        return;
    }
    if (BoardManager::main->enabledTutorialOutlineEffect) {
        // The taught swap replaces an earlier choice. If it is not among the moves, bestMove stays
        // as it was.
        if (const auto taught = LastThat(IsTutorialSwap, moves)) bestMove = taught;
    }
    // A move chosen before is kept, so a repeated hint does not jump to another one.
    if (!bestMove) bestMove = ChooseHint(moves);
    Highlight(*this, *bestMove);
}

// Positions off the board or without a chip are passed over, so Highlight need not check the cells
// it names.
void GameMain::ShowHintLookAtMeEffect(int x, int y) const {
    if (Chip* chip = ChipAt(x, y)) chip->LookAtMe(eventCount);
}

void GameMain::ShowHintFlashingEffect(int x, int y) const {
    if (Chip* chip = ChipAt(x, y)) chip->Flashing(eventCount);
}

void GameMain::ShowHintCloseToYouEffect(int x, int y, Vec3 dir) const {
    if (Chip* chip = ChipAt(x, y)) chip->CloseToYou(eventCount, dir);
}

}  // namespace hm
