/*
 * Puts the editor's scene together and registers it beside the game's content and the developer
 * scenes. BuildEditorScene creates one MapToolManager and passes it to the builder of each area,
 * which connects its controls to that manager. The scene's builder relies on the templates and
 * rows that RegisterEditorContent registers ahead of it.
 */
#include "content/editor/EditorContent.h"

#include "content/Content.h"
#include "content/editor/EditorKit.h"
#include "content/editor/EditorParts.h"
#include "content/editor/EditorPictures.h"
#include "content/ui/InterfaceContent.h"
#include "editor/MapToolManager.h"
#include "editor/SceneMapTool.h"
#include "platform/scene/Templates.h"

namespace hm {
namespace {

using namespace EditorKit;
using namespace EditorParts;

void BuildEditorScene(GameObject& root) {
    BuildLastingObjects(root, {.shadeUnderCoinBar = false});
    GameObject& editor = root.AddChild("Editor");
    editor.Add<SceneMapTool>();
    auto& manager = editor.Add<MapToolManager>();
    // Assigned before the areas are built, so the manager has its pictures by the time any builder
    // calls it.
    manager.dicSpriteBlockList = EditorPictures();

    GameObject& canvas = NewCanvas(editor);
    GameObject& desk = canvas.AddChild("Desk");
    // The desk keeps a fixed size in the middle, so a wider window shows more backdrop around it
    // and the coordinates below still hold.
    RectTransform::Of(desk).Place(Anchor::Center, {0, 0}, SceneMapTool::kScreenSize);
    BuildTopBar(desk, manager);
    BuildBoard(desk, manager);
    BuildPalette(desk, manager);
    BuildOptionPanel(canvas, desk, manager);

    manager.TextMessageLog = Label(desk, "", {24, 922, 1232, 30}, {.size = 17});
    manager.TextMessageLog->bestFit = true;
}

}  // namespace

void RegisterEditorContent() {
    RegisterContent();
    RegisterBoardTemplates();
    RegisterGeneratorRows();
    RegisterDeveloperScenes();
    Scenes::Register(kEditorScene, BuildEditorScene);
}

std::vector<std::string> EditorSceneNames() {
    std::vector<std::string> names = DeveloperSceneNames();
    // Goes to the front, because the editor's own scene is promised as the first.
    names.insert(names.begin(), kEditorScene);
    return names;
}

}  // namespace hm
