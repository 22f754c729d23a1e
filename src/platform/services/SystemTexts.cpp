#include "platform/services/SystemTexts.h"

#include "platform/scene/PerLaunch.h"

namespace hm {
namespace {

PerLaunch<SystemTexts::Lookup> lookup;

}  // namespace

void SystemTexts::Use(Lookup words) { lookup = std::move(words); }

std::string SystemTexts::Get(std::string_view key) {
    std::string text = *lookup ? (*lookup)(key) : "";
    return text.empty() ? std::string(key) : text;
}

}  // namespace hm
