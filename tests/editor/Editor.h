#pragma once

#include <string>

#include "editor/MapToolManager.h"
#include "support/Pointer.h"
#include "support/TestApp.h"

namespace hm {

/// The real editor on the headless device, worked through the pointer. It ends with the level list loaded.
class Editor {
public:
    using Levels = std::vector<PacketGameLevelData>;

    static constexpr const char* kServer = "https://levels.test/";

    /// On the embedded database, which holds the shipped levels.
    Editor();
    /// On `kServer`, which answers with these levels.
    explicit Editor(const Levels& levels, glm::ivec2 windowSize = {1280, 960});

    /// The record of a level that is the default one but for its number and its cells.
    static PacketGameLevelData Record(int gid, std::string boardData = {});

    TestApp app;

    /// Each word is a tab such as "@Slot", or a widget's path with "_" for a space.
    static std::vector<std::string> Paths(std::string_view words);
    /// Clicks each in turn.
    void Press(std::string_view words);
    void Paint(int x, int y, MouseButton button = MouseButton::Left);
    /// Presses a button that asks first, says yes, and waits for the outcome.
    void Confirm(std::string_view path);
    void ShowOptions();
    /// Waits until the veil is down and every popup has arrived or gone.
    void Settle();

    static std::string CellName(int x, int y);
    /// The cell as it would be saved in a bring-down level.
    static std::string Code(int x, int y);
    /// The keys of a cell's pictures from the bottom up, without its arrow.
    static std::string Pictures(int x, int y);
    static std::string TextOf(std::string_view path);
    /// The message of the open popup, or empty.
    static std::string PopupMessage();
    static std::string MessageLine();
    static MapToolManager& Manager() { return MapToolManager::Instance(); }

private:
    void Start();
};

}  // namespace hm
