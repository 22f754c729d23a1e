#include "platform/services/NumberFormat.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace hm {
namespace {

using enum SystemLanguage;

TEST(NumberFormat, APriceIsWrittenAsItsLanguageWritesMoney) {
    const std::tuple<SystemLanguage, const char*, const char*> kPrices[] = {
        {English, "$4.99", "$1,234.50"},
        {Japanese, "$4.99", "$1,234.50"},
        {Arabic, "4.99\u00a0$", "1,234.50\u00a0$"},
        {German, "4,99\u00a0$", "1.234,50\u00a0$"},
        {French, "4,99\u00a0$", "1\u00a0234,50\u00a0$"},
        {Russian, "4,99\u00a0$", "1\u00a0234,50\u00a0$"},
        {Portuguese, "$\u00a04,99", "$\u00a01.234,50"},
        {Indonesian, "$4,99", "$1.234,50"},
    };
    for (const auto& [language, small, large] : kPrices) {
        EXPECT_EQ(FormatDollars(4.99f, language), small) << int(language);
        EXPECT_EQ(FormatDollars(1234.5, language), large) << int(language);
    }
    EXPECT_EQ(FormatDollars(19.999, English), "$20.00");
}

// Every language, by the way it writes numbers: its coins and its prices, written out in full.
TEST(NumberFormat, CoinsAndPricesAreWrittenOutAsEachLanguageWritesThem) {
    const std::tuple<SystemLanguage, const char*, const char*> kWritings[] = {
        // grouped with a comma, the sign before
        {English, "10,000", "$1,234.50"},
        {Korean, "10,000", "$1,234.50"},
        {Japanese, "10,000", "$1,234.50"},
        {Chinese, "10,000", "$1,234.50"},
        {ChineseSimplified, "10,000", "$1,234.50"},
        {ChineseTraditional, "10,000", "$1,234.50"},
        {Thai, "10,000", "$1,234.50"},
        // grouped with a comma, the sign after
        {Arabic, "10,000", "1,234.50\u00a0$"},
        // grouped with a point, the sign before
        {Indonesian, "10.000", "$1.234,50"},
        {Turkish, "10.000", "$1.234,50"},
        // grouped with a point, the sign before and spaced
        {Dutch, "10.000", "$\u00a01.234,50"},
        {Portuguese, "10.000", "$\u00a01.234,50"},
        // grouped with a point, the sign after
        {German, "10.000", "1.234,50\u00a0$"},
        {Italian, "10.000", "1.234,50\u00a0$"},
        {Spanish, "10.000", "1.234,50\u00a0$"},
        {Vietnamese, "10.000", "1.234,50\u00a0$"},
        // grouped with a space, the sign after
        {Finnish, "10\u00a0000", "1\u00a0234,50\u00a0$"},
        {French, "10\u00a0000", "1\u00a0234,50\u00a0$"},
        {Polish, "10\u00a0000", "1\u00a0234,50\u00a0$"},
        {Russian, "10\u00a0000", "1\u00a0234,50\u00a0$"},
        {Ukrainian, "10\u00a0000", "1\u00a0234,50\u00a0$"},
    };
    static_assert(std::extent_v<decltype(kWritings)> == std::size_t(Vietnamese), "a row for every language");
    for (const auto& [language, coins, price] : kWritings) {
        EXPECT_EQ(FormatWhole(10000, language), coins) << int(language);
        EXPECT_EQ(FormatDollars(1234.5, language), price) << int(language);
    }
    EXPECT_EQ(FormatWhole(-1234.4, Turkish), "-1.234");
    EXPECT_EQ(FormatWhole(999, German), "999");
    EXPECT_EQ(FormatDollars(1234567, English), "$1,234,567.00");
}

}  // namespace
}  // namespace hm
