#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "level/MapDataCollectBlock.h"
#include "platform/animation/Tween.h"
#include "ui/hud/CPanel.h"
#include "ui/hud/InGameUIOrientationPortrait.h"

namespace hm {

class CanvasScaler;
class Gradient;
class Image;
class Sprite;

enum class GameCameraMaskingType { Quorvane, Digging };

/// The head-up display: the one object that the level, the boosters and the shops talk to. As its score counts up it
/// raises the level's star count.
class CPanelGameUI final : public CPanel {
public:
    static constexpr float MaskBoardOffsetValue = 312;

    /// Throws outside the game scene.
    static CPanelGameUI& Instance();
    /// Null outside the game scene.
    static CPanelGameUI* Existing();
    /// The name of a goal's icon.
    static std::string GetCollectIconNormalBlockName(std::string_view blockTypeName);

    void Reset(int startScore, int moveCount, const std::array<int, 3>& starPosition,
               std::span<const MapDataCollectBlock> collectBlocks, int gid);
    /// Counts up from the score shown now.
    void SetTargetScore(int score);
    void SetMoveCount(int moveCount);
    int currentScore() const { return _currentScore; }
    int currentMoveCount() const { return _currentMoveCount; }

    void UpdateCollect(CollectBlockType collectBlockType, int count) {
        varPortrait->UpdateCollect(collectBlockType, count);
    }
    Vec3 GetCollectObjectPosition(CollectBlockType type) const { return varPortrait->GetCollectObjectPosition(type); }
    /// Where collected pieces fly to, in the world of the game's effects.
    Vec3 GetCollectObjectGameCameraPosition(CollectBlockType type) const;
    /// The centre that the board is laid out around.
    Vec3 GetBoardPosition() const;

    // These three grant at once.
    void ThrowPurchasedItemEffect(SpawnStringEffectType EffectType, int NumOfItem, bool gameContinue);
    void ThrowPurchasedItemEffectForDigging(SpawnStringEffectType EffectType, int NumOfItem, Vec3 startPos,
                                            bool gameContinue);
    void ThrowPurchasedBoosterItemEffect(SpawnStringEffectType EffectType, int boosterTypeToInt, int NumOfItem,
                                         ItemEarnedBy earnedBy, bool gameContinue);
    void UpdateTextBoosterCount() { varPortrait->UpdateTextBoosterCount(); }
    void OnPressTouchToSkipGameEndBonus();

    void ShowUITween() { varPortrait->ShowUITween(); }
    void HideUITween() { varPortrait->HideUITween(); }
    Routine waitChangedOrientation(bool isPortrait);

    // The mask that hides what lies outside the board.
    Sprite InitGameCameraMasking(GameCameraMaskingType type);
    void EnableGameCameraMasking(GameCameraMaskingType type);
    void DisableGameCameraMasking();
    void SetBGCanvasScalar();

    bool IsOrientationPortrait = false;
    bool isPlayingBoosterItem = false;
    Tween optionButtonTweener;

    Ref<InGameUIOrientationPortrait> varPortrait;
    Color orangeColor = Color::Hex(0xffa400);
    Color redColor = Color::Hex(0xff0000);
    Ref<GameObject> ObjTouchToSkipEndBonusTime, ObjOptionButton, TestVersionWatermark;
    Ref<GameObject> ObjBGMask;
    Ref<Image> ImageBGMask, ImageGameBG, ImageGameMaskBG;
    Ref<CanvasScaler> BGCanvasScaler, BGMaskCanvasScaler;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowScore(int score);
    Routine delayedSetBoardPositionAndBGScalar();

    static inline Ref<CPanelGameUI> _instance;

    int _currentScore = 0, _currentMoveCount = 0;
    int targetScore = 0, oldScore = 0;
    float lerpScoreTimeDuration = 0;
    Ref<Gradient> portraitMoveCountGradient;
};

}  // namespace hm
