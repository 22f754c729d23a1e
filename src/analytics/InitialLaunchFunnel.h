/*
 * Lists the steps of a new player's progress and holds the record of how far that player has come.
 * The member names double as the source of the label text, which the constructor turns into a map
 * keyed by member value. Renaming a member therefore changes its label, and inserting one shifts
 * the keys of those after it.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/DateTime.h"

namespace hm {

// clang-format off
/// A member's name is the step's number, its sub-step and its words.
enum class InitialLaunchFunnelSteps {
    _01AppLaunched, _02TitleScreenIsDisplayed, _03GameStartButtonClicked, _04LoadingResourcesFinished,
    _05PlayerEnteredFirstLevel, _05_1TutorialLevel1Finished, _05_2FirstLevelPlayFinished, _06Level2Cleared,
    // _10_1Level6Cleared has the value 11 and _10TutorialLevel6Finished has 12, so the order of
    // values does not always follow the printed numbers.
    _07Level3Cleared, _08Level4Cleared, _09Level5Cleared, _10_1Level6Cleared, _10TutorialLevel6Finished,
    _11Level7Cleared, _12Level8Cleared, _13TutorialLevel9Start, _13_1MagicHammerClicked_1,
    _13_2MagicHammerClicked_2, _13_3MagicHammerBuyed, _13_4MagicHammerClicked_3, _13_5MagicHammerUsed,
    _13_6MagicHammerClicked_4, _13_7MagicHammerClicked_5, _13_8Level9Cleared, _14Level10Cleared,
    _15TutorialLevel11Finished, _15_1Level11Cleared, _16TutorialLevel17Start, _16_1CandyCraneClicked_1,
    _16_2CandyCraneClicked_2, _16_3CandyCraneBuyed, _16_4CandyCraneClicked_3, _16_5MCandyCraneUsed,
    _16_6MCandyCraneUsed_2, _16_7CandyCraneClicked_4, _16_8CandyCraneClicked_5, _16_9Level17Cleared,
    _17TutorialLevel20Finished, _17_1Level20Cleared, _18TutorialLobbyLevel21Start, _18_1TutorialFreeCoinClicked,
    _18_2TutorialFreeCoinClicked_2, _18_3TutorialFreeCoinBuyed, _18_4TutorialFreeCoinCleared,
    _19TutorialLevel30Finished, _19_1Level30Cleared, _20_RatingStart, _20_1RatingCleared, _21TutorialLevel32Start,
    _21_1CandyPackClicked_1, _21_2CandyPackClicked_2, _21_3CandyPackBuyed, _21_4CandyPackClicked_3,
    _21_5CandyPackUsed, _21_6CandyPackClicked_4, _21_7CandyPackClicked_5, _21_8Level32Cleared,
    _22TutorialLevel33Finished, _22_1Level33Cleared, _23TutorialLevel34Start, _23_1PreBoosterClicked_1,
    _23_2PreBoosterClicked_2, _23_3Level34Cleared, _24TutorialLevel40Start, _24_1ShuffleClicked_1, _24_2ShuffleUsed,
    _24_3ShuffleCleared, _24_4Level40Cleared, _25TutorialLevel45Start, _25_1Level45Cleared, _81NoMoreLives,
    // _91LevelFailed has to stay last: the constructor's loop ends at its value, and a member
    // placed after it would get no label.
    _89OldPlayerLoggedIntoFacebook, _89_1OldPlayerRestartAsAGuest, _90LevelCleared, _91LevelFailed
};
// clang-format on

/// How far a new player has come.
struct InitialLaunchFunnel {
    InitialLaunchFunnel();

    // The key is the member's value and not the number in its name: _05_1TutorialLevel1Finished is
    // found under 5.
    std::map<int, std::string> IntialLaunchFunnel_Steps_Dic;  ///< Labels such as "05-1. Tutorial : Level 1 Finished".
    // Starts at the moment of construction, before any step has been recorded.
    DateTime timeLastStep = DateTime::Now();
    std::vector<std::string> pastStep;
    std::map<int, int> tryCount;
};

}  // namespace hm
