/*
 * Compiles level sources into records, then prints them as JSON or writes them out as enciphered
 * tables. Both subcommands go through CompileAll, which sorts the records and refuses duplicates,
 * and the tables depend on that order. The work happens in callbacks that run during the parsing,
 * so a failure in a source file also comes out of Run as an exception.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "frame/tables/DataEncryption.h"
#include "level/CodeText.h"
#include "level/LevelSource.h"

namespace hm {
namespace {

namespace fs = std::filesystem;
using Records = std::vector<PacketGameLevelData>;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush makes a failed write show up here; the destructor would drop the error silently.
    if (!(file << text << std::flush)) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

// The level number comes from the file name without its extension, and must be above zero. Each
// error is thrown again with the path in front, since a whole folder may be compiling.
PacketGameLevelData CompileFile(const fs::path& path) {
    try {
        const int gid = code::IntOrZero(path.stem().string());
        code::Require(gid > 0, path.stem().string(), "is not a level number");
        return CompileLevelSource(gid, ReadFile(path));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
}

// A folder stands for the sources in it. The records come in the order of their numbers.
Records CompileAll(const std::vector<fs::path>& paths) {
    Records records;
    for (const fs::path& path : paths) {
        // A file named directly is compiled whatever its extension. In a folder only .level files
        // count, and its subfolders are not searched.
        if (!fs::is_directory(path)) {
            records.push_back(CompileFile(path));
            continue;
        }
        for (const auto& entry : fs::directory_iterator(path)) {
            if (entry.path().extension() == ".level") records.push_back(CompileFile(entry.path()));
        }
    }
    // A folder lists its files in no fixed order. Sorting also puts equal numbers side by side,
    // where adjacent_find can see them.
    std::ranges::sort(records, {}, &PacketGameLevelData::gid);
    const auto twin = std::ranges::adjacent_find(records, {}, &PacketGameLevelData::gid);
    if (twin != records.end()) throw std::runtime_error(fmt::format("level {} is given twice", twin->gid));
    return records;
}

// A player goes through the levels in order, so none lies beyond a gap.
int LastReachableLevel(const Records& records) {
    int last = 0;
    for (const auto& record : records) {
        if (record.gid == last + 1) ++last;
    }
    return last;
}

void WriteTables(const Records& records, const fs::path& assets, const fs::path& out) {
    const auto key =
        nlohmann::json::parse(ReadFile(assets / "settings.json")).at("DataEncryptionKey").get<std::string>();
    const auto write = [&](const char* name, const std::string& json) {
        WriteFile(out / name, DataEncryption::EncryptString(json, key));
    };

    auto options = nlohmann::json::parse(ReadFile(assets / "options.json"));
    // emplace adds the entry only if there is none, so a MAX_LEVEL already in the file stays. It
    // must come before the options are written below.
    options.at("option").emplace("MAX_LEVEL", LastReachableLevel(records));
    write("map.txt", WriteLevelList(records));
    write("opt.txt", options.at("option").dump());
    write("ver.txt", options.at("versions").dump());
}

// The callbacks hold references to these locals, which works because parse calls them before Run
// returns.
void Run(CLI::App& app, int argc, char** argv) {
    std::vector<fs::path> sources;
    fs::path assets;
    fs::path out;

    CLI::App* list = app.add_subcommand("list", "Print the records of some levels as a plain JSON array");
    list->add_option("sources", sources, "NNN.level files, or folders of them")->required()->check(CLI::ExistingPath);
    list->callback([&] { fmt::print("{}\n", WriteLevelList(CompileAll(sources))); });

    CLI::App* tables = app.add_subcommand("tables", "Write the enciphered tables that ship with the game");
    tables->add_option("assets", assets, "The folder with levels/, options.json and settings.json")->required();
    tables->add_option("out", out, "The folder for the tables")->required();
    tables->callback([&] { WriteTables(CompileAll({assets / "levels"}), assets, out); });

    app.require_subcommand(1);
    app.parse(argc, argv);
}

}  // namespace
}  // namespace hm

int main(int argc, char** argv) try {
    CLI::App app("Compiles level sources; docs/levels.md describes them.", "levels");
    try {
        hm::Run(app, argc, argv);
        // Caught here because a ParseError is also a std::exception, which the outer handler would
        // take. A request for help arrives this way too, and app.exit prints the text and picks
        // the status.
        return 0;
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "levels: {}\n", error.what());
    return 1;
}
