/*
 * Puts a modal dialog over the game, with a layer and a camera of its own, and runs it while the
 * game is paused. Open builds the panel, hooks Step into the application's paused step and takes a
 * hold on the pause. Step then reports the elapsed time and reads the back key and the pointer,
 * until Choose takes the dialog down, lets go of the pause and runs the chosen action.
 */
#include "platform/desktop/SystemDialog.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Application.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace hm {
namespace {

constexpr float kAboveEverything = 1000;
constexpr float kWidth = 470;  // of what the panel holds
constexpr float kButtonGap = 18;
constexpr Color kVeil = Color::Hex(0x0b0e14, 0.86f), kPanel = Color::Hex(0xf6f7fb), kInk = Color::Hex(0x20263a);
constexpr Color kAccent = Color::Hex(0x2f6fe4), kQuiet = Color::Hex(0xdde2ee), kPressedShade{0.82f, 0.82f, 0.82f, 1};

GameObject& AddBox(GameObject& parent, std::string name, Vec2 center, Vec2 size) {
    GameObject& box = parent.AddChild(std::move(name));
    RectTransform::Of(box).Place(Anchor::Center, center, size);
    return box;
}

Image& Plate(GameObject& box, Color color) {
    Image& plate = box.Add<Image>("SystemPlate", ImageType::Sliced);
    plate.color = color;
    return plate;
}

Text& Write(GameObject& box, const std::string& words, float size, Color color, FontStyle style = FontStyle::Bold) {
    Text& text = box.Add<Text>(words);
    text.fontSize = size;
    text.color = color;
    text.fontStyle = style;
    text.bestFit = true;
    return text;
}

}  // namespace

SystemDialog& SystemDialog::Open(const Content& content) {
    GameObject& root = GameObject::Create("SystemDialog");
    root.layer = Layer::System;
    auto& dialog = root.Add<SystemDialog>();
    dialog.Build(content);
    dialog.openedAt_ = Time::RealtimeSinceStartup();
    Application::Current().pausedStep.Add({&dialog, &SystemDialog::Step});
    // Choose gives this hold back. The two have to stay paired, or the game would remain paused
    // after the dialog has gone.
    Application::Current().HoldPause();
    return dialog;
}

void SystemDialog::Build(const Content& content) {
    Camera& camera = gameObject().Add<Camera>(kAboveEverything, LayerMask(Layer::System));
    GameObject& canvas = gameObject().AddChild("Canvas");
    canvas.Add<Canvas>().SetCamera(camera);
    Image& veil = canvas.Add<Image>();
    veil.color = kVeil;
    veil.sideFill = SideFill::Mirrored;  // so that a wide window is dimmed beside the screen too

    GameObject& panel = Plate(AddBox(canvas, "Panel", {0, 0}, {kWidth + 70, 430}), kPanel).gameObject();
    Write(AddBox(panel, "Tag", {0, 165}, {kWidth, 34}), content.tag, 20, kAccent);
    Write(AddBox(panel, "Title", {0, 105}, {kWidth, 70}), content.title, 36, kInk);
    message_ = Write(AddBox(panel, "Message", {0, 5}, {kWidth, 120}), content.message, 23, kInk, FontStyle::Normal);

    GameObject& track = Plate(AddBox(panel, "Track", {0, -72}, {kWidth, 14}), kQuiet).gameObject();
    progress_ = Plate(track.AddChild("Progress"), kAccent);
    // Hidden until SetProgress is first called, so a dialog that reports no progress shows no
    // empty bar.
    track.SetActive(false);
    AddButtons(panel, content.choices);
}

void SystemDialog::AddButtons(GameObject& panel, const std::vector<Choice>& choices) {
    // Two choices give a pitch of (470 + 18) / 2 = 244, so each button is 226 wide and their
    // centers lie at -122 and 122. The outer edges then meet the content's width exactly.
    const float pitch = (kWidth + kButtonGap) / float(choices.size());
    float x = (pitch - kWidth - kButtonGap) / 2;
    for (const Choice& choice : choices) {
        // Compared by address, so two choices with the same label are still told apart. A single
        // choice is the last one too, and stands out.
        const bool standsOut = &choice == &choices.back();
        const Color color = standsOut ? kAccent : kQuiet;
        const Vec2 size(pitch - kButtonGap, 72);
        Image& face = Plate(AddBox(panel, choice.label, {x, -144}, size), color);
        Text& label = Write(AddBox(face.gameObject(), "Label", {0, 0}, size - 16.0f), choice.label, 25,
                            standsOut ? kPanel : kInk);
        buttons_.push_back({face, label, color, choice.action});
        x += pitch;
    }
}

void SystemDialog::SetMessage(std::string message) { message_->text = std::move(message); }
void SystemDialog::SetLabel(std::size_t choice, std::string label) {
    // An index beyond the buttons throws.
    buttons_.at(choice).label->text = std::move(label);
}

void SystemDialog::SetProgress(float share) {
    // The parent is the track that Build left hidden.
    progress_->gameObject().Parent()->SetActive(true);
    progress_->rectTransform().Stretch({}, Vec2(0), {Clamp01(share), 1});
}

void SystemDialog::Step() {
    gameObject().GetInChildren<Canvas>()->Fit();
    onTick(Time::RealtimeSinceStartup() - openedAt_);
    // Choose destroys the dialog, so Step returns at once and touches nothing more of it. The same
    // holds for the buttons below.
    if (Input::KeyReleased(Key::Escape)) return Choose(buttons_.front().action);

    // Each new press starts from nothing, so one that lands beside the buttons cannot leave an
    // earlier button armed.
    if (Input::Pressed()) pressed_ = nullptr;
    for (const Button& button : buttons_) {
        const RectTransform& rect = button.face->rectTransform();
        const bool under = rect.LocalRect().Contains(ScreenToLocal(rect, Input::PointerPosition()));
        // Keeps an address inside buttons_, so that vector must not grow once the dialog is built.
        if (under && Input::Pressed()) pressed_ = &button;
        // A button fires only if the press began on it and ends over it. Sliding off lifts the
        // shade and cancels a release there; sliding back arms it again.
        const bool held = under && pressed_ == &button;
        if (held && Input::Released()) return Choose(button.action);
        button.face->color = held && Input::Held() ? button.color * kPressedShade : button.color;
    }
}

// The action is a reference into buttons_, so the component has to outlive this call even though
// Destroy comes first. The action runs last, when this dialog's hold on the pause is gone, so it
// may open another dialog that takes its own.
void SystemDialog::Choose(const Action& action) {
    gameObject().Destroy();
    Application::Current().ReleasePause();
    action();
}

}  // namespace hm
