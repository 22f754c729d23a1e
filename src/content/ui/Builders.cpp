/*
 * Supplies the building blocks of the interface: stages, placed nodes, pictures, labels, buttons
 * and popup frames. The larger ones are made from the smaller: Node places an object, Picture and
 * Panel put an image on it, Clickable turns an image into a button, and TextButton, RoundButton
 * and PopupFrame combine these. The functions return references to components inside the tree, so
 * the caller can adjust them further; the parent object keeps the new child. RegisterPopup and
 * PopupTemplateName give popups their template names.
 */
#include "content/ui/Builders.h"

#include "frame/text/LocalizingStringManager.h"
#include "platform/animation/TweenAnimation.h"
#include "platform/render/Camera.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Log.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/LayoutGroup.h"
#include "ui/widgets/CoverParent.h"

namespace hm {
namespace {

constexpr float kOutlineShare = 0.1f;    // of the letters' size
constexpr float kSmallestShare = 0.45f;  // how far a label may shrink
constexpr float kButtonLip = 7;          // the face of a button sits this far above its middle

// Shared by Row and Column, which differ in the layout type alone.
template <class Layout>
GameObject& Arranged(GameObject& object, float spacing) {
    Layout& layout = object.Add<Layout>();
    layout.spacing = spacing;
    layout.childAlignment = Anchor::Center;
    return object;
}

// Gives a text its look. Text does not take the pointer, so a press on a caption reaches the
// button behind it.
void Letter(Text& text, const Lettering& lettering) {
    text.raycastTarget = false;
    text.font = lettering.font;
    text.fontSize = lettering.size;
    text.color = lettering.color;
    text.alignment = lettering.alignment;
    text.bestFit = true;
    // The size is an upper limit: a text of 24 may shrink to 10.8 to fit its box.
    text.minFontSize = lettering.size * kSmallestShare;
    // A colour with zero alpha means that it is not set, so the text keeps a single colour.
    if (lettering.bottomColor.a > 0) text.bottomColor = lettering.bottomColor;
    // Without an outline there is no shadow either, because the shadow takes its colour and its
    // distance from it. At size 30 the outline is 3 wide and the shadow falls 2.1 below.
    if (lettering.outline.a == 0) return;

    text.outlineWidth = lettering.size * kOutlineShare;
    text.outlineColor = text.shadowColor = lettering.outline;
    text.shadowOffset = {0, -0.7f * text.outlineWidth};
}

}  // namespace

Ui::Stage Ui::NewStage(GameObject& parent, std::string name, int layer, float depth) {
    GameObject& stage = parent.AddChild(std::move(name));
    stage.layer = layer;
    // The camera sees just the stage's layer and the canvas draws through that camera, so `depth`
    // orders whole stages against one another.
    Camera& camera = stage.AddChild("Camera").Add<Camera>(depth, LayerMask(layer));
    GameObject& canvas = stage.AddChild("Canvas");
    canvas.Add<Canvas>().SetCamera(camera);
    return {camera, canvas};
}

GameObject& Ui::Node(GameObject& parent, std::string name, const Place& place) {
    GameObject& object = parent.AddChild(std::move(name));
    // The pivot is set to the centre after placing, so `place.at` is the distance from the anchor
    // to the middle of the object. At -110 from the right edge with a width of 180, it spans from
    // 200 to 20 left of that edge.
    RectTransform::Of(object).Place(place.anchor, place.at, place.size).SetPivot(Anchor::Center);
    return object;
}

GameObject& Ui::Fill(GameObject& parent, std::string name, Insets insets) {
    return RectTransform::Of(parent.AddChild(std::move(name))).Stretch(insets).gameObject();
}

GameObject& Ui::Row(GameObject& parent, std::string name, const Place& place, float spacing) {
    return Arranged<HorizontalLayoutGroup>(Node(parent, std::move(name), place), spacing);
}

GameObject& Ui::Column(GameObject& parent, std::string name, const Place& place, float spacing) {
    return Arranged<VerticalLayoutGroup>(Node(parent, std::move(name), place), spacing);
}

// The object is named after its sprite, so it can be found by that name. Pictures ignore the
// pointer until Clickable says otherwise.
Image& Ui::Picture(GameObject& parent, std::string_view sprite, const Place& place) {
    Image& image = Node(parent, std::string(sprite), place).Add<Image>(sprite);
    image.raycastTarget = false;
    image.preserveAspect = true;
    // A place without a size asks for the sprite's own size.
    if (place.size == Vec2(0)) image.SetNativeSize();
    return image;
}

// Sliced, so corners keep their shape at any size. Unlike Picture, it leaves raycastTarget as it
// is, so a panel is not told to let presses through.
Image& Ui::Panel(GameObject& parent, std::string_view sprite, const Place& place) {
    return Node(parent, std::string(sprite), place).Add<Image>(sprite, ImageType::Sliced);
}

Image& Ui::Veil(GameObject& parent, std::string name, Color color) {
    Image& image = Fill(parent, std::move(name)).Add<Image>();
    image.color = color;
    image.sideFill = SideFill::Mirrored;
    return image;
}

Image& Ui::Backdrop(GameObject& parent, std::string_view sprite, Vec2 anchor) {
    Image& image = Picture(parent, sprite);
    // Gets the sprite's own size first; CoverParent then has the true proportions to work from.
    image.rectTransform().Place(anchor, Vec2(0), image.sprite.Size());
    image.gameObject().Add<CoverParent>();
    // The sides draw the band over the backdrop they continue, so they need no texture of the backdrop's size.
    if (const std::string plainTop = fmt::format("{}Beside", sprite); Sprite::Exists(plainTop)) {
        const Sprite band(plainTop);
        // Half the band's height below the top edge is where its centre must lie for the two top
        // edges to meet. The empty size means the sprite's own.
        Picture(image.gameObject(), plainTop, {{0, -band.Size().y / 2}, {}, Anchor::Top}).sideFill =
            SideFill::SidesOnly;
    }
    return Continued(image);
}

Image& Ui::Continued(Image& image, std::string_view plainVariant) {
    image.sideFill = SideFill::Mirrored;
    // Without a variant, sideSprite is left alone and the sides mirror the picture itself.
    if (!plainVariant.empty()) image.sideSprite = plainVariant;
    return image;
}

Image& Ui::Sunburst(GameObject& parent, const Place& place, Color color) {
    Image& rays = Picture(parent, "Sunburst", place);
    rays.color = color;
    // Looked up once, so the window's frame must be built before its rays.
    if (parent.Find("Ribbon")) rays.gameObject().SetAsFirstSibling();  // they pass under a window's title
    rays.gameObject().Add<TweenAnimation>(
        [](GameObject& o) { return Tweens::RotateBy(o, -360, 24).SetEase(Ease::Linear).SetLoops(Tween::kForever); });
    return rays;
}

// Joins the family and the tone's enum name into a sprite name, as in "RoundPurple". Renaming a
// tone therefore changes which sprites are asked for.
std::string Ui::Toned(std::string_view family, Tone tone) { return fmt::format("{}{}", family, EnumName(tone)); }

Text& Ui::Label(GameObject& parent, std::string_view key, const Place& place, const Lettering& lettering) {
    Text& text = Node(parent, "Label", place).Add<Text>();
    Letter(text, lettering);
    // An empty key means that the caller sets the text itself, so nothing is looked up or reported
    // as missing.
    if (key.empty()) return text;

    LocalizingStringManager::Instance().SetLangValue(text, key);
    // A key that yields no text is logged instead of leaving a silent gap on the screen.
    if (text.text.empty()) Log::Missing("text", key);
    return text;
}

// A label whose text comes from code and not from the language table. It may run past its box
// sideways, so a long number is not broken into lines.
Text& Ui::Figure(GameObject& parent, std::string name, const Place& place, const Lettering& lettering) {
    Text& text = Label(parent, {}, place, lettering);
    text.gameObject().name = std::move(name);
    text.horizontalOverflow = HorizontalOverflow::Overflow;
    return text;
}

Button& Ui::Clickable(Image& face, Action onClick) {
    // Needed because Picture switches it off, and a face that ignores the pointer would never be
    // pressed.
    face.raycastTarget = true;
    Button& button = face.gameObject().Add<Button>();
    button.onClick.Add(std::move(onClick));
    return button;
}

Button& Ui::TextButton(GameObject& parent, std::string name, const ButtonLook& look, const Place& place,
                       Action onClick) {
    const Vec2 size = place.size == Vec2(0) ? kButtonSize : place.size;
    // Measures follow the height alone: at half of kButtonSize.y the lip is 3.5 and the margin 11,
    // however wide the button is.
    const float scale = size.y / kButtonSize.y, lip = kButtonLip * scale, margin = 22 * scale;
    const float iconWidth = look.icon.empty() ? 0 : 50 * scale;

    Image& face = Panel(parent, Toned("Button", look.tone), {place.at, size, place.anchor});
    face.borderScale = scale;
    GameObject& object = face.gameObject();
    object.name = std::move(name);
    if (iconWidth > 0) Picture(object, look.icon, {{margin + iconWidth / 2, lip}, Vec2(iconWidth), Anchor::Left});
    // Moved right by half the icon and narrowed by a bit more than the icon. At scale 1 and a
    // width of 300, the icon covers 22 to 72 from the left and the label 76 to 274. The lettering
    // starts at no less than 22, even on small buttons.
    Label(object, look.key, {{iconWidth / 2, lip}, {size.x - 2 * margin - iconWidth * 1.16f, 58 * scale}},
          Theme::kBold.Sized(std::max(30 * scale, 22.0f)).Outlined(Theme::Edge(look.tone)));
    return Clickable(face, std::move(onClick));
}

Button& Ui::RoundButton(GameObject& parent, std::string name, std::string_view icon, Tone tone, const Place& place,
                        Action onClick) {
    Image& face = Picture(parent, Toned("Round", tone), place);
    face.gameObject().name = std::move(name);
    // Read from the finished face, because a place without a size gets its width from the sprite.
    // At a width of 72 the icon is 40.32 wide and sits 3.6 above the middle.
    const float width = face.rectTransform().Size().x;
    Picture(face.gameObject(), icon, {{0, width * 0.05f}, Vec2(width * 0.56f)});
    return Clickable(face, std::move(onClick));
}

Window Ui::PopupFrame(Popup& popup, const WindowLook& look, GameObject* parent) {
    GameObject& panel = Panel(parent ? *parent : popup.gameObject(), "Panel", {.size = look.size}).gameObject();
    // The ribbon leaves 130 of the panel's width free but stops at 470: a panel of 560 gets 430,
    // and from 600 on it no longer grows.
    const float ribbonWidth = std::min(look.size.x - 130, 470.0f);
    GameObject& ribbon = Panel(panel, "Ribbon", {{0, -22}, {ribbonWidth, 104}, Anchor::Top}).gameObject();
    Text& title = Label(ribbon, look.titleKey, {{0, 12}, {ribbonWidth - 116, 62}}, Theme::kTitle);
    // A window that cannot be closed returns null for its close button, so callers must test it.
    if (!look.closable) return {panel, title, nullptr};

    Button& close = RoundButton(panel, "Close", "IconClose", Tone::Purple, {{-30, -34}, {72, 76}, Anchor::TopRight},
                                {&popup, &Popup::OnEventClose});
    // Close buttons and the buttons from PopupButton go into separate lists of the popup. A button
    // made with TextButton directly is in neither.
    popup.CloseTweeningButtons.push_back(close.gameObject());
    return {panel, title, &close.gameObject()};
}

Button& Ui::PopupButton(Popup& popup, GameObject& panel, std::string name, const ButtonLook& look, Vec2 fromBottom,
                        Action onClick, Vec2 size) {
    Button& button = TextButton(panel, std::move(name), look, {fromBottom, size, Anchor::Bottom}, std::move(onClick));
    popup.DefaultTweeningButtons.push_back(button.gameObject());
    return button;
}

void Ui::RegisterPopup(PopupType type, Builder builder) {
    // The builder is moved into the stored function, as it runs after this call has returned. The
    // root is stretched first, so the builder can place things against the full area.
    Templates::Register(PopupTemplateName(type), [builder = std::move(builder)](GameObject& root) {
        RectTransform::Of(root).Stretch();
        builder(root);
    });
}

// The one source of popup template names: RegisterPopup stores under it and the popup list looks
// it up, so the two must keep using this function.
std::string Ui::PopupTemplateName(PopupType type) { return std::string(EnumName(type)); }

}  // namespace hm
