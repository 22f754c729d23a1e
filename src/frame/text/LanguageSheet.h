#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/SystemLanguage.h"

namespace hm {

/// A key with its text in every language.
struct LanguageRow {
    /// The columns after the key, in the sheets' order.
    enum Column { En, Kr, Jp, Fr, It, De, Es, Ru, Id, Pt, Ar, Cn, Tw, Th, Fi, Nl, Tr, Vi, Uk, Pl, kColumnCount };

    /// English for a language that has no column.
    static Column ColumnOf(SystemLanguage language);

    std::string key;
    std::array<std::string, kColumnCount> cells;
};

/// A shipped table of texts: tab-separated cells under one line of headings, with "\n" for a line break.
struct LanguageSheet {
    /// Without rows, and logged, when the resource "tbl/NAME" is missing.
    static LanguageSheet Load(const std::string& name);

    std::string SheetName;
    std::string WorksheetName;
    std::vector<LanguageRow> dataArray;
};

// Every sheet has the same shape: the one that our games share, this game's, and its sister's.
using LangKovalCommon = LanguageSheet;
using LangKovalCommonData = LanguageRow;
using LangKovalHarrowmere = LanguageSheet;
using LangKovalHarrowmereData = LanguageRow;
using LangKovalPebbleton = LanguageSheet;
using LangKovalPebbletonData = LanguageRow;

}  // namespace hm
