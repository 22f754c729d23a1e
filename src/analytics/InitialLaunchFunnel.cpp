/*
 * Builds the readable label of each funnel step from the name of its enum member. The constructor
 * walks the enum, Label splits a name into number and words, and Words spaces out the second part.
 */
#include "analytics/InitialLaunchFunnel.h"

#include <cctype>

#include "platform/data/Strings.h"
#include "platform/scene/EnumNames.h"

namespace hm {
namespace {

// "MagicHammerClicked_1" gives " Magic Hammer Clicked-1".
std::string Words(std::string_view name) {
    std::string words;
    unsigned char previous = ' ';
    for (const unsigned char c : name) {
        // A space goes before a capital and before a digit that follows a letter, so
        // "Level21Start" gives " Level 21 Start" and the number stays whole.
        if (std::isupper(c) || (std::isdigit(c) && std::isalpha(previous))) words += ' ';
        words += c == '_' ? '-' : char(c);
        previous = c;
    }
    return Strings::ReplaceAll(words, " Tutorial ", " Tutorial : ");
}

std::string Label(std::string_view name) {
    const std::size_t wordsStart = name.find_first_not_of("_0123456789");
    // The copy starts at 1 to skip the leading underscore, so the index of its last character is
    // also its length. "_05_1TutorialLevel1Finished" gives "05_1", and "_20_RatingStart" gives
    // "20" without the trailing underscore.
    const std::string_view number = name.substr(1, name.find_last_not_of('_', wordsStart - 1));
    return Strings::ReplaceAll(number, "_", "-") + "." + Words(name.substr(wordsStart));
}

}  // namespace

InitialLaunchFunnel::InitialLaunchFunnel() {
    for (int step = 0; step <= int(InitialLaunchFunnelSteps::_91LevelFailed); ++step) {
        IntialLaunchFunnel_Steps_Dic[step] = Label(EnumName(InitialLaunchFunnelSteps(step)));
    }
}

}  // namespace hm
