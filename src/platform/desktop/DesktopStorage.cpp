/*
 * Keeps the game's files and preferences in one folder on disk. The constructor settles on that
 * folder, reads the optional settings file, makes the folder and opens the preference database
 * inside it, and a step that fails ends construction. After that, preference calls go to the
 * database and file calls to plain files beside it.
 */
#include "platform/desktop/DesktopStorage.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "platform/storage/Disk.h"
#include "platform/storage/PreferenceDatabase.h"
#include "platform/storage/Settings.h"

namespace hm {
namespace {

std::string DefaultDataFolder() {
    // Only an absolute path counts, as the XDG rules ask; a relative or empty value falls through
    // to HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fmt::format("{}/harrowmere", data);
    if (const char* home = std::getenv("HOME"); home && *home) return fmt::format("{}/.local/share/harrowmere", home);
    throw std::runtime_error("There is no home folder to keep the game's data in; name one with --data-dir");
}

template <class Step>
void Explained(std::string_view what, const std::string& path, Step step) {
    try {
        step();
    } catch (const std::system_error& error) {
        // A system_error is also a runtime_error, so it has to be caught first. Its code gives the
        // bare reason, while its own text may repeat the path.
        throw std::runtime_error(fmt::format("Cannot {} {}: {}", what, path, error.code().message()));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("Cannot {} {}: {}", what, path, error.what()));
    }
}

}  // namespace

DesktopStorage::DesktopStorage(std::string dataFolder, const std::string& settingsFile)
    : folder_(dataFolder.empty() ? DefaultDataFolder() : std::move(dataFolder)) {
    if (!settingsFile.empty()) {
        Explained("read the settings file", settingsFile,
                  [&] { settings_ = Settings::Parse(Disk::Read(settingsFile)); });
    }
    // Missing parents are made too, and a folder that is already there is no error. The database
    // below needs the folder to exist.
    Explained("make the data folder", folder_, [&] { std::filesystem::create_directories(folder_); });
    const std::string database = PathOf("preferences.db");
    Explained("open", database, [&] { preferences_ = std::make_unique<PreferenceDatabase>(database); });
}

// Defined here because the unique_ptr can only delete a PreferenceDatabase where the type is
// complete.
DesktopStorage::~DesktopStorage() = default;

PreferenceValue DesktopStorage::ReadPreference(std::string_view key) { return preferences_->Read(key); }
std::vector<std::string> DesktopStorage::PreferenceKeys() { return preferences_->Keys(); }
void DesktopStorage::CommitPreferences(const PreferenceTable& changes) { preferences_->Commit(changes); }

bool DesktopStorage::HasFile(const std::string& name) {
    std::error_code ignored;
    // A lookup that fails, for instance for lack of permission, answers false instead of throwing.
    return std::filesystem::exists(PathOf(name), ignored);
}

std::string DesktopStorage::ReadFile(const std::string& name) { return Disk::Read(PathOf(name)); }
void DesktopStorage::WriteFile(const std::string& name, std::string_view bytes) { Disk::Replace(PathOf(name), bytes); }
// Removing a file that is not there does nothing; other failures throw.
void DesktopStorage::RemoveFile(const std::string& name) { std::filesystem::remove(PathOf(name)); }

}  // namespace hm
