/*
 * Supplies the words for the device's own windows. Get asks the lookup that Use has stored, then
 * falls back to the English table, and at last to the key itself.
 */
#include "platform/services/SystemTexts.h"

#include <algorithm>
#include <iterator>

#include "platform/scene/PerLaunch.h"

namespace hm {
namespace {

PerLaunch<SystemTexts::Lookup> lookup;

// What the device's windows say when the game gives no words for them.
struct EnglishWords {
    std::string_view key, english;
};
// A placeholder such as {0} is returned as it stands, for the caller to fill in.
constexpr EnglishWords kEnglish[] = {
    {"SYSTEM_PURCHASE_TAG", "TEST PURCHASE"},
    {"SYSTEM_PURCHASE_NOTE", "This is a test: nothing is charged."},
    {"SYSTEM_PURCHASE_CANCEL", "Cancel"},
    {"SYSTEM_PURCHASE_BUY", "Buy"},
    {"SYSTEM_AD_TAG", "TEST ADVERTISEMENT"},
    {"SYSTEM_AD_BREAK_TITLE", "A short break"},
    {"SYSTEM_AD_BREAK_DESC", "On a phone an advertisement would appear here."},
    {"SYSTEM_AD_CLOSE", "Close"},
    {"SYSTEM_AD_VIDEO_TITLE", "Rewarded video"},
    {"SYSTEM_AD_VIDEO_DESC", "On a phone a video would play here.\nReward in {0}…"},
    {"SYSTEM_AD_VIDEO_LEAVE", "Leave without the reward"},
    {"SYSTEM_AD_VIDEO_DONE", "Thank you for watching.\nThe reward is yours."},
};

// An unknown key comes back unchanged, so a missing text shows up as its key.
std::string InEnglish(std::string_view key) {
    const auto* found = std::ranges::find(kEnglish, key, &EnglishWords::key);
    return std::string(found == std::end(kEnglish) ? key : found->english);
}

}  // namespace

void SystemTexts::Use(Lookup words) { lookup = std::move(words); }

std::string SystemTexts::Get(std::string_view key) {
    // An empty std::function throws when called, so it is tested first.
    std::string text = *lookup ? (*lookup)(key) : "";
    // An empty answer counts as no text, so a lookup cannot blank out a word on purpose.
    return text.empty() ? InEnglish(key) : text;
}

}  // namespace hm
