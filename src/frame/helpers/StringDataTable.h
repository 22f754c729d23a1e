#pragma once

#include <map>
#include <string>
#include <string_view>

namespace hm {

/// The members' names are the names of the language elements.
enum class LanguageCode { en, kr, jp, ch, de, fr, ru };

struct StringData {
    std::string m_strIndex;
    std::string m_strData;
};

/// Texts by index, from XML of the form <table><StrIndex><Index>…</Index><en>…</en></StrIndex>…</table>.
class StringDataTable {
public:
    std::map<std::string, StringData> m_Table;

    /// From the shipped resource of that name.
    bool Load(std::string_view fileName, LanguageCode lang);
    /// False for an empty text. Damaged XML, or an index that is missing or repeated, throws and adds nothing.
    bool LoadXML(std::string_view text, LanguageCode lang);
    bool LookupData(const std::string& index, StringData& data) const;
};

}  // namespace hm
