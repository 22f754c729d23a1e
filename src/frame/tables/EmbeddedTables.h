#pragma once

namespace hm {

/// Makes the embedded database "tables" start from the shipped tables. A table's version rises whenever something is
/// stored in it, so the game picks up the editor's work at its next launch.
void RegisterEmbeddedTables();

}  // namespace hm
