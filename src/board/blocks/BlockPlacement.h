#pragma once

#include <string_view>

#include "board/cells/Slot.h"

namespace hm {

// A fresh copy of a template at the cell's centre and under it, named by the prefix and the cell: "Yarn_3x4".
GameObject& CopyOntoCell(Slot& cell, std::string_view templateName, std::string_view namePrefix);

// Makes a block, initialises it with the arguments, and stands it in the cell.
template <class Block, class... Args>
Block& PlaceBlock(Slot& cell, std::string_view templateName, std::string_view namePrefix, Args&&... args) {
    Block& block = *Ref<Block>(CopyOntoCell(cell, templateName, namePrefix).Get<Block>());
    block.slot = cell;
    block.Initialize(std::forward<Args>(args)...);
    cell.SetBlock(&block);
    return block;
}

}  // namespace hm
