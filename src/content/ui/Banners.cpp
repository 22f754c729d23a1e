/*
 * Builds the update notice that comes down from the top of the screen and the promotion card that
 * advertises other games. The update notice is a template that the banner list refers to by name,
 * so RegisterBanners registers both. The promotion card is built straight into a canvas by its
 * caller, and its component gets the card and an empty picture to fill.
 */
#include "analytics/services/LuCrossPromotionImage.h"
#include "content/ui/Builders.h"
#include "content/ui/InterfaceContent.h"
#include "ui/banners/Banner.h"
#include "ui/banners/BannerManager.h"

namespace hm {
namespace {

using namespace Ui;

constexpr const char* kUpdateBannerTemplate = "BannerUpdate";

void BuildBannerList(GameObject& root) {
    BannerList& list = root.Add<BannerList>();
    // The two lists run in parallel: a type and its template's name share one index, so add to
    // both at once.
    list.listBannerType = {BannerType::BannerUpdate};
    list.listBannerObject = {kUpdateBannerTemplate};
}

// The root is the screen's top edge, above which the view waits.
void BuildUpdateBanner(GameObject& root) {
    constexpr float kHeight = 110;
    // Anchored to both top corners with no height, so the root follows the screen's width.
    RectTransform::Of(root).SetAnchors(Anchor::TopLeft, Anchor::TopRight).SetSizeDelta({0, 0});
    auto& banner = root.Add<BannerUpdateNotification>();
    GameObject& view = Node(root, "View");
    RectTransform::Of(view).SetAnchors(Anchor::Left, Anchor::Right).SetSizeDelta({0, kHeight});
    Image& card = Panel(view, "Card", {});
    card.rectTransform().Stretch();

    GameObject& face = card.gameObject();
    Picture(face, "Gift", {{62, 4}, {76, 76}, Anchor::Left});
    Label(face, "BANNER_UPDATE_TITLE", {{270, 19}, {316, 38}, Anchor::Left},
          Theme::kHeading.Sized(24).Aligned(Anchor::Left));
    Label(face, "BANNER_UPDATE_DESC", {{270, -15}, {316, 30}, Anchor::Left}, Theme::kCaption.Aligned(Anchor::Left));
    TextButton(face, "Update", {"BANNER_UPDATE_BUTTON"}, {{-110, 2}, {180, 72}, Anchor::Right},
               {&banner, &BannerUpdateNotification::PressGoToMarketButton});

    banner.ObjectMainView = view;
    banner.BGRectTransform = card.rectTransform();
}

}  // namespace

// The words show until the picture, of 560 x 84, covers them.
GameObject& BuildPromotionBanner(GameObject& canvas) {
    constexpr Vec2 kSize{612, 132};
    GameObject& place = Node(canvas, "Promotion", {{0, -364}, kSize, Anchor::Top});
    auto& view = place.Add<LuCrossPromotionImage>();
    Image& card = Panel(place, "Card", {.size = kSize});
    Clickable(card, {&view, &LuCrossPromotionImage::OnPressDownloadButton});
    Picture(card.gameObject(), "EmblemPebbles", {{76, 4}, {80, 80}, Anchor::Left});
    Label(card.gameObject(), "LOBBY_MORE_GAMES", {{14, 4}, {390, 60}}, Theme::kHeading);
    Picture(card.gameObject(), "IconArrow", {{-58, 4}, {44, 44}, Anchor::Right}).color = Theme::kBerry;

    // The insets leave 612 - 52 = 560 by 132 - 48 = 84, the size of the promotion picture.
    Image& picture = Fill(card.gameObject(), "Picture", {26, 20, 26, 28}).Add<Image>();
    // Off until there is a picture to show, as an image without a sprite would cover the words.
    picture.SetEnabled(false);
    view.TargetObject = card.gameObject();
    view.TargetImage = picture;
    // The card is hidden but not `place`, which carries the component and so stays active.
    view.TargetObject->SetActive(false);
    return place;
}

void RegisterBanners() {
    Templates::Register(kBannerListTemplate, BuildBannerList);
    Templates::Register(kUpdateBannerTemplate, BuildUpdateBanner);
}

}  // namespace hm
