/*
 * Builds the popups that ask, inform, offer settings or hand out a reward, and registers a builder
 * for each kind. A builder adds the popup's component to the root first, then lays out the panel
 * and stores in the component the texts, pictures and objects it may have to fill or switch later.
 * Buttons lead to the component's methods. The message popups share one body, and the question and
 * quit popups share one pair of answers.
 */
#include "content/ui/Builders.h"
#include "content/ui/InterfaceContent.h"
#include "platform/widgets/controls/Toggle.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupRewardItems.h"
#include "ui/popups/PopupSetting.h"

namespace hm {
namespace {

using namespace Ui;

// Two of these at x -120 and 120 cover -233 to -7 and 7 to 233: a gap of 14 between them, within
// the width of 470 that the contents of these panels keep to.
constexpr Vec2 kHalfButton{226, 88};

// A sign on a medallion, and the message below it.
GameObject& BuildMessage(PopupCommon& popup, std::string_view titleKey, std::string_view icon, Tone tone) {
    // In a panel 480 high the face begins at 240 - 76 = 164. The medallion spans 64 to 160 and the
    // message -80 to 60, so a taller one of either would run into its neighbour.
    const Window window = PopupFrame(popup, {titleKey, {570, 480}});
    GameObject& medallion = Picture(window.panel, Toned("Plate", tone), {{0, 112}, {92, 96}}).gameObject();
    Picture(medallion, icon, {{0, 2}, {54, 54}});
    popup.TextTitle = window.title;
    popup.TextMessage = Label(window.panel, {}, {{0, -10}, {470, 140}});
    return window.panel;
}

void BuildNotice(PopupCommon& popup, std::string_view icon, Tone tone) {
    GameObject& panel = BuildMessage(popup, "POPUP_UI_NOTICE_TITLE", icon, tone);
    Button& ok = PopupButton(popup, panel, "OK", {"BUTTON_OK"}, {0, 102}, {&popup, &Popup::OnEventOK}, {260, 88});
    popup.TextButton = ok.gameObject().GetInChildren<Text>();
}

// The height counts from the panel's lower edge, so the answers stand alike in the question's
// panel, 480 high, and in the quit popup's, 560 high.
void AddAnswers(Popup& popup, GameObject& panel) {
    PopupButton(popup, panel, "No", {"BUTTON_NO", Tone::Pink}, {-120, 102}, {&popup, &Popup::OnEventNegative},
                kHalfButton);
    PopupButton(popup, panel, "Yes", {"BUTTON_YES"}, {120, 102}, {&popup, &Popup::OnEventOK}, kHalfButton);
}

void BuildQuestion(GameObject& root) {
    auto& popup = root.Add<PopupCommonYesNo>();
    AddAnswers(popup, BuildMessage(popup, "POPUP_UI_NOTICE_TITLE", "IconHelp", Tone::Blue));
}

void BuildAppQuit(Popup& popup) {
    GameObject& panel = PopupFrame(popup, {"SETTING_QUIT", {570, 560}}).panel;
    GameObject& evening = Panel(panel, "TrayPurple", {{0, 76}, {470, 236}}).gameObject();
    Picture(evening, "SweetShop", {{-12, 8}, {270, 198}});
    Label(panel, "POPUP_APP_QUIT_DESC", {{0, -84}, {470, 76}});
    AddAnswers(popup, panel);
}

Toggle& BuildSoundSwitch(GameObject& parent, std::string name, std::string_view key, std::string_view icon, float x) {
    Image& face = Picture(parent, "RoundOrange", {{x, 20}, {104, 109}});
    // A picture does not take the pointer of itself, and the toggle needs a face that does.
    face.raycastTarget = true;
    face.gameObject().name = std::move(name);
    Picture(face.gameObject(), icon, {{0, 5}, {58, 58}});
    Label(parent, key, {{x, -54}, {200, 36}}, Theme::kHeading.Sized(22));

    Toggle& toggle = face.gameObject().Add<Toggle>();
    // Built after the icon, so that it is drawn over it.
    toggle.graphic = Picture(face.gameObject(), "IconMuted", {{0, 3}, {92, 92}});
    return toggle;
}

void BuildDeviceLine(GameObject& panel, PopupSetting& popup) {
    GameObject& line = Panel(panel, "Inset", {{0, 130}, {470, 76}, Anchor::Bottom}).gameObject();
    const Lettering small = Theme::kCaption.Aligned(Anchor::Left);
    Label(line, "SETTING_DEVICE_ID", {{-32, 14}, {370, 24}}, small.Sized(16));
    popup.deviceID = Figure(line, "DeviceID", {{-32, -12}, {370, 26}}, Theme::kBody.Sized(18).Aligned(Anchor::Left));
    RoundButton(line, "Copy", "IconCopy", Tone::Blue, {{-40, -1}, {60, 63}, Anchor::Right},
                &PopupSetting::OnPressCopyToClipboard);

    // Hidden at first. The component holds the text, but it is this node above it that must be
    // switched on to show it.
    GameObject& version = Node(panel, "Version", {{0, 68}, {}, Anchor::Bottom});
    popup.DebugBuildVersion = Figure(version, "Text", {.size = {440, 26}}, Theme::kCaption.Sized(16));
    version.SetActive(false);
}

void BuildSettings(GameObject& root) {
    auto& popup = root.Add<PopupSetting>();
    GameObject& panel = PopupFrame(popup, {"SETTING_TITLE", {570, 670}}).panel;

    GameObject& sound = Panel(panel, "Inset", {{0, -176}, {470, 176}, Anchor::Top}).gameObject();
    popup.ToggleSoundBGMButton = BuildSoundSwitch(sound, "Music", "SETTING_MUSIC", "IconMusic", -110);
    popup.ToggleSoundBGMButton->onValueChanged.Add({&popup, &PopupSetting::OnToggleSoundBGMButton});
    popup.ToggleSoundEffectButton = BuildSoundSwitch(sound, "Effects", "SETTING_SOUND", "IconSound", 110);
    popup.ToggleSoundEffectButton->onValueChanged.Add({&popup, &PopupSetting::OnToggleSoundEffectButton});

    PopupButton(popup, panel, "Rate", {"SETTING_RATE", Tone::Green, "IconHeart"}, {-120, 340},
                &PopupSetting::OnPressRating, kHalfButton);
    PopupButton(popup, panel, "Help", {"SETTING_HELP", Tone::Blue, "IconHelp"}, {120, 340},
                &PopupSetting::OnPressHelpShiftFAQ, kHalfButton);
    Button& quit = PopupButton(popup, panel, "Quit", {"SETTING_QUIT", Tone::Pink, "IconExit"}, {0, 236},
                               {&popup, &PopupSetting::OnPressGameQuit}, {360, 88});
    popup.TextQuit = quit.gameObject().GetInChildren<Text>();
    BuildDeviceLine(panel, popup);
}

// Needs `gridRoot`, which BuildReward sets before its loop. Slot 0 stands on that node's origin
// and the others run to the right of it, so the row is not centred here.
void BuildRewardSlot(PopupRewardItems& popup, std::size_t index) {
    GameObject& slot = Node(*popup.gridRoot, "Item", {{PopupRewardItems::kSlotSpacing * float(index), 0}});
    // The scale sits on a holder of the icon alone, so the count keeps its size, and it is the
    // holder that is listed for tweening. The picture starts with no sprite.
    GameObject& holder = Node(slot, "Icon");
    holder.transform().SetLocalScale(1.8f);
    popup.tweeningObjects.push_back({holder});
    popup.items[index] = slot;
    popup.ImageRewardItem[index] = Picture(holder, {});
    popup.TextRewardValue[index] =
        Figure(Node(slot, "Count", {{0, -108}}), "Text", {.size = {190, 72}}, Theme::kGolden);
}

void BuildReward(GameObject& root) {
    auto& popup = root.Add<PopupRewardItems>();
    GameObject& panel = PopupFrame(popup, {"POPUP_REWARD_TITLE", {570, 620}, false}).panel;
    GameObject& shelf = Node(panel, "Shelf", {{0, 92}});
    shelf.SetAsFirstSibling();  // its rays pass under the ribbon
    // Shrinks rays and items together: the rays come to 560 * 0.85 = 476 across, the icons to 1.8
    // * 0.85 = 1.53 times their size.
    shelf.transform().SetLocalScale(0.85f);
    Sunburst(shelf, {.size = {560, 560}}, Color::Hex(0xffb62e));
    popup.gridRoot = Node(shelf, "Items");
    for (std::size_t i = 0; i < popup.items.size(); ++i) BuildRewardSlot(popup, i);

    GameObject& buttons = Column(panel, "Buttons", {{0, 146}, {400, 190}, Anchor::Bottom}, 6);
    popup.ObjButtonRewardVideoAD =
        TextButton(buttons, "Double", {"POPUP_REWARD_DOUBLE", Tone::Blue, "IconVideo"}, {.size = {340, 88}},
                   {&popup, &PopupRewardItems::OnPressDoubleRewardForWatchAD})
            .gameObject();
    // The column holds this slot, not the button in it, so hiding or scaling ObjButtonClaim leaves
    // the column's arrangement as it was.
    GameObject& claimSlot = Node(buttons, "ClaimSlot", {.size = {340, 88}});
    popup.ObjButtonClaim = TextButton(claimSlot, "Claim", {"POPUP_REWARD_CLAIM"}, {.size = {340, 88}},
                                      {&popup, &PopupRewardItems::OnPressClaim})
                               .gameObject();

    // Hangs from the panel's lower edge: it reaches from 5 above it to 125 below.
    popup.ObjUserCSRewardPanel = Panel(panel, "Card", {{0, -60}, {540, 130}, Anchor::Bottom}).gameObject();
    popup.TextUserCSRewardMessage = Label(*popup.ObjUserCSRewardPanel, {}, {{0, 4}, {490, 90}}, Theme::kBody.Sized(22));
}

}  // namespace

void RegisterCommonPopups() {
    RegisterPopup(PopupType::PopupCommonYesNo, BuildQuestion);
    RegisterPopup(PopupType::PopupCommonInfo,
                  [](GameObject& root) { BuildNotice(root.Add<PopupCommonInfo>(), "IconAlarm", Tone::Blue); });
    RegisterPopup(PopupType::PopupCommonAlarm,
                  [](GameObject& root) { BuildNotice(root.Add<PopupCommonAlarm>(), "IconAlarm", Tone::Orange); });
    RegisterPopup(PopupType::PopupAppQuit, [](GameObject& root) { BuildAppQuit(root.Add<PopupAppQuit>()); });
    RegisterPopup(PopupType::PopupSetting, BuildSettings);
    RegisterPopup(PopupType::PopupRewardItems, BuildReward);
}

}  // namespace hm
