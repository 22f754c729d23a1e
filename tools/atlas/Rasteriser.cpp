/*
 * Turns sprite sources into bitmaps by running rsvg-convert, and skips the run when the cache
 * already has the result. Workers take sprite indices from a shared counter, render what is
 * missing, then read and bleed the PNG. Once all have finished without an error, the cache is
 * cleared of everything this build did not ask for.
 */
#include "Rasteriser.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <future>
#include <set>
#include <stdexcept>

namespace hm::atlas {
namespace {

namespace fs = std::filesystem;

constexpr int kWorkers = 4;

// The text includes the size in texels and the name attribute, so a new scale or name leads to a
// new rendering.
fs::path CachedFile(const SpriteSource& sprite, const fs::path& cache) {
    return cache / fmt::format("{:x}.png", std::hash<std::string>{}(sprite.svg));
}

bool Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    // The pointers lead into `command`, which is a copy of our own and outlives the child's start.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

// The result gets its name last, so an interrupted build leaves no half-written entry.
void Render(const SpriteSource& sprite, const fs::path& png) {
    const std::string source = png.string() + ".svg";
    const std::string partial = png.string() + ".partial";
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the converter opens it.
    std::ofstream(source) << sprite.svg;
    if (!Run({"rsvg-convert", "--output", partial, source})) {
        throw std::runtime_error(fmt::format("rsvg-convert failed on '{}' ({})", sprite.name, source));
    }
    fs::rename(partial, png);
}

void RemoveAllBut(const fs::path& cache, const std::set<fs::path>& kept) {
    // The listing is copied first, so that removing files does not disturb the iteration. This
    // also clears the `.svg` inputs that Render leaves behind.
    for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(cache), {})) {
        if (!kept.contains(file)) fs::remove(file);
    }
}

}  // namespace

std::vector<Bitmap> Rasterise(const std::vector<SpriteSource>& sprites, const fs::path& cache) {
    fs::create_directories(cache);
    std::vector<fs::path> files;
    for (const SpriteSource& sprite : sprites) files.push_back(CachedFile(sprite, cache));

    std::vector<Bitmap> bitmaps(sprites.size());
    // Each index goes to exactly one worker, and `bitmaps` already has its full size, so the
    // workers write to separate elements without a lock.
    std::atomic<size_t> next = 0;
    auto work = [&] {
        for (size_t i = next++; i < sprites.size(); i = next++) {
            if (!sprites[i].same.empty()) continue;
            if (!fs::exists(files[i])) Render(sprites[i], files[i]);
            bitmaps[i] = Bitmap::Read(files[i]);
            bitmaps[i].Bleed();
        }
    };
    std::vector<std::future<void>> workers;
    for (int i = 0; i < kWorkers; ++i) workers.push_back(std::async(std::launch::async, work));
    // Rethrows a worker's exception, in which case the cache is not cleaned. The remaining futures
    // still wait for their workers before the data those use is destroyed.
    for (auto& worker : workers) worker.get();

    RemoveAllBut(cache, {files.begin(), files.end()});
    return bitmaps;
}

}  // namespace hm::atlas
