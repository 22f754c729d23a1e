#include "platform/services/NumberFormat.h"

#include <gmock/gmock.h>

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

TEST(NumberFormat, APriceGroupsItsDigitsAsTheGameWritesCoins) {
    for (int language = 0; language <= int(Vietnamese); ++language) {
        const auto each = SystemLanguage(language);
        EXPECT_THAT(FormatDollars(1234567, each), testing::HasSubstr(FormatWhole(1234567, each))) << language;
    }
    EXPECT_EQ(FormatWhole(-1234.4, Turkish), "-1.234");
}

}  // namespace
}  // namespace hm
