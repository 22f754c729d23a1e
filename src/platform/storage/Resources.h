#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What the build ships beside the programs.
namespace hm::Resources {

/// Where a shipped file lies: under `<program>/../share/harrowmere`. Needs no application.
std::string Path(std::string_view name);

/// The bytes of the resource; "tbl/map" finds "tbl/map.txt" too. Nothing when there is none.
std::optional<std::string> Read(std::string_view name);

}  // namespace hm::Resources
