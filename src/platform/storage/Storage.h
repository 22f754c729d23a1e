#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hm {

/// `std::monostate` stands for an absent key.
using PreferenceValue = std::variant<std::monostate, int, float, std::string>;
using PreferenceTable = std::map<std::string, PreferenceValue, std::less<>>;
using SettingsTable = std::map<std::string, std::string, std::less<>>;

/// What a device keeps. The game reaches it through `Preferences`, `DataFiles`, `Resources` and `Settings`.
/// An operation that fails throws, and has then changed nothing.
class Storage {
public:
    virtual ~Storage() = default;

    virtual PreferenceValue ReadPreference(std::string_view key) = 0;
    virtual std::vector<std::string> PreferenceKeys() = 0;
    virtual void CommitPreferences(const PreferenceTable& changes) = 0;

    virtual bool HasFile(const std::string& name) = 0;
    virtual std::string ReadFile(const std::string& name) = 0;
    virtual void WriteFile(const std::string& name, std::string_view bytes) = 0;
    virtual void RemoveFile(const std::string& name) = 0;
    virtual std::string DataFolder() const = 0;

    static std::optional<std::string> ReadShippedFile(const std::string& name);
    virtual std::optional<std::string> ReadResource(const std::string& name) { return ReadShippedFile(name); }
    /// The entries that take the place of shipped settings.
    virtual const SettingsTable& SettingOverrides() const = 0;
};

}  // namespace hm
