#include "board/BoardHold.h"
#include "board/BoardManager.h"
#include "board/cells/Slot.h"
#include "board/chips/Chip.h"
#include "board/spawn/SpawnStringEffect.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "play/AnimationAssistant.h"
#include "play/GameMain.h"

namespace hm {
namespace {

constexpr float kCalmSeconds = 0.2f;
constexpr float kGatherSpeed = 3;  // whole ways a second
constexpr float kWhirlSpeed = 1;
constexpr float kSettleSpeed = 2;
constexpr int kMaxPasses = 1001;

// Where a chip is at the progress `t`, given where it set out from and where its cell is.
using Path = Vec3 (*)(Vec3 start, Vec3 cell, float t);

Vec3 Centre() { return BoardManager::main->slotGroup->transform().Position(); }
// Exactly in the cell at the end, where the interpolation could be a rounding error away: the chip must rest there.
Vec3 Arrive(Vec3 from, Vec3 cell, float t) { return t < 1 ? Lerp(from, cell, t) : cell; }
Vec3 Gather(Vec3, Vec3 cell, float t) { return Lerp(cell, Centre(), t); }
Vec3 Spread(Vec3, Vec3 cell, float t) { return Arrive(Centre(), cell, t); }
Vec3 Settle(Vec3 start, Vec3 cell, float t) { return Arrive(start, cell, t); }

// Half a turn round the point midway to the centre.
Vec3 Whirl(Vec3 start, Vec3, float t) {
    const Vec3 pivot = Lerp(start, Centre(), 0.5f) + Vec3(1, 0, 0);
    const Vec3 arm = start - pivot;
    return pivot + arm * std::cos(kPi * t) + Vec3(-arm.y, arm.x, 0) * std::sin(kPi * t);
}

bool HoldsLooseChip(const Slot& cell) {
    return cell.GetChip() && cell.GetChip()->chipType == ChipType::SimpleChip && !cell.GetBlock();
}

Routine MoveLooseChips(Path path, float speed) {
    std::vector<std::pair<Ref<Chip>, Vec3>> starts;
    for (Chip* chip : BoardManager::main->GetChips()) {
        if (HoldsLooseChip(*chip->GetSlot())) starts.emplace_back(chip, chip->transform().Position());
    }
    for (float t = 0; t < 1;) {
        t += speed * Time::UnscaledDelta();
        for (const auto& [chip, start] : starts) {
            const Slot* cell = chip->GetSlot();
            if (cell) chip->transform().SetPosition(path(start, cell->transform().Position(), Clamp01(t)));
        }
        co_await NextFrame();
    }
}

void MixOnce(const std::vector<Slot*>& cells) {
    for (int k = 0; k < std::ssize(cells); ++k) {
        const Slot& cell = *cells[std::size_t(k)];
        const Slot& partner = *cells[std::size_t(Random::Below(k - 1))];
        if (!HoldsLooseChip(cell) || !HoldsLooseChip(partner)) continue;
        AnimationAssistant::SwapTwoItemNow(cell.GetChip(), partner.GetChip());
    }
}

// Mixes the plain chips until the board has a move and no ready-made match. False when it cannot.
bool Redistribute(GameMain& game) {
    std::vector<Slot*> cells;
    for (const BoardPosition position : kAllBoardPositions) {
        if (Slot* cell = BoardManager::main->GetSlot(position)) cells.push_back(cell);
    }
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        game.EventCounter();
        MixOnce(cells);
        if (GameMain::FindSolutions().empty() && !GameMain::FindMoves().empty()) return true;
    }
    return false;
}

bool IsCalm(const GameMain& game) { return game.isPlaying && game.CanIShuffle(); }

void GiveUp(GameMain& game) {
    game.isPlaying = false;
    game.ResultGameLose(GameFailResultReason::ShuffleLimit);
}

}  // namespace

// The board is held throughout: while any chip is on its way, the gathered ones would match nothing, and the level
// would be lost for want of a move. A board that cannot be given a move is spread out again before it is lost.
Routine GameMain::Shuffle(bool f) {
    if (!IsCalm(*this)) co_return;
    co_await Seconds(kCalmSeconds);
    // Even a forced shuffle spares a combination.
    if (!IsCalm(*this) || isGameResult || (f ? IsCanMixMoves() : HasMove())) co_return;

    std::optional<BoardHold> hold(std::in_place, BoardHold::kBusy);
    co_await ShowTextEffect(SpawnStringEffectType::TextEffectShuffle);
    co_await MoveLooseChips(Gather, kGatherSpeed);
    const bool dealt = Redistribute(*this);
    co_await MoveLooseChips(Spread, kGatherSpeed);
    hold.reset();
    if (!dealt) co_return GiveUp(*this);
    ++shuffleOccurredCount;
}

bool GameMain::HasMove() { return !FindMoves().empty() || IsCanMixMoves(); }

Routine GameMain::ShuffleBooster() {
    co_await Seconds(kCalmSeconds);
    if (!IsCalm(*this) || isGameResult) co_return;

    std::optional<BoardHold> hold(std::in_place, BoardHold::kBusy);
    const bool dealt = Redistribute(*this);
    co_await MoveLooseChips(Whirl, kWhirlSpeed);
    co_await MoveLooseChips(Settle, kSettleSpeed);
    hold.reset();
    if (!dealt) co_return GiveUp(*this);
    SetBestMovesNull();
}

}  // namespace hm
