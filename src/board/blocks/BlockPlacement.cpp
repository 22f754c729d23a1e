/*
 * Makes the object that PlaceBlock builds on, spawned at the cell's position, renamed after its
 * coordinates and then parented to it.
 */
#include "board/blocks/BlockPlacement.h"

#include <fmt/core.h>

#include "board/spawn/ContentAssistant.h"

namespace hm {

GameObject& CopyOntoCell(Slot& cell, std::string_view templateName, std::string_view namePrefix) {
    GameObject& object = ContentAssistant::main->GetItem(templateName, cell.transform().Position());
    object.name = fmt::format("{}{}x{}", namePrefix, cell.x, cell.y);
    object.SetParent(&cell.gameObject());
    return object;
}

}  // namespace hm
