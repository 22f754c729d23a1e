#pragma once

#include <string>

#include "platform/services/SystemLanguage.h"

namespace hm {

/// A whole number as the language writes it, with its digits in groups of three: "10,000", "10.000", "10 000".
std::string FormatWhole(double number, SystemLanguage language);

/// An amount of US dollars as a store in that language shows it: "$49.99", "49,99 $", "$ 1.234,50".
std::string FormatDollars(double amount, SystemLanguage language);

}  // namespace hm
