/*
 * Builds four small scenes for developers: the settings of a level test, the chips' animators, the
 * fonts, and the store page. Each builder starts from Card, which sets up the lasting objects, the
 * screen layout and a titled panel, then adds the component that does the work and connects the
 * controls to it. One table of names and builders serves both the registration and the list of
 * scene names.
 */
#include "board/spawn/SpawnStringBlock.h"
#include "content/editor/EditorKit.h"
#include "content/editor/EditorParts.h"
#include "content/ui/InterfaceContent.h"
#include "editor/SceneMapTool.h"
#include "editor/developer/DeveloperTests.h"
#include "editor/developer/SceneLevelTestToolStart.h"
#include "level/MapBoardData.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Templates.h"
#include "platform/storage/Settings.h"

namespace hm::EditorParts {
namespace {

using namespace EditorKit;

// The inner width is 560 - 2 * 24 = 512, which keeps the same margin on both sides of the card.
constexpr float kMargin = 24, kCardWidth = 560, kInner = kCardWidth - 2 * kMargin;

// A card in the middle of an empty desk.
GameObject& Card(GameObject& root, const char* title, const char* hint) {
    BuildLastingObjects(root, {.shadeUnderCoinBar = false});
    Screen::SetLayout({.minimum = SceneMapTool::kScreenSize, .widens = true});
    GameObject& card = NewCanvas(root).AddChild("Card");
    Plate(card, kPanel).rectTransform().SetSize({kCardWidth, 340});
    Label(card, title, {kMargin, 20, kInner}, {.size = 22});
    Hint(card, hint, {kMargin, 60, kInner, 40});
    return card;
}

void BuildLevelTestTool(GameObject& root) {
    using Tool = SceneLevelTestToolStart;
    GameObject& card = Card(root, "Level test",
                            "Takes the settings of a batch test and loads the tables. The levels themselves are played "
                            "by the autoplay program.");
    auto& tool = card.Add<Tool>();
    card.Add<SceneLevelTestTool>();
    // Makes a label with a number field beside it. The handler is a member of the tool, which
    // lives on the same card as the field.
    const auto row = [&](const char* name, float y, const char* text,
                         void (Tool::*onChanged)(const std::string&)) -> InputField& {
        Label(card, name, {kMargin, y, 140});
        InputField& field = NumberField(card, name, {170, y, 100}, 6);
        // The starting text is set silently, so the tool's change handlers run for what the user
        // types and not for these defaults.
        field.SetTextWithoutNotify(text);
        field.onValueChanged.Add({&tool, onChanged});
        return field;
    };
    tool.InputStartLevel = row("First level", 120, "1", &Tool::OnValueChangedInputStartLevel);
    tool.InputEndLevel = row("Last level", 164, "100", &Tool::OnValueChangedInputEndLevel);
    tool.InputTimeScale = row("Time scale", 208, "3", &Tool::OnValueChangedInputTimeScale);
    // NumberField accepts whole numbers, but a time scale may be a fraction such as 1.5.
    tool.InputTimeScale->contentType = ContentType::DecimalNumber;
    PushButton(card, "Start", "Start", {kMargin, 272, 120, 44}, {&tool, &Tool::OnPressTestStart}, kConfirm);
    tool.ObjDoingLevelTestText = Label(card, "Testing…", {170, 278, 200}).gameObject();
    // Hidden at the start; the tool keeps the reference through which to show it.
    tool.ObjDoingLevelTestText->SetActive(false);
}

void BuildAnimatorTest(GameObject& root) {
    GameObject& card = Card(root, "Animators", "1 click, 2 hint on, 3 bounce, 4 hint off, 5 idle");
    // The chips hang from the root and not from the canvas, whose camera takes the UI layer alone,
    // so they get a camera of their own.
    root.AddChild("BoardCamera").Add<Camera>(1);
    auto& test = card.Add<TestAnimator>();
    for (int colour = 0; colour < kChipColorCount; ++colour) {
        // Adds the colour's number to the red block's type, so the simple blocks must follow one
        // another in the enum in the order of the chip colours.
        GameObject* chip = Instantiate(SpawnStringBlock::Get(SpawnStringBlockType::SimpleBlockRed + colour), &root);
        // Chips stand 84 apart, starting at 84 * -2.5 = -210. The offset of 2.5 centres a row of
        // six, which ends at 210; another number of colours would need another offset.
        chip->transform().SetPosition(Vec2(84 * (float(colour) - 2.5f), -40));
        test.testAnimators.emplace_back(chip->GetInChildren<Animator>());
    }
}

void BuildFontTest(GameObject& root) {
    GameObject& card = Card(root, "Fonts", "1 body font, 2 heading font");
    auto& test = card.Add<TestPerformance>();
    // The order matches the hint on the card: the body font first, the heading font second.
    test.test = {Font::Body, Font::Heading};
    test.testLabel =
        Label(card, "Sweet shop by the lake\n0123456789", {kMargin, 110, kInner, 200}, {36, kInk, Anchor::Center});
}

void BuildStoreTest(GameObject& root) {
    GameObject& card = Card(root, "Store page", "Opens the store's page of the app that the settings name.");
    auto& test = card.Add<AppstoreTestScene>();
    // The app's identifiers come from the settings, so the scene itself names no app.
    test.m_appID_IOS = Settings::Get("m_appID_IOS");
    test.m_appID_Android = Settings::Get("m_appID_Android");
    PushButton(card, "ViewApp", "View app", {kMargin, 120, 140, 44},
               {&test, [&test] { test.OnButtonClick("ViewApp"); }}, kConfirm);
}

// A scene added here is registered and also appears in DeveloperSceneNames, in this order.
constexpr std::pair<const char*, void (*)(GameObject&)> kScenes[] = {{"LevelTestTool", BuildLevelTestTool},
                                                                     {"TestAnimator", BuildAnimatorTest},
                                                                     {"TestPerformance", BuildFontTest},
                                                                     {"AppstoreTestScene", BuildStoreTest}};

}  // namespace

void RegisterDeveloperScenes() {
    for (const auto& [name, build] : kScenes) Scenes::Register(name, build);
}

std::vector<std::string> DeveloperSceneNames() {
    std::vector<std::string> names;
    for (const auto& scene : kScenes) names.emplace_back(scene.first);
    return names;
}

}  // namespace hm::EditorParts
