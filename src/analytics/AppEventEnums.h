/*
 * Holds the word lists that the event builders and AppEventTempBox share, from where a window was
 * opened to what was bought or granted. A value travels as an enumerator, in a builder's argument
 * or a field of the box, and AppEventManager::GetLogTypeString turns a member's name into report
 * text. There an underscore becomes a space, and an x, y or z standing alone between underscores
 * becomes a colon, a hyphen or a plus sign. Renaming a member therefore changes the text made from
 * it.
 */
#pragma once

// The vocabulary of the analytics events. The members' names are what the events report (see
// `AppEventManager::GetLogTypeString`), so they keep their spelling; `NULL_` stands for the name "NULL".

namespace hm {

// clang-format off
/// Where an advertisement was reached from.
enum class AdAccessedBy {
    // Etc is what AppEventTempBox::adAccessedBy holds until a caller writes the real place.
    Life_Icon_from_Lobby, No_more_life_Popup, No_more_life_Automatic_Popup, BounsLevelBall_from_Lobby,
    BounsLevelBall_Automatic_Popup, Levelball_from_Lobby, GameStart_Automatic_Popup, Coin_Store_Popup,
    Coin_Store_Automatic_Popup, Coin_ADReward_Popup, AD_Booster_Icon_from_Ingame, AD_Package_Popup, AlienMessage,
    OneCoin_RewardAD_Retry_popup, AD_Help_Popup, Level_Result_Popup, LevelReward_Popup,
    Guest_GameStartPopup_RankingUI, LifeMessage, StepSpinPopup, StepSpinTutorialPopup,
    Level_Clear_Click_Next_Button, Game_Continue, Game_Start_HV_Booster, Game_Retry, Game_Exit, Game_Start,
    Game_Fail, Game_Clear, DailySpin, DailyFreeCoin, PreMoveBooster, First_Session_Game_Start, RewardBox, Etc
};

/// What coins were spent on.
enum class CoinCategory {
    // Null is not the NULL_ of other lists: GetLogTypeString matches by exact case, so this one
    // comes out as "Null" and not as "N/A".
    Null, InGameItem, Life, Move, DailySpin, PlayBonusGame, EventPopup, AutomaticPopup, PreBooster, DailyBonusLevel,
    RandomBox, BonusBox, CommonEventPack, SeasonSpinEvent
};

/// The source of coins, lives or items.
enum class ItemEarnedBy {
    // Timed_Replenish__x__While_Gone becomes "Timed Replenish : While Gone"; the doubled
    // underscores leave a space on each side of the colon.
    Initial_Coin_for_New_Player, Timed_Replenish__x__While_Gone, Timed_Replenish__x__While_Playing,
    Free_Replenish__x__First_Time_No_More_Lives, Free_Lives_for_New_Player, Free_Replenish,
    Initial_Water_for_New_Player, Initial_Items_When_Unlocked, Initial_Star_Candy_for_New_Player,
    Level_Clear_Reward, Viral_Alien, Daily_Bonus_Level_Reward, Purchased_with_Real_Money, Purchased_with_Coins,
    Bonus_Level_Reward, Daily_Bonus, Daily_Bonus_Double_Watch_AD, Event_Reward, CS_Reward, Fanpange_Reward,
    Welcome_Back_Bonus, Become_a_Hero_Reward, Facebook_Login_Reward, Daily_Spin_Bonus, AD_Watching_Reward,
    Package_Product, Fast_Level_Achievement_Reward, Friends_Help, Hard_Level_Reward, Metagame__x__Tree_Reward,
    Rating_Reward, OneCoin, Step_Spin_Bonus, Reward_Life_Message, Guest_Bonus, Random_Box, League,
    Second_Level_Clear_Reward, Quest_Reward, Quest_All_Clear_Reward, Step_Spin_Tutorial, BonusBox, Free_Coin,
    PiggyBankPack, CommonEventPack, Other_Reward
};

/// The shop window of a purchase funnel.
enum class PurchaseTypeOfPopup {
    Regual_Coin_Store, Starter_Pack_Popup, Cohort_Sale_Popup__x__2nd_Purchase, Unlimited_Life_Pack, Buyback_Pack,
    Ingame_Item_Pack, Push__x__1_More_Expensive_Proposal, Push__x__1_More_Ingame_Item_Pack,
    Push__x__1_Regular_Coin_Store, Double_Coin_Store, Step_Double_Coin_Store, BoosterPackBomb, BoosterPackHammer,
    BoosterPackHBomb, BoosterPackVBomb, BoosterPackBomb2, BoosterCoin9Pack, BoosterSeasonalEventPack1,
    BoosterSeasonalEventPack2, PeriodEventSeasonalEventPack, NoAdsPack, StepSalePackage, PiggyBankPack, GameOver,
    SalePack, DoublePack, Others
};

// The names have no underscores, so GetLogTypeString leaves PopupOpened in one piece, while
// Popup_Opened in the next list becomes "Popup Opened".
enum class PurchaseReachedStep { PopupOpened, ClickedPurchaseButton, Purchased };

enum class AdCompletedStepReached { None, Popup_Opened, Clicked_ADWatching_Button, Completed };

// AppEventTempBox::remotePushAs starts as Relaunched.
enum class SessionStartedAs { Resumed, Relaunched, First_Launch };

// None stands in AppEventTempBox until the way the window was closed is written there.
enum class StageClearPopupClosedAction { None, Next, Invite, Close };

enum class AdPlacement { GameClear, ETC };

// What was bought, as against PurchaseTypeOfPopup, the window it was bought in. Never cast one to
// the other: BoosterPackBomb has the value 13 here and 11 there.
enum class CoinPurchasedProductType {
    Regular_Coin_Pack, Starter_Pack_1, Cohort_Sale_Pack, Cohort_Bonus_Item_Pack, Unlimited_Life_Pack, Buyback_Pack,
    Ingame_Item_Pack, Push__x__1_More_Expensive_Proposal, Push__x__1_More_Ingame_Item_Pack,
    Push__x__1_Regular_Coin_Pack, Double_Coin_Pack, Step_Double_Coin_Pack, Super_Sale_Coin_Pack, BoosterPackBomb,
    BoosterPackHammer, BoosterPackHBomb, BoosterPackVBomb, BoosterPackBomb2, BoosterPackCoin9,
    BoosterSeasonalEventPack1, BoosterSeasonalEventPack2, PeriodEventSeasonalEventPack, Candy_Bundle, Koval_Bundle,
    Sweet_Bundle, VIP_Bundle, VVIP_Bundle, NoAdsPack, StepSalePack_1, StepSalePack_2, StepSalePack_3,
    StepSalePack_4, StepSalePack_5, PiggyBankPack, Etc
};

enum class FacebookLoginFromWhere {
    // The trailing underscore of the first member matters: it becomes the space before the number
    // that GetLogTypeString appends. With CurrentLevelNo at 13 the text is "Auto Popup : Cleared
    // Level 12".
    Auto_Popup__x__Cleared_Level_, Auto_Popup__x__No_More_Lives, Title_Screen, Message_Center, Heart_Request_Popup,
    Bonus_Level_Popup, Leader_Board__x__Game_Start_Popup, Leader_Board__x__Game_Result_Popup,
    Leader_Board__x__Lobby_Popup, Option_Popup, Get_Help_Request_Popup, ETC
};

// AppEventManager::GetLevelPlayType picks only Normal or NULL_, the latter for a gid that is not
// positive.
enum class LevelPlayType {
    Normal, Hard_Level, Bonus_Level, Friend_Help__y__Normal, Friend_Help__y__Hard_Level, One_Coin, Etc,
    Daily_Bonus_Level, NULL_, Max
};

// AppEventTempBox keeps two of these, for asking for lives and for sending them, so one does not
// overwrite the other.
enum class LifeAccessedBy {
    Life_Icon_from_Lobby, No_more_life_Automatic_Popup, Message_Center, Friends_Ranking_UI, Etc
};

enum class GetPermissionActionType { Impression, Response_Confirm, Response_Later };

enum class GetPermissionAccessedBy {
    AcceptDialog, AutomaticPopup, InvitePopup, LeaderBoard_GameStart, LeaderBoard_GameEnd, LeaderBoard_LobbyIcon,
    GetHelp, AskForLives, MessageCenter, ETC
};

// NONE is not a spelling that GetLogTypeString turns into "N/A"; it would stay "NONE".
enum class ItemType { NONE, Move5, MagicHammer, CandyCrane, CandyPack };

enum class PlayerAction { Game_Over, Player_Did_Quit, Terminated_Unfinished };

// NULL_ has its underscore because NULL is a macro; GetLogTypeString gives "N/A" for it.
enum class OfferCondition { NULL_, Right_after_First_Purchase, Need_Coins_for_Something, Long_Time_No_Pay };

// The single underscore after z puts the sign against the number: "Free +5 Moves for First Time
// Failure".
enum class FreeMovePackPurchasedBy { Free__z_5_Moves_for_First_Time_Failure };

enum class InvitePopupAccessedBy {
    Automatic_Popup, Life_Request_Popup, Message_Center, Ranking_UI, Bonus_Level, Chain_Letter, Etc
};

enum class InviteReachedStep { Popup_Opened, Clicked_Invite_Button, Completed };

// The box starts with Lobby_Icon, not with a neutral member, so an automatic opening has to be
// written there.
enum class MetaGameAccessedBy { Lobby_Icon, Automatic_Event };

enum class SpinCost { Free, AD, Coin, Tutorial_AD, ETC };

enum class LobbyButtonType {
    Buff, Cross_Promotion, One_Coin_Clear, Daily_Bonus_Level, Cohort_Pack, Step_Spin, Quest, Sweet_Garden, League,
    Heart, Coin, Cookie_Point, World_Map, Ranking, Message_Box, ETC
};

enum class ButtonLocation { Left, Right, Top, Bottom, Full_Screen, ETC };

enum class InitialLaunchFunnelParameter { Null, Guest, Facebook, Level, StepValue, Automatic, Manual };

/// What a rewarded advertisement grants.
enum class AdRewardType {
    Life, BonusLevelKey, PlayWithItem, Coin, PreBooster, Package, ViralTime, OneCoin, Help, Star, SpecificTime,
    GuestBonus, MessageLife, Spin, StartMove3
};
// clang-format on

}  // namespace hm
