#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/data/Strings.h"

// The small readings that the texts of a level record are built from.
namespace hm::code {

using Strings::Split;

// A decimal integer, perhaps signed and with blanks around it.
std::optional<int> ToInt(std::string_view text);
inline int IntOrZero(std::string_view text) { return ToInt(text).value_or(0); }

// 0 when the text has no digit at that position.
int DigitAt(std::string_view text, std::size_t position);

// The text without its first characters; empty when it has no more.
std::string_view After(std::string_view text, std::size_t count);

// A field that says nothing.
inline bool IsBlank(std::string_view field) { return field.empty() || field == "NULL"; }

// Throws std::invalid_argument, quoting the text, unless the condition holds.
void Require(bool condition, std::string_view text, std::string_view complaint);

}  // namespace hm::code
