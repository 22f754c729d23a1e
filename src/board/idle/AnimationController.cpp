/*
 * Plays idle animations on the board's objects while the player is not acting. Registration turns
 * a kind into a queue entry with its playing time; ProcessAnimation then waits for a calm board
 * and walks the goal queue in endless rounds. A turn draws random objects that take part in its
 * kind, starts them and waits out its time. The loop kinds are registered on waking and can be
 * looked up through IsRegistedLoopAnimation, but ProcessAnimation does not walk their queue.
 */
#include "board/idle/AnimationController.h"

#include <algorithm>
#include <set>

#include "board/BoardManager.h"
#include "board/blocks/BlockInterface.h"
#include "board/idle/IdleAnimations.h"
#include "frame/Utils.h"
#include "level/MapData.h"
#include "platform/scene/Random.h"
#include "play/GameMain.h"

namespace hm {
namespace {

using Type = IdleAnimationType;

constexpr float kCalmSecondsBeforeStart = 1;
constexpr float kSecondsBetweenRounds = 0.1f;
constexpr int kObjectsPerGoalTurn = 5;

constexpr std::array kLoopKinds = {Type::ColorHVBomb, Type::SimpleBomb, Type::SmallCandy,
                                   Type::Rainbow,     Type::Chameleon,  Type::BoardLine};

// Seconds for one play of each kind. A kind that is not listed counts as 0, so its turn would pass
// without a wait.
constexpr std::pair<Type, float> dicAnimationTimeOfType[] = {
    {Type::Crow, 10.767f},        {Type::MagicalCrow, 11.15f},   {Type::ChocolateJail, 1.5f},   {Type::PastryBag, 1},
    {Type::RescueFriend, 2},      {Type::Chameleon, 1},          {Type::ColorHVBomb, 1.5f},     {Type::SimpleBomb, 1},
    {Type::Rainbow, 3},           {Type::SmallCandy, 5},         {Type::GingermanUnderTile, 2}, {Type::MIlk, 2},
    {Type::QuorvaneExit, 2.483f}, {Type::BringdownEntryExit, 1}, {Type::RailPortal, 1},         {Type::BoardLine, 2},
};

// `count` is the number of plays in one turn: 2 for RescueFriend makes a turn of 2 x 2 = 4 s.
struct GoalTurn {
    CollectBlockType goal;
    Type type;
    int count;
};

constexpr GoalTurn kGoalTurns[] = {
    {CollectBlockType::RescueGingerMan, Type::GingermanUnderTile, 2},
    {CollectBlockType::Crow, Type::Crow, 1},
    {CollectBlockType::RescueFriend, Type::RescueFriend, 2},
    {CollectBlockType::ChocolateJail, Type::ChocolateJail, 2},
    {CollectBlockType::MagicalCrow, Type::MagicalCrow, 1},
};

float DurationOf(Type type) {
    const auto* found = std::ranges::find(dicAnimationTimeOfType, type, &std::pair<Type, float>::first);
    return found == std::end(dicAnimationTimeOfType) ? 0 : found->second;
}

// Magical crows are drawn in the crows' turn too, and then sit it out.
bool TakesPart(const AnimationObject& object, Type turn) {
    const auto* block = dynamic_cast<const BlockInterface*>(&object);
    // Objects that are not blocks get None and can only match the gingerman case, which goes by
    // class.
    const IBlockType kind = block ? block->blockType : IBlockType::None;
    switch (turn) {
        case Type::Crow: return kind == IBlockType::Crow || kind == IBlockType::MagicalCrow;
        case Type::MagicalCrow: return kind == IBlockType::MagicalCrow;
        case Type::ChocolateJail: return kind == IBlockType::ChocolateJail;
        case Type::RescueFriend: return kind == IBlockType::RescueFriend;
        case Type::GingermanUnderTile: return dynamic_cast<const AnimationGingermanUnderTile*>(&object) != nullptr;
        // The loop kinds end up here, so PlayAnimation would find no object for them.
        default: return false;
    }
}

}  // namespace

// On waking rather than at the start, so that it does not matter which of the board's objects start first.
void AnimationController::Awake() {
    MonoSingleton::Awake();
    for (Type type : kLoopKinds) RegistAnimation(type, QueueType::Loop);
}

void AnimationController::RegistAnimation(Type aniType, QueueType queuetype, int count, float pauseTIme,
                                          int numOfAniObj) {
    // A pause takes its length from the caller, and the table is not asked. For other kinds the
    // time covers all plays: ChocolateJail with a count of 2 gives 3 s.
    const AnimationProperty prop{
        .isLoop = queuetype == QueueType::Loop,
        .numOfAni = count,
        .numOfAniObj = numOfAniObj,
        .time = aniType == Type::Pause ? pauseTIme : DurationOf(aniType) * static_cast<float>(count)};
    if (prop.isLoop) listLoopAnimation.push_back(aniType);
    GetQueueByOrder(queuetype).emplace_back(aniType, prop);
}

void AnimationController::RegistGoalAnimation() {
    // Starts with Null, so that goals without a kind are refused like repeated ones.
    std::set<CollectBlockType> seen{CollectBlockType::Null};
    for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
        const CollectBlockType kind = goal.GetCollectBlockType();
        // The count is tested first, so a goal with nothing to collect does not use up its kind,
        // and a later entry of the same kind still gets its turn.
        if (goal.count <= 0 || !seen.insert(kind).second) continue;
        const auto* turn = std::ranges::find(kGoalTurns, kind, &GoalTurn::goal);
        if (turn != std::end(kGoalTurns)) {
            RegistAnimation(turn->type, QueueType::Goal, turn->count, 0, kObjectsPerGoalTurn);
        }
        // Added even for a goal that has no turn, so such a goal lengthens the round by both
        // pauses.
        RegistAnimation(Type::Pause, QueueType::Goal, 1, waitingNextAnimationTime);
        RegistAnimation(Type::Pause, QueueType::Goal, 1, waitingNextAnimationTime);
    }
}

bool AnimationController::IsRegistedLoopAnimation(Type type) const {
    return std::ranges::find(listLoopAnimation, type) != listLoopAnimation.end();
}

void AnimationController::ProcessAnimation() {
    // Without this a second call would leave two routines walking the same queue. It also means
    // that a call starts the wait for calm again.
    StopAllRoutines();
    StartRoutine(ProcessAnimationByQueueOrder(QueueType::Goal));
}

Routine AnimationController::ProcessAnimationByQueueOrder(QueueType type) {
    // Without a GameMain the board does not count as calm, so the wait goes on.
    const std::function<bool()> isCalm = [] { return GameMain::main && GameMain::main->CanIWait(); };
    Routine calm = Utils::WaitFor(isCalm, kCalmSecondsBeforeStart);
    co_await calm;

    // Calm is awaited once, before the first round; later rounds do not ask again.
    for (Queue& queue = GetQueueByOrder(type);;) {
        for (std::size_t turn = 0; turn < queue.size(); ++turn) {  // The queue may grow meanwhile.
            AnimationProperty& prop = queue[turn].second;
            if (queue[turn].first != Type::Pause) PlayAnimation(queue[turn].first, prop);
            co_await Seconds(prop.time);
            // The entry stays in the queue and is handed out again next round, so its count has to
            // start from 0.
            prop.aniCount = 0;
        }
        // With an empty queue this is the only wait in the loop; without it the routine would spin
        // and never give the frame back.
        co_await Seconds(kSecondsBetweenRounds);
    }
}

void AnimationController::PlayAnimation(Type type, AnimationProperty& prop) {
    const BoardManager* board = BoardManager::main.get();
    // Nothing is played without a board or once the result is showing, but the caller still waits
    // out the turn.
    if (!board || !board->slotGroup || GameMain::main->isGameResult) return;

    // The pointers are good for this call alone: gathering and playing happen without a wait
    // between them, and the next turn gathers anew.
    players_.clear();
    board->slotGroup->ForEachInChildren<AnimationObject>(false, [&](AnimationObject& object) {
        if (TakesPart(object, type)) players_.push_back(&object);
    });
    const int found = static_cast<int>(players_.size());
    // With 3 found and 5 asked for, 3 play.
    const int wanted = prop.numOfAniObj == AnimationProperty::kAllObjects ? found : std::min(found, prop.numOfAniObj);
    // A shuffle that stops early: with 8 found and 5 wanted, place 0 is swapped with one of 0 to
    // 7, place 1 with one of 1 to 7, and so on. No object is drawn twice, and the rest need no
    // shuffling.
    for (int drawn = 0; drawn < wanted; ++drawn) {
        const auto next = players_.begin() + drawn;
        std::iter_swap(next, next + Random::Cosmetic().Below(found - drawn));
        (*next)->PlayIdleAnimation(type, prop);
    }
}

}  // namespace hm
