#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hm::Strings {

/// Every piece between the separators, empty ones too. The views point into `text`.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

inline std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (auto at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

inline std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    return text.substr(text.empty() ? 0 : text.find_first_not_of(kBlanks));
}

/// Upper case by Unicode's rules, so "пн" becomes "ПН" and "mié" "MIÉ"; a script without case stays as it is. The text
/// is UTF-8.
std::string ToUpper(std::string_view text);

/// Nothing unless the whole text is a decimal number that an `int` holds.
inline std::optional<int> ToInt(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace hm::Strings
