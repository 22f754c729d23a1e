/*
 * Redraws the label from LateUpdate, but only when the balance differs from the one last shown;
 * shown_ starts empty, so even a first balance of 0 is drawn.
 */
#include "economy/profile/UpdateCoin.h"

#include "economy/profile/PlayerDataManager.h"
#include "frame/Utils.h"
#include "platform/widgets/Text.h"
#include "ui/UIManager.h"

namespace hm {

void UpdateCoin::LateUpdate() {
    const int balance = PlayerDataManager::Instance().Coin;
    if (*UIManager::holdOnUpdateCoin || shown_ == balance) return;
    shown_ = balance;
    Get<Text>()->text = Utils::GetCurrencyNumberString(balance);
}

}  // namespace hm
