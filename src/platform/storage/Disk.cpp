/*
 * Reads and replaces whole files through POSIX descriptors. A replacement is written to a
 * temporary file beside the target, synced and renamed over it, and then the folder is synced too.
 */
#include "platform/storage/Disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace hm::Disk {
namespace {

class File {
public:
    File(std::string path, int flags)
        : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC, 0666)) {
        // If this throws, the destructor does not run, so a descriptor of -1 is not closed.
        Check(descriptor_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { close(descriptor_); }

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 1 << 16> block;
        // A count of 0 is the end of the file and ends the loop.
        while (const auto count = Check(TEMP_FAILURE_RETRY(read(descriptor_, block.data(), block.size())))) {
            bytes.append(block.data(), count);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            // One call may take only part of the bytes; the rest goes into the next.
            bytes.remove_prefix(Check(TEMP_FAILURE_RETRY(write(descriptor_, bytes.data(), bytes.size()))));
        }
    }

    void Sync() const { Check(fsync(descriptor_)); }

private:
    std::size_t Check(long result) const {
        if (result < 0) throw std::system_error(errno, std::generic_category(), path_);
        return std::size_t(result);
    }

    // Declared before the descriptor, because opening uses the stored path.
    std::string path_;
    int descriptor_;
};

// Makes a rename inside the folder durable. Not every file system can, and the rename stands either way.
void SyncFolderOf(const std::string& path) {
    // Made absolute first, since a bare file name has an empty parent path.
    const int folder = open(std::filesystem::absolute(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

std::string Read(const std::string& path) { return File(path, O_RDONLY).ReadAll(); }

void Replace(const std::string& path, std::string_view bytes) {
    // The process id keeps two programs from writing to the same temporary file.
    const std::string temporary = fmt::format("{}.{}.part", path, getpid());
    try {
        const File file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        // Must come before the rename, or a power cut could leave the new name on incomplete
        // bytes.
        file.Sync();
        std::filesystem::rename(temporary, path);
    } catch (const std::system_error&) {
        std::remove(temporary.c_str());
        throw;
    }
    SyncFolderOf(path);
}

}  // namespace hm::Disk
