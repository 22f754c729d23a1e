#pragma once

#include <string>

#include "platform/scene/Callback.h"

namespace hm {

struct PacketGameLevelData;

/// The level list on the realtime database.
namespace LevelStore {

/// Gets the reason of a failure, or the empty text.
using Done = Callback<const std::string&>;

/// Replaces the level list in memory; a failure leaves it as it was.
void Load(const Done& done);
/// Stores the record, and then enters it in the list in memory. Refused when the game could not read it,
/// and until the list has been loaded.
void Store(const PacketGameLevelData& record, const Done& done);
/// Stores a level without a game mode and without moves.
void StorePlaceholder(int gid, const Done& done);

}  // namespace LevelStore
}  // namespace hm
