/*
 * Looks a setting up by name, first in the device's overrides and then in the shipped JSON file,
 * which is read into a flat table of texts.
 */
#include "platform/storage/Settings.h"

#include "platform/data/Json.h"
#include "platform/scene/Application.h"
#include "platform/scene/Device.h"
#include "platform/scene/Log.h"

namespace hm::Settings {

std::string Get(std::string_view name) {
    if (Application::Exists()) {
        const SettingsTable& overrides = Application::Current().device().Store().SettingOverrides();
        if (const auto entry = overrides.find(name); entry != overrides.end()) return entry->second;
    }
    // Parsed by the first call that gets this far, and then kept. An absent file counts as an
    // empty object. If parsing throws, the table stays unset and the next call tries again.
    static const SettingsTable shipped = Parse(Storage::ReadShippedFile("settings.json").value_or("{}"));
    if (const auto entry = shipped.find(name); entry != shipped.end()) return entry->second;
    Log::Missing("setting", name);
    return {};
}

SettingsTable Parse(std::string_view json) {
    const auto tree = Json::Parse(json);
    if (!tree || !tree->is_object()) throw std::runtime_error("it is not a JSON object");
    SettingsTable settings;
    for (const auto& [name, value] : tree->items()) {
        if (!value.is_string()) throw std::runtime_error(fmt::format("the value of \"{}\" is not a text", name));
        settings[name] = value.get<std::string>();
    }
    return settings;
}

}  // namespace hm::Settings
