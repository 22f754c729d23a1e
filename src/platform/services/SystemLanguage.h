#pragma once

#include <string_view>

namespace hm {

enum class SystemLanguage {
    Unknown,
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

/// Reads "fr", "pt-BR" or "zh_TW.UTF-8", and also the short forms "jp", "kr", "cn" and "tw".
SystemLanguage LanguageFromCode(std::string_view code);

}  // namespace hm
