/*
 * Starts a level, from its map data to the point where the first turns can be judged. StartProto
 * sets the map, builds the board, restarts the session's routines and opens the start message,
 * whose closing leads to ProcessAfterOnMessageStartCompleted; test play and SkipTutorial go there
 * directly. firstDyanmicBoard then waits for the board and hands out moves, pre-level boosters and
 * a rainbow through playWithBuffItems. Other routines of the level must start after StartSession,
 * because it stops those already running.
 */
#include <fmt/core.h>

#include "analytics/AppEventManager.h"
#include "board/BoardManager.h"
#include "board/blocks/BlockInterface.h"
#include "board/cells/Slot.h"
#include "board/chips/Chip.h"
#include "board/idle/AnimationController.h"
#include "board/spawn/SpawnStringEffect.h"
#include "economy/ads/AdNetworkManager.h"
#include "economy/profile/PlayerDataManager.h"
#include "economy/server/NetRequestLevelClearRateLog.h"
#include "frame/settings/GlobalSetting.h"
#include "frame/sound/SoundSFX.h"
#include "frame/tables/ServerDataTable.h"
#include "level/MapData.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "platform/storage/Preferences.h"
#include "play/GameMain.h"
#include "play/ShowBriefly.h"
#include "ui/hud/CPanelGameUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/level/PopupGameMessage.h"
#include "ui/popups/level/PopupLiteTutorial.h"

namespace hm {
namespace {

using Buff = GameMain::Buff;

constexpr int kStartMoves = 3;             // from an advertisement or the pre-level booster
constexpr int kStartAdvertLevel = 300;     // from here on, a player who never paid sees one at the first start
constexpr int kFailsForStartRainbow = 10;  // exactly
constexpr float kStartPieceEffectSeconds = 2;
// Shorter than the effect, so the effects of two pieces placed in a row can overlap.
constexpr float kStartPieceSeconds = 1;

struct Jingle {
    GoalTarget target;
    SFXIndex sound;
    float musicDelay;
};
constexpr Jingle kJingles[] = {
    {GoalTarget::Score, SFXIndex::GameStartGoalTargetNormal, 3.6f},
    {GoalTarget::BringDown, SFXIndex::GameStartGoalTargetBringDown, 3.6f},
    {GoalTarget::RescueGingerMan, SFXIndex::GameStartGoalTargetGingerman, 4.366f},
    {GoalTarget::Jelly, SFXIndex::GameStartGoalTargetJelly, 2.7f},
};

// In the order in which each booster's pieces are placed.
constexpr std::pair<BoosterType, Buff> kPreBoosterPieces[] = {
    {BoosterType::PrePlusMove, Buff::Moves},        {BoosterType::PreHBomb, Buff::ColorHBomb},
    {BoosterType::PreHBomb, Buff::ColorVBomb},      {BoosterType::PreSimpleBomb, Buff::SimpleBomb},
    {BoosterType::PreSimpleBomb, Buff::SimpleBomb},
};

// None marks a buff that is no piece for the board. Buff::Moves ends there, and playWithBuffItems
// stops on it.
Powerup PowerupOf(Buff buff) {
    switch (buff) {
        case Buff::CandyChip: return Powerup::CandyChip;
        case Buff::ColorHBomb: return Powerup::ColorHBomb;
        case Buff::ColorVBomb: return Powerup::ColorVBomb;
        case Buff::SimpleBomb: return Powerup::SimpleBomb;
        case Buff::RainbowBomb: return Powerup::RainbowBomb;
        default: return Powerup::None;
    }
}

// Answers the seconds until the music may start.
float PlayJingle(GoalTarget target) {
    // The music stops even for a target without a jingle. The answer is then 0, and
    // SoundConnectDelay brings the music back without a pause.
    Audio::StopMusic();
    const auto jingle = std::ranges::find(kJingles, target, &Jingle::target);
    if (jingle == std::end(kJingles)) return 0;
    SoundSFX::Play(jingle->sound);
    return jingle->musicDelay;
}

void ShowStartAdvertOnce() {
    const auto& player = PlayerDataManager::Instance();
    // A player at level 299 leaves the flag untouched, so the advertisement can still come at
    // level 300.
    if (player.CurrentLevelNo < kStartAdvertLevel || player.PayCount != 0 || !*GameMain::showForceAD) return;
    GameMain::showForceAD = false;
    AdNetworkManager::Instance().ShowInterstitalAd();
    AppEventManager::Instance().SendAppEventShowIntetstitialAD(AdAccessedBy::First_Session_Game_Start);
}

void ShowTutorialOnce(int level) {
    const int page = ServerDataTable::Instance().GetTutorialIndex(level);
    const std::string shownKey = fmt::format("LevelTutorial_{}", level);
    // A page of -1 means that the level has no tutorial. Level 12 is remembered under
    // LevelTutorial_12, and the mark is set before the popup opens.
    if (page == -1 || Preferences::GetBool(shownKey)) return;
    Preferences::SetBool(shownKey, true);
    if (auto* popup = PopupManager::Instance().Open<PopupLiteTutorial>(PopupType::PopupLiteTutorial))
        popup->SetData(page);
}

void GiveMoves(int moves) {
    CPanelGameUI::Instance().ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, moves, false);
}

// Takes one from the stock, which stays at 0 if it is already empty, and clears the player's
// selection. Nothing is saved here: ApplyPreBoosters saves once, after its loop.
void ConsumePreBooster(BoosterType type, int position) {
    auto& player = PlayerDataManager::Instance();
    AppEventManager::Instance().SendAppEventPreBoosterUsed(MapData::main->gid, position);
    auto& count = player.BoosterCount[std::size_t(type)];
    count = std::max(0, count - 1);
    player.runPreBooster[std::size_t(player.GetPreBoosterIndex(type))] = false;
}

Routine ApplyPreBoosters(GameMain* game) {
    auto& player = PlayerDataManager::Instance();
    bool consumed = false;
    for (std::size_t i = 0; i < player.runPreBooster.size(); ++i) {
        if (!player.runPreBooster[i]) continue;
        // Both arrays share their index: the flag at i belongs to the booster type at i.
        const BoosterType type = player.enablePreBoosterIndexes[i];
        for (const auto& [booster, piece] : kPreBoosterPieces) {
            // One booster may match several rows: PreHBomb places a ColorHBomb and then a
            // ColorVBomb, PreSimpleBomb two simple bombs. The number of moves matters to
            // Buff::Moves alone.
            if (booster == type) co_await game->playWithBuffItems(piece, kStartMoves);
        }
        ConsumePreBooster(type, int(i));
        consumed = true;
    }
    if (consumed) player.SaveBoosterData();
}

// Tells blocks that contain the cell's chip from those that do not. The chip must stand in a slot.
bool IsHeldByBlock(const Chip* chip) {
    const BlockInterface* block = chip->GetSlot()->GetBlock();
    return block && MapData::IsBlockTypeIncludingChip(block->blockType);
}

void PlaceStartPiece(const Slot& cell, Powerup powerup) {
    BoardManager::main->AddPowerup(cell.x, cell.y, powerup);
    SoundSFX::Play(SFXIndex::MakeDailyRewardBuffItem);
    const Vec3 position = BoardManager::main->GetSlotPosition(cell.x, cell.y);
    ShowBriefly("Eff_DB_booster", position, kStartPieceEffectSeconds);
}

}  // namespace

void GameMain::StartProto(int level) { StartProto(MapData(level)); }

void GameMain::StartProto(const MapData& mapData) {
    MapData& level = *MapData::main;
    // A caller may pass MapData::main itself, and then there is nothing to copy. The two indexes
    // go back to 0 either way.
    if (&level != &mapData) level = mapData;
    level.currentBoardDataIndex = level.currentLineDataIndex = 0;
    isRecvLevelFailBonus = false;
    AppEventManager::m_TempBox->InitGamePlay();

    BoardManager::main->StartBoard();
    // The new session reads its goals from MapData::main, so the map must be in place by now.
    StartSession();
    if (level.target == GoalTarget::Jelly) {
        BoardManager::main->GenerateJellyFirst();
        BoardManager::main->GenerateEmptyTile();
    }
    CPanelGameUI::Instance().Reset(0, level.moveCount, level.scorePoint, level.collectBlocks, level.gid);

    if (IsTestPlay()) {
        ProcessAfterOnMessageStartCompleted();
    } else {
        PopupManager::Instance().Open(PopupType::PopupGameMessageStart,
                                      {.enableBackCloseButton = true,
                                       .actionCloseEvent = {this, &GameMain::OnMessageStartCompleted},
                                       .enableBlocking = false});
    }
    StartRoutine(SoundConnectDelay(PlayJingle(level.target)));
    AppEventManager::Instance().SendAppEventTimeSpent(SceneType::Lobby, level.gid);
    ShowStartAdvertOnce();
}

// Both parameters are ignored. What the last session left running is stopped first, or a restart
// would have two sessions judging one level.
void GameMain::StartSession(int /*sessionType*/, int /*limitationType*/) {
    SecondScheduler::KillAll();
    StopAllRoutines();
    if (MapData::main->target != GoalTarget::Jelly) Slot::isFirstJellyComplete = true;
    StartRoutine(GamePlaySession());
    StartRoutine(ShowingHintRoutine());
    // Match finding runs on SecondScheduler and not among this object's own routines, hence
    // KillAll beside StopAllRoutines.
    SecondScheduler::Start(*this, FindingSolutionsRoutine());
    SetBestMovesNull();
    AnimationController::Instance().ProcessAnimation();
}

void GameMain::OnMessageStartCompleted() {
    CPanelGameUI::Instance().UpdateTextBoosterCount();
    ProcessAfterOnMessageStartCompleted();
}

void GameMain::ProcessAfterOnMessageStartCompleted() {
    // Full frame rate for the opening; firstDyanmicBoard lowers it again at its end.
    Time::SetTargetFrameRate(GlobalSetting::FPS);
    StartRoutine(firstDyanmicBoard(0));
    ShowTutorialOnce(MapData::main->gid);
    // The exchange clears the reward as it is read, so it is paid out once.
    if (std::exchange(*rewardMove3ByADStart, false)) GiveMoves(kStartMoves);
}

void GameMain::SkipTutorial() {
    // GamePlaySession idles until this is true.
    isPlaying = true;
    ProcessAfterOnMessageStartCompleted();
}

Routine GameMain::firstDyanmicBoard(float delayTime) {
    isFirstBoardSetting = true;
    co_await NextFrame();
    co_await waitDynamicBoard(true, delayTime);

    if (*PopupGameMessageStart::GetMoveCountByAD) co_await playWithBuffItems(Buff::Moves, kStartMoves);
    co_await ApplyPreBoosters(this);
    // A streak of 10 fails gives the rainbow; 9 or 11 do not.
    if (PlayerDataManager::Instance().lastLevelStreakFailCount == kFailsForStartRainbow) {
        co_await playWithBuffItems(Buff::RainbowBomb);
    }

    // From here on GamePlaySession may call a level without moves lost. Earlier, the gifts above
    // could still be on their way.
    isTurnResultEnd = true;
    Time::SetTargetFrameRate(GlobalSetting::LOW_FPS);
    isFirstBoardSetting = false;
}

Routine GameMain::playWithBuffItems(Buff buffID, int moves) {
    co_await WaitFor();
    // Collected after the wait and used before the next one, so the board cannot change under
    // these pointers.
    std::vector<Chip*> plainChips = BoardManager::main->GetChips();
    std::erase_if(plainChips, [](const Chip* chip) { return chip->chipType != ChipType::SimpleChip; });
    if (plainChips.empty()) co_return;
    // Moves need a plain chip somewhere on the board, even one held by a block, while a piece
    // needs a chip that no such block holds. Moves return below without the closing pause.
    if (buffID == Buff::Moves) GiveMoves(moves);

    std::erase_if(plainChips, IsHeldByBlock);
    if (PowerupOf(buffID) == Powerup::None || plainChips.empty()) co_return;
    PlaceStartPiece(*plainChips[std::size_t(Random::Below(int(plainChips.size())))]->GetSlot(), PowerupOf(buffID));
    co_await Seconds(kStartPieceSeconds);
}

Routine GameMain::SoundConnectDelay(float delay) {
    // For a Score level this is 3.6 seconds, counted from the start of its jingle.
    co_await Seconds(delay);
    PlayGameBGM();
}

void GameMain::PlayGameBGM() { Audio::PlayMusic("BGM"); }

void GameMain::CompleteGameStart() {
    auto& box = *AppEventManager::m_TempBox;
    ++box.sessionGamePlayCount;
    // The event carries the box's earlier figures as they stand; just the session's count has been
    // raised for this play.
    AppEventManager::Instance().SendAppEventLevelStart(MapData::main->gid, box.prevGamePlayCount,
                                                       box.prevGameClearCount, box.prevGameFailCount, box.prevGameStar,
                                                       box.prevGameBestScore);
    NetRequestLevelClearRateLog::RequestLevelStart(MapData::main->gid);
}

}  // namespace hm
