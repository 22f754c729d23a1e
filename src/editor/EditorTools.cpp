/*
 * Opens the level search page of the configured server in the system's browser or handler.
 */
#include "editor/EditorTools.h"

#include <fmt/core.h>

#include "platform/net/Http.h"
#include "platform/services/SystemServices.h"
#include "platform/storage/Settings.h"

namespace hm {

void OpenLevelSearch(std::string_view searchType, std::string_view code) {
    std::string server = Settings::Get("LevelSearchURL");
    // The path below brings its own slash. A setting of just "/" becomes empty and opens nothing.
    if (server.ends_with('/')) server.pop_back();
    if (server.empty()) return;
    // The code is cut at its first dot, so "12.3" searches for "12"; without a dot it is used
    // whole.
    SystemServices::Current().OpenUrl(
        fmt::format("{}/Publish/Quorvane/MapToolSearcher/blockTypeSearch.php?searchType={}&blockType={}&isMobile=1",
                    server, searchType, Http::PercentEncode(code.substr(0, code.find('.')))));
}

}  // namespace hm
