#pragma once

#include <memory>

#include "platform/storage/Storage.h"

namespace hm {

class PreferenceDatabase;

/// The data folder on disk.
class DesktopStorage : public Storage {
public:
    /// An empty `dataFolder` means the XDG one, an empty `settingsFile` no overrides. Throws, with one clear line, when
    /// the folder cannot be made or the file cannot be read.
    DesktopStorage(std::string dataFolder, const std::string& settingsFile);
    ~DesktopStorage() override;

    PreferenceValue ReadPreference(std::string_view key) override;
    std::vector<std::string> PreferenceKeys() override;
    void CommitPreferences(const PreferenceTable& changes) override;
    bool HasFile(const std::string& name) override;
    std::string ReadFile(const std::string& name) override;
    void WriteFile(const std::string& name, std::string_view bytes) override;
    void RemoveFile(const std::string& name) override;
    std::string DataFolder() const override { return folder_; }
    const SettingsTable& SettingOverrides() const override { return settings_; }

private:
    std::string PathOf(const std::string& name) const { return folder_ + '/' + name; }

    std::string folder_;
    SettingsTable settings_;
    std::unique_ptr<PreferenceDatabase> preferences_;
};

}  // namespace hm
