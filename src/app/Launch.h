#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Geometry.h"

namespace hm {

/// What sets one of our programs apart from the others.
struct Program {
    std::string name;
    std::string title;
    std::string description;
    glm::ivec2 windowSize{640, 960};
    /// It starts in the first. When there are several, `--scene` chooses.
    std::vector<std::string> scenes;
    std::function<void()> registerContent;
};

/// Reads the command line, runs the program in a desktop window until it quits, and returns its exit status.
int Launch(const Program& program, int argc, char** argv);

}  // namespace hm
