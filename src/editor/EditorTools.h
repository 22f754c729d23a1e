#pragma once

#include <string_view>

#include "platform/scene/Geometry.h"

namespace hm {

/// The palette's tabs.
enum class MenuType { Drop, Slot, Direction, Block, Obstacle, Mode, Collect };

/// Marks what is selected, locked or wrong. It is a red that can be read on the editor's dark panels.
inline constexpr Color kEditorRed = Color::Hex(0xff5a5a);
/// Of the picture of a weight or a goal that is 0, and of a bar whose weights do not add up.
inline constexpr float kUnusedOpacity = 0.2f;
inline constexpr int kFullWeight = 100;

/// A minus or plus button is named by the index of its value, and "L" for minus.
struct StepButton {
    std::size_t index;
    int step;

    explicit StepButton(std::string_view name)
        : index(std::size_t(name.at(0) - '0')), step(name.at(1) == 'L' ? -1 : 1) {}
};

/// Opens the web page that lists the levels with that code's family. Without a search server, nothing opens.
void OpenLevelSearch(std::string_view searchType, std::string_view code);

}  // namespace hm
