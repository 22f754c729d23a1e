#pragma once

#include "board/blocks/StandingBlock.h"
#include "board/spawn/SpawnStringGamePlaying.h"
#include "frame/Side.h"
#include "level/Vocabulary.h"

namespace hm {

// Ground of one to three layers, worn down by hits on it or beside it. The last layer releases what its kind hides:
// a candy, a treasure, an area blast (Bomb1), five moves (Bomb2) or a column blast (Bomb3).
//
// Templates, each for the levels 1 to 3: "Obstacle_D_normal_lv1", "Obstacle_D_normal_Candy_lv1",
// "Obstacle_D_Question_b1_lv1" (b1 to b3) and "Obstacle_D_normal_Treasure_G1_lv1" (G1 to G3). `root.Add<Dig>(kind)`,
// with an Animator whose trigger "SetLevelDown" leads to the look of one layer less, and from the last layer to dust
// that is gone within 2 s. States named in kSkipStates get "SetSkip" in its place. "SetLevelDownComplete" follows.
class Dig : public StandingBlock {
public:
    static constexpr std::string_view kSkipStates[] = {"Obstacle_D_normal_lv3_Candy", "Obstacle_D_normal_lv2_Candy",
                                                       "Obstacle_D_normal_lv3", "Obstacle_D_normal_lv2"};

    explicit Dig(IBlockType kind = IBlockType::Digging_HP1);

    void BlockCrush(int fromCrushId, int subId) override;
    // The side towards which a blast travels to reach the cell at that offset; on a diagonal, either of its two.
    static Side FindRollingDirection(int x, int y);
    void SlotClushDig(int x, int y, int id, bool isPaintJelly);
    void PlayCrushSound(IBlockType type) const;

    int level;

private:
    void PlayLevelDown() const;
    Routine Release();
    Routine ReleasePiece(SpawnStringGamePlayingType type, CollectBlockType goal);
    void BlastArea();
    void BlastColumn();
    void GiveMoves() const;
};

}  // namespace hm
