/*
 * Runs the level editor on a headless device and works it by clicking widgets found by path. Both
 * constructors set up the device before the app starts, then load the editor's scene and wait for
 * it to come to rest. Input goes through the running app, while the readers look straight at the
 * live map data, widgets and popups, so a caller must settle first when a change takes time.
 */
#include "editor/Editor.h"

#include <sstream>

#include <gtest/gtest.h>

#include "content/editor/EditorContent.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Text.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupManager.h"

namespace hm {

Editor::Editor() : app([](HeadlessDevice& device) { device.windowSize = {1280, 960}; }) {
    Start();
    PopupManager::Instance().CloseAllPopup();  // the goal check may have a remark on the first level
}

Editor::Editor(const Levels& levels, glm::ivec2 windowSize)
    : app([&](HeadlessDevice& device) {
          device.windowSize = windowSize;
          device.storage.settings["FirebaseDatabaseURL"] = kServer;
          // The answer has to be in place before Start, because loading the scene requests the
          // list.
          device.network.Answer(kServer + std::string("map/.json"), WriteLevelList(levels));
      }) {
    Start();
}

void Editor::Start() {
    RegisterEditorContent();
    Scenes::Load(kEditorScene);
    Settle();
}

PacketGameLevelData Editor::Record(int gid, std::string boardData) {
    PacketGameLevelData record{MapData()};
    record.gid = gid;
    // An empty string keeps the default board instead of clearing it.
    if (!boardData.empty()) record.board_data = std::move(boardData);
    return record;
}

// For example, "@Slot Star_1" gives "Tabs/Slot" and "Star 1". A name with a real underscore cannot
// be reached this way.
std::vector<std::string> Editor::Paths(std::string_view words) {
    std::vector<std::string> paths;
    std::istringstream stream{std::string(words)};
    for (std::string word; stream >> word;) {
        std::ranges::replace(word, '_', ' ');
        paths.push_back(word.starts_with('@') ? "Tabs/" + word.substr(1) : word);
    }
    return paths;
}

void Editor::Press(std::string_view words) {
    for (const std::string& path : Paths(words)) Click(app, path);
}

void Editor::Paint(int x, int y, MouseButton button) { Click(app, *Manager().SlotAt({x, y}).objParent, button); }

void Editor::Confirm(std::string_view path) {
    Click(app, path);
    // The question must have arrived before its "Yes" can be clicked.
    Settle();
    Click(app, "Yes");
    Settle();
}

void Editor::ShowOptions() {
    Click(app, "Options");
    app.Run(0.6);
}

void Editor::Settle() {
    // Gives the last click time to raise the veil, whose absence would otherwise be taken for the
    // end of loading.
    app.Run(0.6);
    EXPECT_TRUE(app.RunUntil([] { return !FindWidget("LoadingVeil"); }, 10));
    app.Run(0.6);
}

// The row comes first: x 4, y 8 is "8x4".
std::string Editor::CellName(int x, int y) { return std::to_string(y) + "x" + std::to_string(x); }

std::string Editor::Code(int x, int y) {
    return MapData::main->listBoardData.GetSlotInfoJsonFormat(x, y, GoalTarget::BringDown);
}

std::string Editor::Pictures(int x, int y) {
    std::string keys;
    for (const auto& picture : Manager().SlotAt({x, y}).objParent->Children()) {
        const Text* label = picture->Get<Text>();
        if (picture->name != "DD") keys += (keys.empty() ? "" : " ") + (label ? label->text : picture->name);
    }
    return keys;
}

std::string Editor::TextOf(std::string_view path) {
    const GameObject* widget = FindWidget(path);
    return widget ? widget->GetInChildren<Text>()->text : "(missing)";
}

std::string Editor::PopupMessage() {
    const auto* popup = dynamic_cast<PopupCommon*>(PopupManager::Instance().CurrentPopup.get());
    return popup ? popup->TextMessage->text : "";
}

std::string Editor::MessageLine() { return Manager().TextMessageLog->text; }

}  // namespace hm
