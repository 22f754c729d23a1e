#pragma once

namespace hm {

// Why a level ended.
enum class GameFailResultReason {
    None,
    Clear,
    UserManualQuitButton,
    ScoreNoStar,
    MissionFailed,
    NoMoreMoveCount,
    ShuffleLimit,
    NotMoveBlock,
    Other,
};

}  // namespace hm
