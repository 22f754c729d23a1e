#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace hm {

/// An empty folder that is removed, with all in it, when this ends.
class TempFolder {
public:
    TempFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("No temporary folder");
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string operator/(const std::string& name) const { return path + '/' + name; }

    std::string path = std::filesystem::temp_directory_path() / "harrowmere-XXXXXX";
};

}  // namespace hm
