/*
 * Fills a table of texts by index from XML, choosing one language per load. Load fetches the
 * resource's text and hands it to LoadXML; LookupData then searches what the loads have gathered.
 */
#include "frame/helpers/StringDataTable.h"

#include <stdexcept>

#include "frame/Utils.h"
#include "frame/helpers/XMLNode.h"
#include "platform/scene/EnumNames.h"

namespace hm {

bool StringDataTable::Load(std::string_view fileName, LanguageCode lang) {
    return LoadXML(Utils::GetResourcesStringFile(fileName), lang);
}

bool StringDataTable::LoadXML(std::string_view text, LanguageCode lang) {
    if (text.empty()) return false;
    const XMLNode document = XMLParser::Parse(text);
    const XMLNodeList* rows = document.GetNodeList("table>0>StrIndex");
    if (!rows) return true;

    // Rows go into a copy that replaces the table at the end, so an exception halfway leaves the
    // old entries untouched.
    auto table = m_Table;
    for (const XMLNode& row : *rows) {
        const auto index = row.GetValue("Index>0>_text");
        // The copy holds earlier loads too, so an index may not recur across files either.
        if (!index || table.contains(*index))
            throw std::runtime_error("Missing or repeated index " + index.value_or(""));
        // A row without the chosen language gets an empty text.
        table[*index] = {*index, row.GetValue(std::string(EnumName(lang)) + ">0>_text").value_or("")};
    }
    m_Table = std::move(table);
    return true;
}

bool StringDataTable::LookupData(const std::string& index, StringData& data) const {
    const auto entry = m_Table.find(index);
    if (entry != m_Table.end()) data = entry->second;
    return entry != m_Table.end();
}

}  // namespace hm
