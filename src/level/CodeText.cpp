/*
 * Reads numbers and pieces out of level texts. The readers tolerate short or odd input, while
 * Require throws on it.
 */
#include "level/CodeText.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace hm::code {

std::optional<int> ToInt(std::string_view text) {
    text = Strings::Trim(text);
    // "+5" reads as 5, but "+-5" keeps its plus, as stripping it would leave the valid number -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return Strings::ToInt(text);
}

int DigitAt(std::string_view text, std::size_t position) { return IntOrZero(After(text, position).substr(0, 1)); }

// substr throws when it starts past the end, hence the clamp.
std::string_view After(std::string_view text, std::size_t count) { return text.substr(std::min(count, text.size())); }

void Require(bool condition, std::string_view text, std::string_view complaint) {
    constexpr std::size_t kLongestQuote = 40;
    if (!condition) throw std::invalid_argument(fmt::format("\"{}\" {}", text.substr(0, kLongestQuote), complaint));
}

}  // namespace hm::code
