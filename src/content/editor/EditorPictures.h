#pragma once

#include <map>
#include <string>
#include <vector>

#include "editor/BlockSprite.h"

namespace hm {

/// The picture and title of every palette key, record code and goal code.
const std::map<std::string, BlockSprite, std::less<>>& EditorPictures();

using KeyList = std::vector<std::string>;

/// `pattern` with each number from `first` to `last` in place of its "{}".
KeyList NumberedKeys(std::string_view pattern, int first, int last);
KeyList operator+(KeyList list, const KeyList& more);

/// The six plain candies, then the line and area bombs of each colour.
KeyList ColouredChipKeys();

}  // namespace hm
