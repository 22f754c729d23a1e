/*
 * Keeps the tail of the log and shows it over the lower part of the screen, through a camera and
 * canvas of its own. Awake builds the view hidden and subscribes Append, which collects lines
 * whether or not the view is shown. Update copies them into the text only while it is shown. The
 * view is a child object, so hiding it leaves the console itself active and able to notice the
 * key.
 */
#include "platform/widgets/DebugConsole.h"

#include <fmt/format.h>

#include "platform/data/Strings.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Log.h"
#include "platform/scene/PerLaunch.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace hm {
namespace {

constexpr float kConsoleCameraDepth = 900;
constexpr float kConsoleShareOfScreen = 0.4f;
constexpr std::size_t kConsoleLines = 24;
constexpr std::size_t kConsoleLinesOfEntry = 6;  // so that a stack trace does not push its own message out of sight

}  // namespace

DebugConsole& DebugConsole::Run() {
    static PerLaunch<Ref<DebugConsole>> running;
    if (!*running) *running = GameObject::Create("DebugConsole").Add<DebugConsole>();
    return **running;
}

void DebugConsole::Awake() {
    view_ = gameObject().AddChild("View");
    view_->SetActive(false);
    view_->layer = Layer::System;
    GameObject& canvas = view_->AddChild("Canvas");
    canvas.Add<Canvas>().SetCamera(view_->Add<Camera>(kConsoleCameraDepth, LayerMask(Layer::System)));

    GameObject& sheet = canvas.AddChild("Sheet");
    // The upper anchor lies at 0.4 of the height, so on a canvas 960 units high the sheet is 384
    // high.
    RectTransform::Of(sheet).Stretch({}, Anchor::BottomLeft, {1, kConsoleShareOfScreen});
    sheet.Add<Image>().color = Color::Black().WithAlpha(0.88f);
    sheet.Add<CanvasGroup>().blocksRaycasts = false;
    // Lines are stacked up from the bottom, so the mask cuts off the oldest when they do not all
    // fit.
    sheet.Add<RectMask>();

    text_ = sheet.AddChild("Log").Add<Text>();
    text_->rectTransform().Stretch(Insets::All(12));
    text_->alignment = Anchor::BottomLeft;
    text_->fontSize = 14;
    text_->richText = false;
    Log::MessageReceived().Add({this, &DebugConsole::Append});
}

void DebugConsole::Toggle() { view_->SetActive(!view_->ActiveSelf()); }

void DebugConsole::Append(const LogEntry& entry) {
    const std::string text = Log::Format(entry);
    const auto lines = Strings::Split(text, '\n');
    // With 22 lines held, an entry of 10 lines adds its first 6, and the 4 oldest of the 28 are
    // then dropped.
    for (std::size_t i = 0; i < std::min(lines.size(), kConsoleLinesOfEntry); ++i) lines_.emplace_back(lines[i]);
    while (lines_.size() > kConsoleLines) lines_.pop_front();
}

void DebugConsole::Update() {
    if (Input::KeyPressed(CharacterKey('`'))) Toggle();
    // Tested after the key, so the press that opens the console also fills its text in the same
    // frame.
    if (!view_->ActiveSelf()) return;
    text_->text = lines_.empty() ? "Nothing has been logged." : fmt::format("{}", fmt::join(lines_, "\n"));
}

}  // namespace hm
