#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screens/Tour.h"

namespace hm {

/// One picture. `reach` starts from a fresh application in which nothing is registered yet, and ends on the screen.
struct Shot {
    std::string name;
    std::function<void(Tour&)> reach;
};
using Shots = std::vector<Shot>;

Shots AllShots();

// Each is in a file of its name.
Shots InterfaceShots();
Shots EditorShots();
Shots EconomyShots();
Shots BoardShots();
Shots BannerShots();
Shots SystemWindowShots();

}  // namespace hm
