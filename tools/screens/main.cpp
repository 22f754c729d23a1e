/*
 * Command-line program that saves a PNG for each chosen shot. The options are parsed first, then
 * TakeAll goes through the shots and gives each one to Take, which runs it in an application of
 * its own. A failed shot is reported and the rest still run, but the exit code tells of it.
 */
#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "platform/headless/HeadlessDevice.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Application.h"
#include "screens/Shots.h"

namespace hm {
namespace {

struct Options {
    std::filesystem::path folder;
    std::string language = "en";
    std::pair<int, int> size{640, 960};
    std::string only;
};

void Describe(CLI::App& command, Options& options) {
    // CLI11 takes an empty string from a check as approval and any other as the error to show.
    const auto complaint = [](const std::string& code) {
        return LanguageFromCode(code) == SystemLanguage::Unknown ? "there is no language with the code " + code : "";
    };
    command.add_option("DIR", options.folder, "Where the pictures go")->required();
    command.add_option("--language", options.language, "Such as en, fr or zh-TW")->type_name("CODE")->check(complaint);
    command.add_option("--size", options.size, "The window, in pixels; 640x960 by default")
        ->type_name("WxH")
        ->delimiter('x')
        ->check(CLI::Range(64, 8192).description(""));
    command.add_option("--only", options.only, "Just the pictures whose names contain this")->type_name("TEXT");
}

// Throws when the screen cannot be reached, or lacks a picture or a text.
void Take(const Shot& shot, const Options& options) {
    // A new device and application for each shot keep one picture's state out of the next. Window
    // size and language are set before the application is constructed on the device.
    HeadlessDevice device;
    device.windowSize = {options.size.first, options.size.second};
    device.system.info.language = LanguageFromCode(options.language);
    const Application application(device);
    Tour tour(device);
    shot.reach(tour);
    SaveScreenshot(options.folder / (shot.name + ".png"));

    // Checked after saving, so a picture that lacks something is still on disk to look at,
    // although the shot counts as failed.
    for (const LogEntry& entry : device.log) {
        if (entry.message.starts_with("Missing ")) throw std::runtime_error(entry.message);
    }
}

bool TakeAll(const Options& options) {
    int taken = 0, failed = 0;
    for (const Shot& shot : AllShots()) {
        // An empty filter is found in any name, so without --only nothing is skipped.
        if (shot.name.find(options.only) == std::string::npos) continue;
        try {
            std::filesystem::create_directories(options.folder);
            Take(shot, options);
            ++taken;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "screens: %s: %s\n", shot.name.c_str(), error.what());
            ++failed;
        }
    }
    std::printf("%d pictures in %s\n", taken, options.folder.c_str());
    // A filter that matches no shot also counts as failure.
    return taken > 0 && failed == 0;
}

}  // namespace
}  // namespace hm

int main(int argc, char** argv) try {
    hm::Options options;
    CLI::App command("Drives the game to every screen and popup, and writes a PNG of each.", "screens");
    hm::Describe(command, options);
    // Returns from main by itself on --help or a wrong argument.
    CLI11_PARSE(command, argc, argv);
    return hm::TakeAll(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "screens: {}\n", error.what());
    return EXIT_FAILURE;
}
