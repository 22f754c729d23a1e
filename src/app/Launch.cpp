/*
 * Turns a Program and the command line into a running desktop application. Launch fills Arguments
 * with the program's defaults, Describe binds the options to those fields, and parsing overwrites
 * the ones that were given. Run then builds the device and the application and stays in its loop
 * until the program quits. Exceptions on the way end in Launch as one line on stderr and a failure
 * status.
 */
#include "app/Launch.h"

#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "frame/settings/GlobalSetting.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/scene/Application.h"
#include "platform/scene/Templates.h"
#include "platform/services/SystemLanguage.h"

namespace hm {
namespace {

struct Arguments {
    DesktopOptions desktop;
    std::string scene;
};

// CLI11 takes an empty answer from a check as consent and any other text as the error message.
std::string ComplaintAboutLanguage(const std::string& code) {
    return LanguageFromCode(code) == SystemLanguage::Unknown ? "there is no language with the code " + code : "";
}

// The options keep references to `arguments` and `program`, so both must outlive the parse.
void Describe(CLI::App& command, const Program& program, Arguments& arguments) {
    // This is answered during the parse, before Run has set anything up, so it loads the
    // configuration itself.
    command.set_version_flag("--version", [&program] {
        GlobalSetting::LoadConfigData();
        return program.name + " " + GlobalSetting::ConfigData->AppVersion;
    });
    command.add_option("--data-dir", arguments.desktop.dataFolder, "Keep progress here, not in the XDG data folder")
        ->type_name("DIR");
    command.add_option("--settings", arguments.desktop.settingsFile, "JSON file that overrides single settings")
        ->type_name("FILE");
    command
        .add_option("--language", arguments.desktop.languageCode, "Such as en, fr or zh-TW; by default the system's")
        ->type_name("CODE")
        ->check(ComplaintAboutLanguage);
    if (program.scenes.size() > 1) {
        command.add_option("--scene", arguments.scene, "Start in this scene")
            ->type_name("NAME")
            ->check(CLI::IsMember(program.scenes));
    }
}

void Run(const Program& program, const Arguments& arguments) {
    DesktopDevice device(arguments.desktop);
    Application application(device);
    // The content is registered before the first scene is loaded, and the loop starts only after
    // both.
    program.registerContent();
    Scenes::Load(arguments.scene);
    application.Run();
}

}  // namespace

int Launch(const Program& program, int argc, char** argv) {
    try {
        // The scene list must have an entry, as front() of an empty vector is undefined.
        Arguments arguments{{program.title, program.windowSize}, program.scenes.front()};
        CLI::App command(program.description, program.name);
        Describe(command, program, arguments);
        try {
            // CLI11 throws Success for `--help` and `--version`. It is also a std::exception, so
            // without the inner catch the outer one would report it as a failure. Real parse
            // errors do go there.
            command.parse(argc, argv);
        } catch (const CLI::Success& answered) {
            return command.exit(answered);
        }
        Run(program, arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", program.name.c_str(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace hm
