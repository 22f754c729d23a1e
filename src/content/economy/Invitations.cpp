/*
 * Builds two popups that share one layout and registers each builder under its popup type.
 * BuildInvitation frames the window and puts the bobbing picture and its text in it; the caller
 * then adds its own button to the panel of the window that comes back.
 */
#include "content/economy/EconomyContent.h"
#include "content/economy/ShopPieces.h"
#include "frame/scenes/SceneLobby.h"
#include "ui/popups/level/PopupGameStart.h"

namespace hm {
namespace {

using namespace Ui;

// A picture in rays, a line about it, and room for a button.
Window BuildInvitation(Popup& popup, std::string_view titleKey, std::string_view picture, std::string_view textKey) {
    const Window window = PopupFrame(popup, {titleKey, {560, 600}});
    Sunburst(window.panel, {{0, 100}, {330, 330}}, Color::Hex(0xffb62e));
    // Bob acts on the picture alone, so the rays behind it and the text below stay still.
    Bob(Picture(window.panel, picture, {{0, 96}, {180, 180}}).gameObject());
    Label(window.panel, textKey, {{0, -78}, {450, 104}});
    return window;
}

void BuildLevelStart(GameObject& root) {
    auto& popup = root.Add<PopupGameStart>();
    const Window window = BuildInvitation(popup, {}, "Star", "POPUP_GAME_START_DESC");
    // The window's title object becomes the popup's own text, which is why no title key is given
    // for the frame.
    popup.TextLevel = window.title;
    PopupButton(popup, window.panel, "Play", {"BUTTON_PLAY", Tone::Green, "IconPlay"}, {0, 104},
                {&popup, [&popup] { popup.OnEventButtonGamePlay(false); }});
}

void BuildCrossPromotion(GameObject& root) {
    auto& popup = root.Add<Popup>();
    const Window window = BuildInvitation(popup, "CROSS_PROMOTION_TITLE", "EmblemPebbles", "CROSS_PROMOTION_DESC");
    const auto visit = [&popup] {
        // The lobby's own banner handler does the visit, and the popup gets its OK after that call
        // has returned.
        SceneLobby::OnPressCrossPromotionBanner();
        popup.OnEventOK();
    };
    PopupButton(popup, window.panel, "Visit", {"CROSS_PROMOTION_VISIT"}, {0, 104}, {&popup, visit});
}

}  // namespace

void RegisterInvitations() {
    RegisterPopup(PopupType::PopupGameStart, BuildLevelStart);
    RegisterPopup(PopupType::PopupTarnwickCrossPromotion, BuildCrossPromotion);
}

}  // namespace hm
