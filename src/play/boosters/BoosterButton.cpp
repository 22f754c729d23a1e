/*
 * On a tap, hands `value` either to the listeners of onMessage or to UIServer as the page to show.
 */
#include "play/boosters/BoosterButton.h"

#include "platform/widgets/controls/Button.h"
#include "ui/hud/UIServer.h"

namespace hm {

void BoosterButton::Awake() {
    button = Get<Button>();
    button->onClick.Add({this, &BoosterButton::OnClick});
}

void BoosterButton::OnClick() {
    if (type == BoosterButtonType::Message) return onMessage(value);
    UIServer::main->ShowPage(value);
}

}  // namespace hm
