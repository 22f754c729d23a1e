/*
 * Maps numbered effects to pooled objects. A caller either names an effect outright or calls a
 * wrapper, which adds a colour or kind to the first member of a family. Each wrapper ends in
 * GetSpawnEffectObject, which answers null when no template exists, so the result has to be tested
 * before use. The arithmetic rests on the order of the enum, so that order is as much a part of
 * the interface as the names are.
 */
#pragma once

#include <string_view>

namespace hm {

// Pointers are all that this header hands out, so the declaration is enough; code that uses the
// returned object needs the full type.
class GameObject;

// clang-format off
enum class SpawnStringEffectType {
    // No member is given a number, so the values run from 0 without gaps. A coloured family must
    // keep its six members together in the order red, orange, yellow, green, blue, purple, because
    // the wrappers count from the red one. SimpleChipCrushRed is 0, so BombCrushRed is 6,
    // HBombCrushRed 12 and VBombCrushRed 18. A member put inside a family would shift the colours
    // after it.
    SimpleChipCrushRed, SimpleChipCrushOrange, SimpleChipCrushYellow, SimpleChipCrushGreen, SimpleChipCrushBlue,
    SimpleChipCrushPurple,
    BombCrushRed, BombCrushOrange, BombCrushYellow, BombCrushGreen, BombCrushBlue, BombCrushPurple,
    HBombCrushRed, HBombCrushOrange, HBombCrushYellow, HBombCrushGreen, HBombCrushBlue, HBombCrushPurple,
    VBombCrushRed, VBombCrushOrange, VBombCrushYellow, VBombCrushGreen, VBombCrushBlue, VBombCrushPurple,
    // These stand alone, so no offset may be added to them: RainbowThrow + 1 is BombBombMixCrush,
    // a different effect.
    RainbowThrow, BombBombMixCrush, HBombBombMixCrush, VBombBombMixCrush, HVBombMixCrush, RainbowRainbowMixRemove,
    CandyCrush, LargeCandyCrush,
    JamShootRed, JamShootOrange, JamShootYellow, JamShootGreen, JamShootBlue, JamShootPurple,
    JamSpreadRed, JamSpreadOrange, JamSpreadYellow, JamSpreadGreen, JamSpreadBlue, JamSpreadPurple,
    SmallCandyHVMixMakeRed, SmallCandyHVMixMakeOrange, SmallCandyHVMixMakeYellow, SmallCandyHVMixMakeGreen,
    SmallCandyHVMixMakeBlue, SmallCandyHVMixMakePurple,
    SmallCandyHVMixRemoveRed, SmallCandyHVMixRemoveOrange, SmallCandyHVMixRemoveYellow, SmallCandyHVMixRemoveGreen,
    SmallCandyHVMixRemoveBlue, SmallCandyHVMixRemovePurple,
    SmallCandyHVMixLineRed, SmallCandyHVMixLineOrange, SmallCandyHVMixLineYellow, SmallCandyHVMixLineGreen,
    SmallCandyHVMixLineBlue, SmallCandyHVMixLinePurple,
    SmallCandyBombMixMakeRed, SmallCandyBombMixMakeOrange, SmallCandyBombMixMakeYellow, SmallCandyBombMixMakeGreen,
    SmallCandyBombMixMakeBlue, SmallCandyBombMixMakePurple,
    SmallCandyBombMixRemoveRed, SmallCandyBombMixRemoveOrange, SmallCandyBombMixRemoveYellow,
    SmallCandyBombMixRemoveGreen, SmallCandyBombMixRemoveBlue, SmallCandyBombMixRemovePurple,
    SmallCandyBombMixLineRed, SmallCandyBombMixLineOrange, SmallCandyBombMixLineYellow, SmallCandyBombMixLineGreen,
    SmallCandyBombMixLineBlue, SmallCandyBombMixLinePurple,
    ScoreEffect,
    // The three Swallow members are chosen by number and must stay next to each other in this
    // order.
    BringDownEffectLight, BringDownEffectSwallowHat, BringDownEffectSwallowBag, BringDownEffectSwallowShoes,
    BringDownEffectTrail, BringDownUIEffectDecrease,
    RescueFriendCrush, RescueFriendCollect, FillingSweetMilk, FillingSweetMilkDiagonal,
    CandyCollectTailRed, CandyCollectTailOrange, CandyCollectTailYellow, CandyCollectTailGreen, CandyCollectTailBlue,
    CandyCollectTailPurple,
    CandyCollectTailBlockRed, CandyCollectTailBlockOrange, CandyCollectTailBlockYellow, CandyCollectTailBlockGreen,
    CandyCollectTailBlockBlue, CandyCollectTailBlockPurple,
    CollectMakeCandyBlock, CollectMakeRainbowBlock, TextEffect5Move, TextEffectShuffle, TextEffectSweetParty,
    JellyLayerMake,
    PastryBagAction, PastryBagDamaged, PastryBagCrushed, ThrowingChocolateDrop, ChocolateJailMake,
    ChameleonChipIdle, ChameleonChipAction, CollectBonusReward,
    RemoveRibbonStart, RemoveRibbonHV, RemoveRibbonEnd, RemoveRibbonCorner, RemoveRibbonCornerReverse, RemoveRibbonEdge,
    RemoveRibbonRolling, RemoveRibbonRollingEnd, RemoveKnotHP1, RemoveKnotHP2, RemoveKnotHP3,
    RemoveClothButtonHP1, RemoveClothButtonHP2, RemoveClothButtonHP3, RemoveClothButtonHP2Finish,
    RemoveClothButtonHP3Finish, RemoveYarn,
    SuccessBuyMove, SuccessBuyMagicHammer, SuccessBuyCandyCrane, SuccessBuyRainbow, SuccessBuyLife,
    SuccessBuyBoosterHVBomb, SuccessBuyBoosterVBomb,
    TextEffectAddStuffs, UIEffectAddMove, DecreaseOneLife, RainbowIdleAnimation,
    PastryBagStunStart, PastryBagStunLoop, PastryBagStunEnd,
    TextEffectItemShuffle1, TextEffectItemShuffle2, TextEffectItemShuffle3, GetOCCToken,
    GreenSlimePop, GreenSlimeParentBreed, GreenSlimeParentStunStart, GreenSlimeParentStunLoop, GreenSlimeParentStunEnd,
    GreenSlimeParentDeathStart, GreenSlimeParentDeathLoop,
    // Start and End list their sides in the same order, T, B, R, L, so the same offset from either
    // first member gives the same side.
    GreenSlimeBreedingStartT, GreenSlimeBreedingStartB, GreenSlimeBreedingStartR, GreenSlimeBreedingStartL,
    GreenSlimeBreedingEndT, GreenSlimeBreedingEndB, GreenSlimeBreedingEndR, GreenSlimeBreedingEndL,
    PocketCollectFinish, PocketGoalInTop, PocketGoalInBottom, PocketGoalInRight, PocketGoalInLeft,
    // Equals the number of members, as counting starts at 0. The loop that fills the pool stops
    // here, so new members belong before it.
    Max,
};
// clang-format on

// The member so many places further on: the families run by colour, by side or by level.
constexpr SpawnStringEffectType operator+(SpawnStringEffectType first, int steps) {
    // Nothing checks the range. The enum is stored as an int, so a sum outside the list is still a
    // value, but it has no name. SimpleChipCrushRed + 2 is SimpleChipCrushYellow.
    return static_cast<SpawnStringEffectType>(static_cast<int>(first) + steps);
}

// The templates of the "GameEffect" pool: crush, collect, text and purchase effects.
class SpawnStringEffect {
public:
    using Type = SpawnStringEffectType;

    // Empty for a kind without a template.
    static std::string_view Get(Type type);
    // Names a template for a kind that the table leaves out, for the rest of the launch.
    static void Supply(Type type, std::string_view name);

    // All answer null when there is no template, and the caller goes on without the effect.
    static GameObject* GetSpawnEffectObject(Type type);
    // The colour must be 0 to 5. 3 gives SimpleChipCrushGreen, while 6 would run on into
    // BombCrushRed without any error.
    static GameObject* GetSpawnEffectObjectSimpleChipCrush(int color) {
        return GetSpawnEffectObject(Type::SimpleChipCrushRed + color);
    }
    // Colour 4 gives 6 + 4 = 10, which is BombCrushBlue.
    static GameObject* GetSpawnEffectObjectSimpleBombCrush(int color) {
        return GetSpawnEffectObject(Type::BombCrushRed + color);
    }
    // The vertical family follows directly, so a colour of 6 would give VBombCrushRed.
    static GameObject* GetSpawnEffectObjectHBombCrush(int color) {
        return GetSpawnEffectObject(Type::HBombCrushRed + color);
    }
    // Colour 5 is the last of the coloured crushes; one more would be RainbowThrow.
    static GameObject* GetSpawnEffectObjectVBombCrush(int color) {
        return GetSpawnEffectObject(Type::VBombCrushRed + color);
    }
    // Counts in the same colour order as the crushes, so one colour number serves both.
    static GameObject* GetSpawnEffectObjectJamShoot(int color) {
        return GetSpawnEffectObject(Type::JamShootRed + color);
    }
    static GameObject* GetSpawnEffectObjectJamSpread(int color) {
        return GetSpawnEffectObject(Type::JamSpreadRed + color);
    }
    // Make, Remove and Line are three families of six in a row. Passing the same colour to the
    // three wrappers gives matching pictures.
    static GameObject* GetSpawnEffectObjectSmallCandyHVMixMake(int color) {
        return GetSpawnEffectObject(Type::SmallCandyHVMixMakeRed + color);
    }
    static GameObject* GetSpawnEffectObjectSmallCandyHVMixRemove(int color) {
        return GetSpawnEffectObject(Type::SmallCandyHVMixRemoveRed + color);
    }
    static GameObject* GetSpawnEffectObjectSmallCandyHVMixLine(int color) {
        return GetSpawnEffectObject(Type::SmallCandyHVMixLineRed + color);
    }
    // Laid out like the HV families, with Make, Remove and Line each holding six colours.
    static GameObject* GetSpawnEffectObjectSmallCandyBombMixMake(int color) {
        return GetSpawnEffectObject(Type::SmallCandyBombMixMakeRed + color);
    }
    static GameObject* GetSpawnEffectObjectSmallCandyBombMixRemove(int color) {
        return GetSpawnEffectObject(Type::SmallCandyBombMixRemoveRed + color);
    }
    // ScoreEffect comes right after this family, so a colour of 6 would give that instead.
    static GameObject* GetSpawnEffectObjectSmallCandyBombMixLine(int color) {
        return GetSpawnEffectObject(Type::SmallCandyBombMixLineRed + color);
    }
    // Kind 0 is the hat, 1 the bag and 2 the shoes; 3 would already be BringDownEffectTrail.
    static GameObject* GetSpawnEffectObjectBringDownSwallow(int kind) {
        return GetSpawnEffectObject(Type::BringDownEffectSwallowHat + kind);
    }

    // These look the same in every colour.
    static GameObject* GetSpawnEffectObjectRainbowThrow(int) { return GetSpawnEffectObject(Type::RainbowThrow); }
    // The number is ignored. It keeps the signature equal to that of the coloured wrappers, so
    // that a function pointer can hold either sort.
    static GameObject* GetSpawnEffectObjectHBombBombMixCrush(int) {
        return GetSpawnEffectObject(Type::HBombBombMixCrush);
    }
    static GameObject* GetSpawnEffectObjectVBombBombMixCrush(int) {
        return GetSpawnEffectObject(Type::VBombBombMixCrush);
    }
    static GameObject* GetSpawnEffectObjectHVBombMixCrush(int) { return GetSpawnEffectObject(Type::HVBombMixCrush); }
};

}  // namespace hm
