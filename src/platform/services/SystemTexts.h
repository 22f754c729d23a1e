#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace hm {

/// The words of the device's own windows, such as a checkout or an advertisement, in the player's language. The game
/// says where they come from, once per launch.
namespace SystemTexts {

/// The text of a key, or "" when there is none.
using Lookup = std::function<std::string(std::string_view key)>;

void Use(Lookup lookup);
/// The English words until a lookup is set, and for a key that it has no text for; the key itself for a key that the
/// device's windows do not use.
std::string Get(std::string_view key);

}  // namespace SystemTexts
}  // namespace hm
