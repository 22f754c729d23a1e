#include "level/CodeText.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace hm::code {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

std::optional<int> ToInt(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text = After(text, text.find_first_not_of(kBlanks));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

int DigitAt(std::string_view text, std::size_t position) { return IntOrZero(After(text, position).substr(0, 1)); }

std::string_view After(std::string_view text, std::size_t count) { return text.substr(std::min(count, text.size())); }

void Require(bool condition, std::string_view text, std::string_view complaint) {
    constexpr std::size_t kLongestQuote = 40;
    if (!condition) throw std::invalid_argument(fmt::format("\"{}\" {}", text.substr(0, kLongestQuote), complaint));
}

}  // namespace hm::code
