#pragma once

#include "board/cells/Solution.h"
#include "frame/BoosterType.h"
#include "frame/GameFailResultReason.h"
#include "frame/RescueGingerManSize.h"
#include "level/BoardPosition.h"
#include "level/Vocabulary.h"
#include "platform/render/Layers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/PerLaunch.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace hm {

class AudioSource;
class Camera;
class Chip;
class DateTime;
class MapData;
class Pool;
struct MapDataMovingSlot;
struct MapDataRotationSlot;
enum class PopupType;
enum class SpawnStringEffectType;

enum class VSTurn { Player, CPU };

// One count per kind of goal, indexed by the kind or by its number.
struct GoalCounts : std::array<int, static_cast<std::size_t>(CollectBlockType::Max)> {
    using array::operator[];
    int& operator[](CollectBlockType kind) { return at(static_cast<std::size_t>(kind)); }
    int operator[](CollectBlockType kind) const { return at(static_cast<std::size_t>(kind)); }
};

// The level controller: it runs one level from its start to its result. There is no state machine. Pieces and effects
// raise the busy counters while they act, and everything that must wait asks one of the CanI... predicates.
class GameMain : public Component {
public:
    using Solution = hm::Solution;

    // A swap of a cell with its right or upper neighbour. A swap that fires a combination has no solution.
    struct Move {
        int fromX = 0, fromY = 0, toX = 0, toY = 0;
        int potencial = 0;
        std::optional<Solution> solution{};
    };

    // One cell's step of a moving section.
    struct FromToCoordinate {
        int FromX, FromY, ToX, ToY;
    };

    // What playWithBuffItems puts on the board.
    enum class Buff { CandyChip = 2, ColorHBomb, ColorVBomb, SimpleBomb, RainbowBomb, Moves = 12 };

    static constexpr float BlockDropDelayTime = 0.2f;
    static constexpr float BounceTweenTime = 0.01f;
    static constexpr float throwFlyingTime = 0.5f;  // over one cell
    static constexpr float CrowMovingTime = 0.583f;
    static constexpr float waitingTimeMovingBoardByOne = 0.4f;
    static constexpr float MoveRailAnimationDuration = 0.4f;
    static constexpr float RoationBoardAnimationDuration = 0.5f;
    static constexpr float showTextEffectBaseDelayTime = 0.9f;
    static constexpr int DefaultSortingLayerID = SortingLayer::Default;
    static constexpr int GameEffectSortingLayerID = SortingLayer::GameEffect;
    static constexpr std::array findBoxCombinationOffsetX = {-1, 1, 1, -1};
    static constexpr std::array findBoxCombinationOffsetY = {1, -1, 1, -1};

    static inline Ref<GameMain> main;
    static PerLaunch<bool> rewardMove3ByADStart;  // the next level starts with three more moves
    static PerLaunch<bool> showForceAD;
    static PerLaunch<int> retryCount;
    static PerLaunch<std::optional<DateTime>> oldTime;  // when doubling a clear's reward was last offered

    // --- State and predicates (GameMain.cpp) ---

    void Awake() override;
    void Update() override;
    static void Reset();
    static void ResetBoard();

    int Score() const { return score; }
    void SetScore(int value);  // these three tell the display
    void AddScore(int points);
    void SetMoveCount(int value);
    int MoveCount() const { return moveCount; }
    void IncreaseMoveCount(int count) { SetMoveCount(moveCount + count); }
    int GetRemainMoveCount() const { return remainMoveCount; }
    VSTurn CurrentTurn() const { return currentTurn; }
    void EventCounter() { ++eventCount; }
    void SetBestMovesNull() { bestMove.reset(); }
    void PlaySoundBlockRemove();  // each at most once a frame
    void PlaySoundBlockDrop();
    void AddExtraMoves();
    void Continue();
    void StartCombo() { ComboCount = 0; }
    void AddSolution(const Solution& solution) { solutions.push_back(solution); }
    static PopupType GetGameOverPoupupType();

    bool CanIWait() const { return IsStill() && fillingMilkEffectCount == 0 && throwingMoveEffectCount == 0; }
    bool CanIMatch() const { return animate == 0 && gravity == 0 && rolling == 0; }
    bool CanIAnimate() const { return gravity == 0 && matching == 0 && rolling == 0; }
    bool CanIGravity() const { return !isLockDrop && !(animate != 0 && gravity < 1); }
    bool CanINextTurn() const { return isTurnResultEnd && IsStill(); }
    bool CanIShuffle() const { return CanINextTurn() && CanMoveBoard() && !isLockDrop && !isJustGenerateChip; }
    bool CanISpewCandyFactory() const { return SpewingCandyFactoryCount == 0; }
    bool CanMoveBoard() const { return fillingMilkEffectCount == 0; }
    bool IsCompletedThrowCollectItem() const { return throwingCollectItemCount == 0; }

    // Ends once the predicate has held without a break for longer than `seconds`; by default the usual idle wait.
    Routine WaitFor(bool (GameMain::*predicate)() const = &GameMain::CanIWait, float seconds = 0.1f);

    // --- Starting a level (GameMainStart.cpp) ---

    void StartProto(int level);
    void StartProto(const MapData& mapData);
    void StartSession(int sessionType = 0, int limitationType = 0);
    void OnMessageStartCompleted();
    void ProcessAfterOnMessageStartCompleted();
    void SkipTutorial();
    Routine firstDyanmicBoard(float delayTime);
    Routine playWithBuffItems(Buff buffID, int moves = 0);
    Routine SoundConnectDelay(float delay);
    static void PlayGameBGM();
    static void CompleteGameStart();  // counts and reports a level start

    // --- Turns (GameMainTurns.cpp) ---

    Routine GamePlaySession();
    void TurnStart();
    void TurnEnd(bool passToBossTurn = false);  // spends a move
    void TurnEndAfterUsingBooster();
    Routine waitPlayResult();
    Routine waitPlayResultAfterUsingBooster(bool firstMove);
    Routine ShowTextEffect(SpawnStringEffectType effectTextType);
    Routine ShowChangeTurnUI(VSTurn newTurnPlayer);

    // --- The obstacles' steps at a turn's end (GameMainObstacleSteps.cpp, GameMainSectionSteps.cpp) ---

    Routine waitDynamicBoard(bool firstMove, float delayTime);
    Routine waitDynamicBoardCommon(bool moveBoardForce);
    Routine DoMoveRailBoard();
    Routine DoMoveBoard(bool firstMove);
    Routine DoRotationBoard(bool firstMove);
    Routine DoRotationBoardEachBoard(MapDataRotationSlot* rotationSlot, bool firstMove);
    Routine DoMoveCrow();
    Routine DoShotPastryBag();
    Routine DoBreedingSlime();
    Routine DoScaleMovingBoard(MapDataMovingSlot* movingSlot);
    Routine DoScaleRotationBoard(MapDataRotationSlot* rotationSlot);
    Routine DoMatchEndProcess();
    Routine DoBombCandyFactory();
    Routine DoChameleonChangeColor();
    static std::vector<FromToCoordinate> GetMovingPathEachSlot(const MapDataMovingSlot& movingSlot);

    // --- Resolving matches (GameMainSolver.cpp) ---

    Routine FindingSolutionsRoutine();
    static std::vector<Solution> FindSolutions();
    void MatchSolution(const Solution& solution);
    void IncCombo();
    int GetMovementID() { return ++lastMovementId; }

    // --- Possible moves and the hint (GameMainHint.cpp), the shuffle (GameMainShuffle.cpp) ---

    static std::vector<Move> FindMoves(bool cpuAI = false);
    static void AnalizSwap(const Move& move);  // a second call undoes it
    static bool IsCanMixMoves();
    // A swap that makes a match, or two specials side by side that combine: from such a board the session's shuffle
    // check lets play go on without a shuffle.
    static bool HasMove();
    static bool IsExistCandyChipOrRainbowChip();
    Routine ShowingHintRoutine();
    void ShowHint();
    void ShowHintLookAtMeEffect(int x, int y) const;
    void ShowHintFlashingEffect(int x, int y) const;
    void ShowHintCloseToYouEffect(int x, int y, Vec3 dir) const;
    Routine Shuffle(bool f);  // with `f` also when there are moves
    Routine ShuffleBooster();

    // --- Goals (GameMainGoals.cpp) ---

    // Judged on the pending counts, or on the counts still shown.
    bool IsGameSuccess(bool isPreValueCheck);
    void DecreaseCollectCandy(Vec3 startPos, int id);
    void DecreaseCollectMakeSpecialBlock(CollectBlockType collectBlockType, Vec3 startPos, int id);
    // A piece is on its way to its counter. ThrowCollectItem or DecreaseCollect(type, false) must follow.
    void PrevThrowCollectItem(CollectBlockType collectBlockType);
    // Flies the object to its counter, counts it there and returns it to `pool` (or destroys it). A piece without an
    // object is counted at once.
    void ThrowCollectItem(GameObject* objThrowItem, CollectBlockType collectBlockType, float startDelay, Pool* pool);
    void DecreaseCollect(CollectBlockType collectBlockType, bool countPrevValue);
    static void RemoveThrowCollectItem(GameObject& item, Pool* pool);
    static float CalculateThrowingTime(Vec3 startPos, Vec3 targetPos);
    void CheckRescueGingerMan(int x, int y);
    Routine AnimateRescueGingerManObject(Ref<GameObject> figure, RescueGingerManSize size);
    static void ActiveNumberChocolate(int inOrder);
    static Routine ThrowBezierItem(Ref<GameObject> objThrowItem, Vec3 startPos, Vec3 targetPos, float throwingTime,
                                   float delay);

    // --- Winning (GameMainEndBonus.cpp, GameMainClear.cpp) ---

    void ResultGameWin();
    void DoStartSweetFestival();
    Routine ProcessSweetFestival();
    void SkipGameEndBonus();
    static std::vector<Ref<Chip>> FindPowerups();
    void PopupOpenWin();
    void DoGameResultProcess(bool isSuccess, GameFailResultReason reason);
    void OpenClearPopup();
    void OnEventCloseBonusLevelClearReward();
    void OnClearRewarded();
    void OnEventWinPopupNext();
    void OnEventWinPopupClose();
    void OnEventBonusLevelClearPopupOK();
    void OpenPopupGameResult();
    int GetDailyBonusLevelRewardTreasureCount() const;

    // --- Losing and leaving (GameMainLoss.cpp) ---

    void ResultGameLose(GameFailResultReason reason);
    Routine PopupFiveMoveMore(GameFailResultReason reason);
    // Whether more moves would let the lost level go on, as judged when its game-over window opened.
    bool CanContinue() const { return continueOnSale; }
    void DoGameContinue();
    void PopupOpenLose();
    void AppEventGameFail();
    void ProcessGameLose();
    void OpenFailPopup();
    void OnEventLosePopupClose();
    void OnPressButtonExit();
    void OnEventExitYes();
    void OnEventGameRetry();
    void WaitNetworkGameExitRetry();
    void ProcessGameQuit(bool IsExitRetry);
    void ForceQuitProgress(bool IsExitRetry);
    static void GotoGameToLobby(bool isWin);
    static void BackToMapTool();  // the editor takes its level back when it is shown
    static bool IsTestPlay();     // the level was started from the level editor

    // Busy counters: whoever raises one lowers it again on every path.
    int animate = 0;   // swaps, obstacle steps and banners
    int matching = 0;  // chips being crushed
    int gravity = 0;   // chips on their way to their cell
    int rolling = 0;
    int fillingMilkEffectCount = 0;
    int throwingMoveEffectCount = 0;

    bool isPlaying = false;  // moves are accepted and matches resolved
    bool isBonusTime = false;
    bool isGameResult = false;
    bool isTurnResultEnd = true;
    bool isLockDrop = false;
    bool isJustGenerateChip = false;
    bool isFirstBoardSetting = false;
    bool doingStartCameraTween = false;
    bool waitContinue = false;
    bool outOfGame = false;

    int moveCount = 0;
    int remainMoveCount = 0;  // at the moment of the win
    int score = 0;
    int ComboCount = 0;
    int StarPoint = 0;     // written by the display as its score counts up
    int eventCount = 0;    // goes up whenever the board changes
    int shuffleOrder = 0;  // eventCount at the last shuffle check
    int shuffleOccurredCount = 0;
    int lastMovementId = 0;
    int swapEvent = 0;
    bool firstChipGeneration = true;
    VSTurn currentTurn = VSTurn::Player;
    std::optional<Move> bestMove;  // the hint

    bool isCollectMode = false;
    bool isConnectedOnlyQuorvane = false;  // the connected-path goal is reached
    bool reachedTheTarget = false;
    GoalCounts countOfEachTargetCount{};          // shown: drops when a piece lands
    GoalCounts countOfEachTargetCountPreValue{};  // pending: drops when a piece takes off
    int targetBringDownCount = 0;
    int targetBringDownRemainCount = 0;
    int createdBringDownCount = 0;
    int throwingCollectItemCount = 0;
    int throwingIntervalCount = 0;  // take-offs in this frame
    float throwingIntervalTime = 0.2f;

    bool IsUseBooster = false;
    bool IsGettingItem = false;
    std::array<int, kBoosterTypeCount> UsedBoosterCount{};
    std::array<int, kBoosterTypeCount> UsedBoosterCountForSync{};
    GameFailResultReason failReason = GameFailResultReason::None;
    bool continueOnSale = true;
    bool alredyGetMoveByAD = false;
    bool isRecvLevelFailBonus = false;

    std::vector<std::pair<BoardPosition, BoardPosition>> moveGeneratorPosition;  // from and to, in the order moved
    float waitingTimeOfMoveBoard = 0.2f;
    int magicalCrowHitCount = 0;
    int chameleonColorChanged = 0;
    int SpewingCandyFactoryCount = 0;
    bool canMakeChocolateJail = false;
    bool canBombCandyFactory = false;
    bool completeBombCandyFactory = true;

    Ref<AudioSource> loopSound;  // of the end bonus
    Ref<Camera> UIGameCamera;
    Ref<Camera> GameEffectCamera;

private:
    bool IsStill() const { return animate == 0 && CanIAnimate(); }
    Routine SlideSections(bool firstMove);
    int StarsWon() const { return std::max(1, StarPoint); }
    static bool IsFrontierLevel();
    static void SetFailStreak(int failures);
    void ReportLevelFail(GameFailResultReason reason) const;

    bool soundBlockCrushCap = false;
    bool soundBlockDropCap = false;
    std::vector<Solution> solutions;
};

}  // namespace hm
