/*
 * Plays the end bonus of a won level: the moves left become special chips, these are fired pass by
 * pass, and PopupOpenWin takes over. ResultGameWin starts the coroutine ProcessSweetFestival,
 * which awaits ConvertAndFire while isBonusTime holds. SkipGameEndBonus can cut in whenever the
 * coroutine is suspended; it clears isBonusTime, adds a fixed score and opens the win popup
 * itself. The coroutine tests that flag before its own payout, and the skip tests outOfGame, which
 * keeps the two from both paying.
 */
#include "board/BoardManager.h"
#include "board/blocks/BlockInterface.h"
#include "board/cells/Slot.h"
#include "board/chips/RainbowBomb.h"
#include "board/chips/SimpleBomb.h"
#include "board/score/ScoreManager.h"
#include "board/spawn/SpawnStringEffect.h"
#include "economy/server/NetRequestLevelClearRateLog.h"
#include "frame/Utils.h"
#include "frame/settings/GlobalSetting.h"
#include "frame/sound/SoundSFX.h"
#include "level/MapData.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Text.h"
#include "play/GameMain.h"
#include "ui/UIManager.h"
#include "ui/hud/CPanelGameUI.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

constexpr std::array createPowerupOrder = {Powerup::ColorHBomb, Powerup::ColorVBomb, Powerup::SimpleBomb};
constexpr float kConvertInterval = 0.16f;
constexpr float kFirstFiringInterval = 0.1f;
constexpr float kPassInterval = 0.4f;
constexpr int kSkipPointsPerMove = 10'000;

bool IsPlain(ChipType type) { return type == ChipType::SimpleChip; }

bool IsSpecial(ChipType type) {
    using enum ChipType;
    return type == SimpleBomb || type == RainbowBomb || type == HBomb || type == VBomb || type == CandyChip;
}

// Returns cells and not chips, because ConvertMove puts a different chip into the same cell. The
// list is a snapshot, so users must look at each cell again after a wait.
std::vector<Ref<Slot>> CrushableCellsHolding(bool (*isWanted)(ChipType)) {
    std::vector<Ref<Slot>> cells;
    for (const Chip* chip : BoardManager::main->GetChips()) {
        if (isWanted(chip->chipType) && !chip->destroing && chip->GetSlot()->canBeCrush)
            cells.push_back(chip->GetSlot());
    }
    return cells;
}

void ConvertMove(GameMain& game, const Slot& cell, Powerup powerup) {
    game.SetMoveCount(game.moveCount - 1);
    game.AddScore(ScoreManager::GetScoreUnit(ScoreType::RemainMove));
    SoundSFX::PlayCap(SFXIndex::Fusion);
    BoardManager::main->AddPowerup(cell.x, cell.y, powerup);
}

// The list lives in the frame of the calling coroutine, which stays suspended until this one ends,
// so the pointer holds across the waits.
Routine Fire(const std::vector<Ref<Slot>>* cells, bool oneByOne) {
    for (const Ref<Slot>& cell : *cells) {
        Chip* chip = cell ? cell->GetChip() : nullptr;
        // An earlier blast from the same list may have emptied this cell, begun to destroy its
        // chip or let a plain one drop in.
        if (!chip || IsPlain(chip->chipType) || chip->destroing) continue;
        // A block made in the present event would ignore the hit, and with nothing else happening every later one.
        if (cell->GetBlock() && !cell->GetBlock()->destroying) GameMain::main->EventCounter();
        chip->DestroyChip(kNoColor, Side::Null, false);
        // In the first pass the specials go off 0.1 seconds apart, so ten take about a second.
        // Later passes fire theirs without a pause.
        if (oneByOne) co_await Seconds(kFirstFiringInterval);
    }
}

// Turns moves into specials and fires all specials, until a pass finds nothing to do. After a skip the board may be
// taken away in mid-pass.
Routine ConvertAndFire(GameMain* game) {
    // Kept across passes, so the cycle of power-ups goes on where it stopped. Five moves give
    // ColorHBomb, ColorVBomb, SimpleBomb, ColorHBomb, ColorVBomb, and the sixth gives SimpleBomb.
    std::size_t createIndex = 0;
    for (int stepCount = 0; game->isBonusTime; ++stepCount) {
        while (!game->CanIWait()) co_await NextFrame();
        // Both lists are taken before any conversion, so no cell is in both, and the specials
        // already on the board fire ahead of the new ones.
        std::vector<Ref<Slot>> listDestroyTarget = CrushableCellsHolding(IsSpecial);
        std::vector<Ref<Slot>> target = CrushableCellsHolding(IsPlain);
        Utils::Shuffle(target);

        // One pass converts no more moves than there are plain chips. With 40 moves and 30 such
        // chips, 10 moves wait for the next pass. The cell is tested again because each conversion
        // is followed by a wait.
        for (std::size_t i = 0; i < target.size() && target[i] && game->moveCount > 0; ++i) {
            ConvertMove(*game, *target[i], createPowerupOrder[createIndex++ % createPowerupOrder.size()]);
            listDestroyTarget.push_back(target[i]);
            co_await Seconds(kConvertInterval);
        }
        // Nothing was there to fire and nothing could be converted, so another pass would change
        // nothing.
        if (listDestroyTarget.empty()) co_return;
        co_await Fire(&listDestroyTarget, stepCount == 0);
        co_await Seconds(kPassInterval);
    }
}

}  // namespace

void GameMain::ResultGameWin() {
    if (IsTestPlay()) return BackToMapTool();
    // A repeated call ends here, so the request is sent and the bonus started once.
    if (isGameResult) return;
    NetRequestLevelClearRateLog::RequestLevelClear(MapData::main->gid);
    UIManager::Instance().CancelBooster();
    Audio::StopMusic();
    isGameResult = true;
    isPlaying = false;
    DoStartSweetFestival();
    if (IsFrontierLevel()) SetFailStreak(0);
}

void GameMain::DoStartSweetFestival() { StartRoutine(ProcessSweetFestival()); }

Routine GameMain::ProcessSweetFestival() {
    Time::SetTargetFrameRate(GlobalSetting::FPS);
    isBonusTime = true;
    PopupManager::Instance().CloseAllPopup(false);
    // Taken before the conversion counts moveCount down. The clear report and the skip score both
    // need the number of moves at the start of the bonus.
    remainMoveCount = moveCount;

    if (!BoardManager::main->GetChips().empty()) {
        // The text appears only if there is something to convert or fire.
        if (moveCount > 0 || !CrushableCellsHolding(IsSpecial).empty()) {
            Audio::StopMusic();
            co_await ShowTextEffect(SpawnStringEffectType::TextEffectSweetParty);
        }
        BoardManager::main->boardData->AddChipTypeInRandomList();
        co_await ConvertAndFire(this);
        if (loopSound) loopSound->Stop();
    }

    while (!CanIWait()) co_await NextFrame();
    co_await Seconds(kPassInterval);
    // After a skip the win popup has already been opened, so the coroutine ends without paying
    // again.
    if (!isBonusTime) co_return;
    Time::SetTargetFrameRate(GlobalSetting::LOW_FPS);
    PopupOpenWin();
}

void GameMain::SkipGameEndBonus() {
    if (!isBonusTime || outOfGame) return;  // a bonus that has run to its end is already paid
    Audio::StopMusic();
    Audio::StopEffects();
    isBonusTime = false;
    Time::SetTargetFrameRate(GlobalSetting::LOW_FPS);
    // Pays for all moves the bonus began with, even those already converted: 5 moves add 50,000.
    // The cap of 214,748 moves keeps the product within an int. The score is added before
    // PopupOpenWin, which stores it.
    AddScore(kSkipPointsPerMove * std::min(remainMoveCount, INT32_MAX / kSkipPointsPerMove));

    auto& layout = *CPanelGameUI::Instance().varPortrait;
    layout.UpdateStarPoint(score);
    layout.TextScore->gameObject().Parent()->SetActive(false);
    PopupOpenWin();
}

std::vector<Ref<Chip>> GameMain::FindPowerups() {
    std::vector<Ref<Chip>> bombs;
    const auto add = [&bombs](Chip& bomb) { bombs.emplace_back(bomb); };
    SceneRoot().ForEachInChildren<RainbowBomb>(false, add);
    SceneRoot().ForEachInChildren<SimpleBomb>(false, add);
    return bombs;
}

}  // namespace hm
