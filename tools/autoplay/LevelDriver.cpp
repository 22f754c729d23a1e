/*
 * Drives the game from outside: it feeds pointer and key events to the headless device, runs
 * frames, and watches the game's state to learn when to go on. Boot(), Enter() and
 * AwaitFirstTurn() come in that order, after which each input wants a Settle() before the next.
 * Waiting goes through RunUntil() or RestWithin(), and both advance by Step(), which turns a
 * logged exception into Stuck.
 */
#include "autoplay/LevelDriver.h"

#include "board/BoardManager.h"
#include "content/Content.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/SceneControlManager.h"
#include "frame/scenes/LobbyManager.h"
#include "level/MapData.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/render/Camera.h"
#include "platform/scene/Application.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "play/ControlAssistant.h"
#include "play/GameMain.h"
#include "play/boosters/Booster.h"
#include "ui/hud/CPanelGameUI.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

constexpr int kFramesOfRest = 4;          // a frame or two can pass between one thing's end and the next one's start
constexpr int kFramesToOfferTheSpin = 3;  // entering a level closes the daily spin, but only once it has opened
constexpr int kFramesToTakeAim = 10;
constexpr double kGraceSeconds = 3;  // for a timed pause or an effect that outlasts the turn

bool IsShown(SceneType scene) {
    const SceneControlManager* scenes = SceneControlManager::Existing();
    return scenes && scenes->CurrentSceneType == scene && !scenes->IsLoadingScene;
}

// A goal piece counts as pending from its launch until it lands, also while it waits to fly, as a freed figure does.
bool IsAnyGoalPiecePending(const GameMain& game) {
    return game.countOfEachTargetCountPreValue != game.countOfEachTargetCount;
}

bool IsAtRest(const GameMain& game) {
    return game.isPlaying && game.CanIShuffle() && game.IsCompletedThrowCollectItem() && !IsAnyGoalPiecePending(game) &&
           !game.isFirstBoardSetting && !game.canBombCandyFactory;
}

// Asked once a frame: true once the board has rested for some frames in a row, or the level has its result.
class RestWatch {
public:
    // One busy frame puts the count back to 0. A board already at rest passes on the fourth
    // question, so after three frames when one frame runs between questions.
    bool operator()() {
        if (!GameMain::main || GameMain::main->isGameResult) return true;
        restingFrames_ = IsAtRest(*GameMain::main) ? restingFrames_ + 1 : 0;
        return restingFrames_ >= kFramesOfRest;
    }

private:
    int restingFrames_ = 0;
};

}  // namespace

void LevelDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) Application::Current().Step();
    // The log is read after all the frames have run, so an exception in the first of ten surfaces
    // after the tenth. The position is clamped in case the log has become shorter, and moves on
    // before the throw so that one entry is not thrown twice.
    for (logRead_ = std::min(logRead_, device_.log.size()); logRead_ < device_.log.size();) {
        const LogEntry& entry = device_.log[logRead_++];
        if (entry.type == LogType::Exception) throw Stuck(Log::Format(entry));
    }
}

// The condition is asked before the first frame, so one that already holds costs no time. After
// that it is asked once per frame, which RestWatch needs to count frames.
void LevelDriver::RunUntil(const std::function<bool()>& done, std::string_view awaited, double seconds) {
    const double end = Time::RealtimeSinceStartup() + seconds;
    while (!done()) {
        if (Time::RealtimeSinceStartup() > end) {
            throw Stuck(fmt::format("waited {} s for {}; {}", seconds, awaited, DescribeController()));
        }
        Step();
    }
}

void LevelDriver::Boot() {
    RegisterContent();
    Scenes::Load(kBootScene);
    RunUntil([] { return IsShown(SceneType::Lobby); }, "the lobby");
    Step(kFramesToOfferTheSpin);
}

void LevelDriver::Enter(int level, const Edit& edit) {
    LobbyManager::StartLevel(level);
    RunUntil([] { return BoardManager::main && BoardManager::main->slotGroup; }, "the board");
    if (!edit) return;
    // The edit works on a record read afresh, and the level starts again from it. That needs the
    // running GameMain, hence the wait for the board first.
    MapData edited(level);
    edit(edited);
    GameMain::main->StartProto(edited);
}

void LevelDriver::AwaitFirstTurn() {
    AwaitStart();
    Settle();
}

void LevelDriver::AwaitStart() {
    const PopupManager& popups = PopupManager::Instance();
    const auto hasStarted = [&] { return popups.CurrentPopupType != PopupType::PopupGameMessageStart; };
    RunUntil([&] { return hasStarted() && IsShown(SceneType::Game); }, "the goal message to go");
    if (popups.CurrentPopupType == PopupType::PopupLiteTutorial) {
        device_.TapKey(Key::Escape);
        RunUntil([&] { return !popups.IsOpenPopupNow(); }, "the tutorial page to close");
    }
}

void LevelDriver::AwaitRest() { RunUntil(RestWatch{}, "the board to rest"); }

void LevelDriver::RestWithin(int frames) {
    RestWatch hasRested;
    // Running out of frames is no error here, unlike running out of time in AwaitRest().
    for (int i = 0; i < frames && !hasRested(); ++i) Step();
}

// A fault gets three seconds to clear. Each round waits for rest with a new watch, which runs at
// least three frames unless the level ends, and then looks again. Once the level has its result,
// or is gone, the invariants are not asked.
void LevelDriver::Settle() {
    AwaitRest();
    const double end = Time::RealtimeSinceStartup() + kGraceSeconds;
    while (GameMain::main && !GameMain::main->isGameResult) {
        const std::string broken = invariants_.FindBroken();
        if (broken.empty()) return;
        if (Time::RealtimeSinceStartup() > end) throw Stuck(broken);
        AwaitRest();
    }
}

Vec2 LevelDriver::ScreenPoint(BoardPosition cell) {
    const Vec3 position = BoardManager::main->GetSlotPosition(cell.x, cell.y);
    return ControlAssistant::main->controlCamera->WorldToScreenPoint(position);
}

// Press, move and release each get a frame of their own, so the game can see the pointer in all
// three states.
void LevelDriver::Drag(BoardPosition from, BoardPosition to) {
    device_.PressPointer(ScreenPoint(from));
    Step();
    device_.MovePointer(ScreenPoint(to));
    Step();
    device_.ReleasePointer(ScreenPoint(to));
    Step();
}

void LevelDriver::Tap(BoardPosition cell) {
    device_.Tap(ScreenPoint(cell));
    Step(2);
}

void LevelDriver::PressBoosterButton(BoosterType type) {
    const auto index = std::size_t(PlayerDataManager::GetBoosterUiIndexesFromBoosterType(type));
    const Booster& booster = *CPanelGameUI::Instance().varPortrait->boosterUI.at(index);
    // The button is seen through the interface's camera, not through the one that ScreenPoint()
    // uses for the board.
    device_.Tap(GameMain::main->UIGameCamera->WorldToScreenPoint(booster.transform().Position()));
    Step(2);
}

void LevelDriver::AimBooster(BoosterType type, BoardPosition cell) {
    PressBoosterButton(type);
    Step(kFramesToTakeAim);
    Tap(cell);
}

}  // namespace hm
