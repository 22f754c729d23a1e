#pragma once

#include <string>

#include "ui/popups/Popup.h"

namespace hm {

class Image;
class Text;

/// A level is lost: lists the goals still open, and offers more moves for coins or an advertisement. When no shuffle
/// could give the board a move, it says so in its title; and unless the help dropped since has given the board one,
/// more moves would not help: it offers none and says why.
class PopupGameOver final : public Popup {
public:
    static constexpr int kMovesForCoins = 5;
    static constexpr int kMovesForAd = 3;

    void OnEventOK() override;
    void OnPressAD();
    /// Gives the level up, after a second offer to a player who could still continue for free.
    void OnEventClose() override;

    Ref<GameObject> ObjectMainView, ObjNormalButton, ObjCancelButton, ObjAdButton;
    Ref<GameObject> ObjGiveUpButton;  // shown in place of the two offers when there are none
    Ref<Text> TextTitle, TextMessage;
    float tweenValueInTime = 2;
    bool tweeningCompleted = false;
    Ref<GameObject> TargetList;
    std::string TargetTemplate;
    Ref<GameObject> ObjBundlePack;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ListOpenGoals();
    void Continue(int moves);
    void CloseContinued();
    void OnAdResult(bool rewarded);
    bool IsStuck() const;
    bool OffersSecondChance() const;
};

class PopupGameQuit final : public Popup {
public:
    void OnPressButtonRetry();

    Ref<Image> ImageBackBlocking;
    Ref<GameObject> ObjectMainView, ObjRetryButton;
    float tweenValueInTime = 2;

protected:
    void Start() override;
};

}  // namespace hm
