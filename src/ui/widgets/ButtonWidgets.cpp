/*
 * Small button behaviours: one swaps two objects with its button's state, one opens the support
 * address, and one opens the settings popup.
 */
#include "ui/widgets/ButtonWidgets.h"

#include "frame/tables/ServerDataTable.h"
#include "platform/services/SystemServices.h"
#include "play/GameMain.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSetting.h"

namespace hm {

void ButtonActiveGameobject::DoStateTransition(SelectionState state, bool) {
    // Any other state, such as a press, returns here and leaves the object shown last in place.
    if (state != SelectionState::Normal && state != SelectionState::Disabled) return;
    if (ObjNormalState) ObjNormalState->SetActive(state == SelectionState::Normal);
    if (ObjDisabledState) ObjDisabledState->SetActive(state == SelectionState::Disabled);
}

void ButtonLinkToCSUrl::OnPressButton() { SystemServices::Current().OpenUrl(ServerDataTable::Instance().faqCsUrl); }

void UIOptionButton::OnPressMainButton() {
    if (GameMain::main && GameMain::main->CanIWait()) UIManager::Instance().CancelBooster();

    auto* settings =
        PopupManager::Instance().Open<PopupSetting>(PopupType::PopupSetting, {.enableBackCloseButton = true});
    // The menu type goes only to a popup that Open really gave.
    if (settings) settings->SetPopup(optionMenuType);
}

}  // namespace hm
