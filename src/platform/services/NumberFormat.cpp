/*
 * Writes whole numbers and dollar amounts in the manner of a language. Small language tables
 * choose the group separator and the place of the currency sign, and the decimal separator follows
 * from the group separator. Both public functions round first and then group the bare digits.
 */
#include "platform/services/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

namespace hm {
namespace {

using enum SystemLanguage;

// Where the currency sign stands. A space in a number is one that never breaks a line.
enum class SignPlace { Before, BeforeSpaced, After };

constexpr const char* kUnbreakableSpace = "\u00a0";
// A language in neither grouping table uses the comma, and with it a decimal point.
constexpr std::array kGroupedWithPoint{Dutch, German, Indonesian, Italian, Portuguese, Spanish, Turkish, Vietnamese};
constexpr std::array kGroupedWithSpace{Finnish, French, Polish, Russian, Ukrainian};
constexpr std::array kSignBeforeSpaced{Dutch, Portuguese};
// A language in neither sign table has the sign directly before the number.
constexpr std::array kSignAfter{Arabic, Finnish, French,  German,    Italian,
                                Polish, Russian, Spanish, Ukrainian, Vietnamese};

bool IsIn(const auto& languages, SystemLanguage language) { return std::ranges::count(languages, language) > 0; }

const char* GroupSeparator(SystemLanguage language) {
    if (IsIn(kGroupedWithPoint, language)) return ".";
    return IsIn(kGroupedWithSpace, language) ? kUnbreakableSpace : ",";
}

// Languages that group with a point or a space write the fraction after a comma.
char DecimalSeparator(SystemLanguage language) { return *GroupSeparator(language) == ',' ? '.' : ','; }

SignPlace SignPlaceOf(SystemLanguage language) {
    if (IsIn(kSignAfter, language)) return SignPlace::After;
    return IsIn(kSignBeforeSpaced, language) ? SignPlace::BeforeSpaced : SignPlace::Before;
}

// Takes digits only, without a sign or fraction. It works from the right, so an insertion never
// shifts the places still to come: "1234567" gets a separator at 4, then at 1, giving "1,234,567".
std::string Grouped(std::string digits, SystemLanguage language) {
    const char* separator = GroupSeparator(language);
    for (std::size_t end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, separator);
    return digits;
}

}  // namespace

std::string FormatWhole(double number, SystemLanguage language) {
    const double whole = std::round(number);
    // The minus is kept out of the grouping, where "-100" would count as four digits and become
    // "-,100". A value such as -0.4 rounds to zero and gets no minus.
    const std::string digits = Grouped(fmt::format("{:.0f}", std::abs(whole)), language);
    return whole < 0 ? "-" + digits : digits;
}

std::string FormatDollars(double amount, SystemLanguage language) {
    // Rounding to whole cents before splitting lets the fraction carry: 1.999 becomes 200 cents
    // and so "2.00". Negative amounts count as zero.
    const long long cents = std::llround(std::max(amount, 0.0) * 100);
    // In German 1234.5 is 123450 cents, split into "1.234" and "50"; two places are kept, so 5
    // cents read "05".
    const std::string number = fmt::format("{}{}{:02}", Grouped(fmt::format("{}", cents / 100), language),
                                           DecimalSeparator(language), cents % 100);
    switch (SignPlaceOf(language)) {
        case SignPlace::Before: return "$" + number;
        case SignPlace::BeforeSpaced: return "$" + std::string(kUnbreakableSpace) + number;
        case SignPlace::After: return number + kUnbreakableSpace + "$";
    }
    // Each SignPlace returns above; this gives the remaining path a result.
    return number;
}

}  // namespace hm
