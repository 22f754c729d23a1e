#pragma once

#include "platform/storage/Storage.h"

namespace hm {

/// Preferences and data files in memory, open to a test. Resources are the shipped ones unless it replaces them.
class HeadlessStorage : public Storage {
public:
    PreferenceTable preferences;
    std::map<std::string, std::string> files;
    std::map<std::string, std::optional<std::string>> resources;  ///< By the name asked for; nothing hides one.
    SettingsTable settings;
    bool diskFull = false;
    int commits = 0;

    PreferenceValue ReadPreference(std::string_view key) override;
    std::vector<std::string> PreferenceKeys() override;
    void CommitPreferences(const PreferenceTable& changes) override;
    bool HasFile(const std::string& name) override { return files.contains(name); }
    std::string ReadFile(const std::string& name) override { return files.at(name); }
    void WriteFile(const std::string& name, std::string_view bytes) override;
    void RemoveFile(const std::string& name) override { files.erase(name); }
    std::string DataFolder() const override { return "memory"; }
    std::optional<std::string> ReadResource(const std::string& name) override;
    const SettingsTable& SettingOverrides() const override { return settings; }
};

}  // namespace hm
