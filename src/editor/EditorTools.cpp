#include "editor/EditorTools.h"

#include <charconv>

#include <fmt/core.h>

#include "platform/net/Http.h"
#include "platform/services/SystemServices.h"
#include "platform/storage/Settings.h"

namespace hm {

std::optional<int> ParseWholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

void OpenLevelSearch(std::string_view searchType, std::string_view code) {
    std::string server = Settings::Get("LevelSearchURL");
    if (server.ends_with('/')) server.pop_back();
    if (server.empty()) return;
    SystemServices::Current().OpenUrl(
        fmt::format("{}/Publish/Quorvane/MapToolSearcher/blockTypeSearch.php?searchType={}&blockType={}&isMobile=1",
                    server, searchType, Http::PercentEncode(code.substr(0, code.find('.')))));
}

}  // namespace hm
