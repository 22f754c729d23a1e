#pragma once

#include <stdexcept>
#include <string_view>

#include "level/CodeText.h"
#include "level/PacketGameLevelData.h"

namespace hm {

// Hands one text field of a record to its reader, unless it is blank. What the reader refuses with
// std::invalid_argument rejects the record.
template <typename Target>
void ReadRecordField(int gid, std::string_view key, std::string_view text, Target& target,
                     void (*read)(Target&, std::string_view)) {
    if (code::IsBlank(text)) return;
    try {
        read(target, text);
    } catch (const std::invalid_argument& error) {
        throw LevelRecordError(gid, key, error.what());
    }
}

}  // namespace hm
