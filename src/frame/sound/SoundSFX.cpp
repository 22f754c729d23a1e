/*
 * Maps sound events to clip names and hands them to Audio with the playing options. The calls that
 * take an index go through ClipName, while the one that takes a name skips the table. Capped
 * sounds go to Audio::PlayCapped, and a delayed one waits in a routine of the caller's component
 * first.
 */
#include "frame/sound/SoundSFX.h"

#include <algorithm>

#include "platform/scene/Component.h"

namespace hm {
namespace {

// One row of the table. The clip is a view of a string literal, so it stays valid for the whole
// run.
struct ClipOfIndex {
    SFXIndex index;
    std::string_view clip;
};

using enum SFXIndex;

// The names go to Audio letter for letter, odd spellings such as "missmatch" included, so a change
// here must go with a change of the clip's own name. Several events may share a clip, as the eight
// GameStartGoalTarget rows do. An index should have one row, since the search stops at the first
// match.
constexpr ClipOfIndex dicString[] = {
    {Combo_1, "QV_ingame_sfx_combo_01"},
    {Combo_2, "QV_ingame_sfx_combo_02"},
    {Combo_3, "QV_ingame_sfx_combo_03"},
    {Combo_4, "QV_ingame_sfx_combo_04"},
    {Combo_5, "QV_ingame_sfx_combo_05"},
    {Shuffle, "QV_ingame_sfx_shuffle"},
    {SlidePopupShow, "QV_ingame_sfx_slide_in"},
    {SlidePopupHide, "QV_ingame_sfx_slide_out"},
    {ZoomPopupShow, "QV_ingame_sfx_zoom_in"},
    {GameClearPopupStar1, "QV_ingame_sfx_Star_1"},
    {GameClearPopupStar2, "QV_ingame_sfx_Star_2"},
    {GameClearPopupStar3, "QV_ingame_sfx_Star_3"},
    {GameClearPopupScoreCountEnd, "QV_ingame_sfx_count_end"},
    {GameClearPopupScoreCountLoop, "QV_ingame_sfx_count_loop"},
    {BlockRemove, "QV_ingame_sfx_block_clear"},
    {BlockDrop, "QV_ingame_sfx_block_move"},
    {BlockMismatch, "QV_ingame_sfx_block_missmatch"},
    {GameFailPopup, "QV_ingame_bgm_gameover"},
    {GameItemButtonClickHammer, "QV_ingame_item_mh"},
    {GameItemButtonClickCandyBomb, "QV_ingame_item_cb"},
    {GameItemUseHammer, "QV_ingame_item_hammer"},
    {GameItemUseCandyBomb, "QV_ingame_item_cb_used"},
    {RescueBlockRemove, "QV_ingame_obj_ginger_S"},
    {GingerManRemove, "QV_ingame_obj_ginger_L"},
    {Fusion, "QV_ingame_sfx_fusion"},
    {HVBombRemoveRand1of2, "QV_ingame_sfx_14_1"},
    {HVBombRemoveRand2of2, "QV_ingame_sfx_14_2"},
    {RainbowBombDamagedBlock, "QV_ingame_sfx_15_boom"},
    {RainbowBombThrowEffect, "QV_ingame_sfx_15_firework"},
    {RainbowBombEnd, "QV_ingame_sfx_15_end"},
    {RainbowBombLoop, "QV_ingame_sfx_15_loop"},
    {RainbowBombStart, "QV_ingame_sfx_15_start"},
    {SimpleBombRemove, "QV_ingame_sfx_33"},
    {SimpleSimpleBombMix, "QV_ingame_sfx_3333"},
    {HVBombSimpleBombMix, "QV_ingame_sfx_4133"},
    {HVBombMix, "QV_ingame_sfx_4141"},
    {RainbowRainbowBombMix, "QV_ingame_sfx_5151"},
    {BlockSwap, "QV_ingame_sfx_move"},
    {MakeDailyRewardBuffItem, "QV_ingame_daily_block"},
    {Collect, "QV_ingame_sfx_collect"},
    {CollectFly, "QV_ingame_obj_mission_fly"},
    {CollectGet, "QV_ingame_obj_mission_get"},
    {ChocolateJailRemove, "QV_ingame_obj_chocolet"},
    {CrackerRemove, "QV_ingame_obj_cracker"},
    {JellyMake, "QV_ingame_obj_jelly"},
    {DigBlock, "QV_ingame_obj_diggingblock_s"},
    {DigLastBlock, "QV_ingame_obj_diggingblock"},
    {Dig5Move, "QV_ingame_sfx_5move"},
    {DigLine, "QV_ingame_sfx_exblock"},
    {GameClear, "stageclear"},
    {GameStartGoalTargetNormal, "QV_ingame_bgm_mode_FE"},
    {GameStartGoalTargetQuorvane, "QV_ingame_bgm_mode_FE"},
    {GameStartGoalTargetBringDown, "QV_ingame_bgm_mode_FE"},
    {GameStartGoalTargetGingerman, "QV_ingame_bgm_mode_FE"},
    {GameStartGoalTargetVS, "QV_ingame_bgm_mode_FE"},
    {GameStartGoalTargetBonus, "QV_ingame_bgm_mode_FE"},
    {GameStartGoalTargetJelly, "QV_ingame_bgm_mode_FE"},
    {GameStartGoalTargetDigging, "QV_ingame_bgm_mode_FE"},
    {ButtonClick, "QV_lobby_sfx_click"},
    {PopupHideAfterClick, "QV_lobby_sfx_popup_close"},
    {GetCoinStart, "QV_ingame_buy_coin_start"},
    {GetCoinEnd, "QV_ingame_buy_coin_end"},
    {BuyBooster, "QV_ingame_buy_item"},
    {IncreaseBooster, "QV_ingame_sfx_5move_Fin"},
    {DailyBonusGet, "QV_Lobby_sfx_dailybonus_get"},
    {SpecificLevelBonus, "QV_Lobby_sfx_goalbox"},
};

// The id is taken as a std::string by value, so the coroutine keeps its own copy during the wait.
// A view could point at text that the caller has since released.
Routine PlayCapLater(float delay, SFXIndex index, std::string cappedId) {
    co_await Seconds(delay);
    SoundSFX::PlayCap(index, cappedId);
}

}  // namespace

// Searches the table from the top, so the order of its rows need not follow the enum. BlockDrop,
// for example, gives "QV_ingame_sfx_block_move".
std::string_view SoundSFX::ClipName(SFXIndex index) {
    const auto* row = std::ranges::find(dicString, index, &ClipOfIndex::index);
    return row == std::end(dicString) ? std::string_view() : row->clip;
}

// The plain form is PlayPitch at pitch 1, so both share one path from index to clip.
Ref<AudioSource> SoundSFX::Play(SFXIndex index, bool loop, float delay, Action endCallBack) {
    return PlayPitch(index, loop, delay, 1, std::move(endCallBack));
}

// The name is passed on unchecked and the pitch is left at the option's default.
Ref<AudioSource> SoundSFX::Play(std::string_view clipName, bool loop, float delay, Action endCallBack) {
    return Audio::PlayEffect(clipName, {.loop = loop, .delay = delay, .onEnd = std::move(endCallBack)});
}

// An index without a row still reaches Audio, with an empty clip name.
Ref<AudioSource> SoundSFX::PlayPitch(SFXIndex index, bool loop, float delay, float pitch, Action endCallBack) {
    return Audio::PlayEffect(ClipName(index),
                             {.loop = loop, .delay = delay, .pitch = pitch, .onEnd = std::move(endCallBack)});
}

// Events that share a clip also share its group when no id is given. Pass an id to cap them apart,
// or to cap different clips together.
Ref<AudioSource> SoundSFX::PlayCap(SFXIndex index, std::string_view cappedId) {
    return Audio::PlayCapped(ClipName(index), cappedId);
}

// Gives no source back, because the sound has not started when this returns. The clip is looked up
// after the wait, when PlayCapLater calls PlayCap.
void SoundSFX::PlayCapDelay(Component& component, float delay, SFXIndex index, std::string_view cappedId) {
    component.StartRoutine(PlayCapLater(delay, index, std::string(cappedId)));
}

}  // namespace hm
