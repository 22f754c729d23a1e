/*
 * Keeps preferences and files in public maps, so that a test can fill them beforehand, inspect
 * them afterwards and make writes fail.
 */
#include "platform/headless/HeadlessStorage.h"

#include <stdexcept>

namespace hm {

PreferenceValue HeadlessStorage::ReadPreference(std::string_view key) {
    const auto entry = preferences.find(key);
    return entry == preferences.end() ? PreferenceValue() : entry->second;
}

std::vector<std::string> HeadlessStorage::PreferenceKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : preferences) keys.push_back(key);
    return keys;
}

void HeadlessStorage::CommitPreferences(const PreferenceTable& changes) {
    // Thrown before the first change, so a failed commit leaves the table and the count as they
    // were.
    if (diskFull) throw std::runtime_error("the disk is full");
    for (const auto& [key, value] : changes) preferences[key] = value;
    // An empty value in `changes` is a deletion.
    std::erase_if(preferences, [](const auto& entry) { return std::holds_alternative<std::monostate>(entry.second); });
    ++commits;
}

void HeadlessStorage::WriteFile(const std::string& name, std::string_view bytes) {
    if (diskFull) throw std::runtime_error("the disk is full");
    files[name] = bytes;
}

std::optional<std::string> HeadlessStorage::ReadResource(const std::string& name) {
    const auto replaced = resources.find(name);
    // An entry without a value makes a shipped resource look missing.
    return replaced == resources.end() ? ReadShippedFile(name) : replaced->second;
}

}  // namespace hm
