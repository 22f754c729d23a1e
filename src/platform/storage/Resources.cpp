/*
 * Finds and reads the files shipped with the program, through the device's store when there is an
 * application and straight from disk otherwise.
 */
#include "platform/storage/Resources.h"

#include <filesystem>

#include "platform/scene/Application.h"
#include "platform/scene/Device.h"
#include "platform/storage/Disk.h"
#include "platform/storage/Storage.h"

namespace hm {

std::string Resources::Path(std::string_view name) {
    // Worked out once from the running program's own path, so the working directory does not
    // matter.
    static const auto folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "harrowmere";
    return folder / name;
}

std::optional<std::string> Resources::Read(std::string_view name) {
    if (!Application::Exists()) return Storage::ReadShippedFile(std::string(name));
    return Application::Current().device().Store().ReadResource(std::string(name));
}

std::optional<std::string> Storage::ReadShippedFile(const std::string& name) {
    // The exact name wins over the one with the extension.
    for (const char* extension : {"", ".txt"}) {
        const std::string path = Resources::Path(name + extension);
        if (std::error_code ignored; std::filesystem::is_regular_file(path, ignored)) return Disk::Read(path);
    }
    return std::nullopt;
}

}  // namespace hm
