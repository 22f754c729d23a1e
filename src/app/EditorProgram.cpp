/*
 * Hands Launch what the level editor needs. The scene list must not be empty, because its first
 * name is the scene the editor starts in by default.
 */
#include "app/Launch.h"
#include "content/editor/EditorContent.h"

int main(int argc, char** argv) {
    return hm::Launch({.name = "harrowmere-editor",
                       .title = "Harrowmere level editor",
                       .description = "Edits, test-plays and stores the levels of Harrowmere.",
                       .windowSize = {2048, 1536},
                       .scenes = hm::EditorSceneNames(),
                       .registerContent = hm::RegisterEditorContent},
                      argc, argv);
}
