/*
 * Keeps typed values by key, with a stack of tables of unsaved changes on top of the device's
 * store. A read searches the stack from the newest table down and then asks the store; a write
 * goes into the newest table and then tries to save. While a transaction is open, saving does
 * nothing; its end folds its table into the one below. The bottom table is cleared only after a
 * successful commit.
 */
#include "platform/storage/Preferences.h"

#include <exception>

#include "platform/scene/Application.h"
#include "platform/scene/Device.h"
#include "platform/scene/Log.h"
#include "platform/scene/PerLaunch.h"
#include "platform/storage/Storage.h"

namespace hm::Preferences {
namespace {

// What is not on disk yet. The first layer holds the changes whose write failed; each open transaction adds one.
// Nothing else is cached, so two programs on one data folder see each other's changes.
PerLaunch<std::vector<PreferenceTable>> layers(std::vector<PreferenceTable>(1));

Storage& Store() { return Application::Current().device().Store(); }

PreferenceValue Read(std::string_view key) {
    for (auto layer = layers->rbegin(); layer != layers->rend(); ++layer) {
        // An empty value ends the search as well, so a deletion that is not saved yet hides the
        // stored value.
        if (const auto entry = layer->find(key); entry != layer->end()) return entry->second;
    }
    try {
        return Store().ReadPreference(key);
    } catch (const std::runtime_error& error) {
        Log::Error("The preference {} could not be read: {}", key, error.what());
        return {};
    }
}

template <class T>
T ReadAs(std::string_view key, T fallback) {
    const PreferenceValue value = Read(key);
    const T* held = std::get_if<T>(&value);
    return held ? *held : fallback;
}

void Write(std::string_view key, PreferenceValue value) {
    // The comparison includes the type, so a float 1 replaces an integer 1. Saving runs even
    // without a change, to retry what failed earlier.
    if (Read(key) != value) layers->back().insert_or_assign(std::string(key), std::move(value));
    Save();
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return ReadAs(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return ReadAs(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) { return ReadAs(key, std::string(fallback)); }
bool GetBool(std::string_view key, bool fallback) { return GetInt(key, fallback) != 0; }
bool HasKey(std::string_view key) { return !std::holds_alternative<std::monostate>(Read(key)); }

void SetInt(std::string_view key, int value) { Write(key, value); }
void SetFloat(std::string_view key, float value) { Write(key, value); }
void SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }
void SetBool(std::string_view key, bool value) { SetInt(key, value); }
void DeleteKey(std::string_view key) { Write(key, {}); }

void DeleteAll() {
    std::vector<std::string> keys = Store().PreferenceKeys();
    // Adds keys that are not in the store yet. Duplicates do no harm, since the second deletion
    // finds nothing to change.
    for (const PreferenceTable& layer : *layers) {
        for (const auto& [key, value] : layer) keys.push_back(key);
    }
    // Begun after the loop, because it adds a layer to the vector being walked.
    const Transaction transaction;
    for (const std::string& key : keys) DeleteKey(key);
}

bool Save() {
    if (layers->size() > 1) return false;
    PreferenceTable& unsaved = layers->front();
    try {
        if (!unsaved.empty()) Store().CommitPreferences(unsaved);
    } catch (const std::runtime_error& error) {
        Log::Error("The preferences could not be saved: {}", error.what());
        return false;
    }
    unsaved.clear();
    return true;
}

Transaction::Transaction() : exceptionsAtStart_(std::uncaught_exceptions()) { layers->emplace_back(); }

Transaction::~Transaction() {
    PreferenceTable changes = std::move(layers->back());
    // Removed before saving, which goes ahead only when a single layer is left.
    layers->pop_back();
    // Comparing counts lets a transaction that began during the unwinding of another exception
    // still keep its changes.
    if (std::uncaught_exceptions() > exceptionsAtStart_) return;
    changes.merge(layers->back());  // keeps the newer value of a key that both have
    layers->back() = std::move(changes);
    Save();
}

}  // namespace hm::Preferences
