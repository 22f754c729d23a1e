#pragma once

#include <string>
#include <string_view>

#include "platform/storage/Storage.h"

/// The addresses, ids and keys of a deployment: `assets/settings.json`, under the device's overrides. Never log a
/// value.
namespace hm::Settings {

/// Empty, and logged once, for a name that the shipped file lacks. Without an application it gives the shipped value.
std::string Get(std::string_view name);

/// Reads a JSON object of texts. Throws, naming no value, when it is anything else.
SettingsTable Parse(std::string_view json);

}  // namespace hm::Settings
