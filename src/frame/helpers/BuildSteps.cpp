/*
 * Runs shell commands for build steps, passing folder names through Quote so that each stays one
 * word.
 */
#include "frame/helpers/BuildSteps.h"

#include <cstdio>

#include "platform/data/Strings.h"

namespace hm {

std::string Command::ExecuteCommand(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string output;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) output += char(c);
    // Output is kept only if the command exits with 0.
    return pclose(pipe) == 0 ? output : "";
}

// A quote inside the text closes the word, adds an escaped quote and reopens it: it's becomes
// 'it'\''s'.
std::string Command::Quote(std::string_view text) { return "'" + Strings::ReplaceAll(text, "'", R"('\'')") + "'"; }

void SecondAdKitPreBuildProcess::RemovePluginFolder(const std::string& folder) {
    // The double dash ends the options, so a folder name starting with a dash is still read as a
    // path.
    Command::ExecuteCommand("rm -rf -- " + Command::Quote(folder));
}

void SecondAdKitPreBuildProcess::MovePluginFolder(const std::string& from, const std::string& to) {
    Command::ExecuteCommand("mv -- " + Command::Quote(from) + " " + Command::Quote(to));
}

}  // namespace hm
