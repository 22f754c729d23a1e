/*
 * Parses a shipped sheet into rows of a key and its translations, and finds the column that
 * belongs to a language. Load splits the text into lines and ReadRow splits a line into cells. The
 * cells are stored in the order of LanguageRow::Column, so a value from ColumnOf can index them
 * directly.
 */
#include "frame/text/LanguageSheet.h"

#include <algorithm>

#include "platform/data/Strings.h"
#include "platform/scene/Log.h"
#include "platform/storage/Resources.h"

namespace hm {
namespace {

using enum SystemLanguage;

// The order must be that of LanguageRow::Column, because ColumnOf casts a position here to a
// column: Japanese stands at index 2, which is Jp. Swapping two entries would show each language
// the other's text. An entry left out would still compile, with a zero value filling the end.
constexpr std::array<SystemLanguage, LanguageRow::kColumnCount> kColumnLanguages{English,
                                                                                 Korean,
                                                                                 Japanese,
                                                                                 French,
                                                                                 Italian,
                                                                                 German,
                                                                                 Spanish,
                                                                                 Russian,
                                                                                 Indonesian,
                                                                                 Portuguese,
                                                                                 Arabic,
                                                                                 ChineseSimplified,
                                                                                 ChineseTraditional,
                                                                                 Thai,
                                                                                 Finnish,
                                                                                 Dutch,
                                                                                 Turkish,
                                                                                 Vietnamese,
                                                                                 Ukrainian,
                                                                                 Polish};

LanguageRow ReadRow(std::string_view line) {
    const auto cells = Strings::Split(line, '\t');
    LanguageRow row{std::string(cells[0])};
    // Cell 0 is the key, so cell i belongs to column i - 1. Cells past the twentieth text are
    // dropped, and columns that a short line lacks stay empty.
    for (std::size_t i = 1; i < cells.size() && i <= row.cells.size(); ++i) {
        // The sheet holds a backslash and an n as two characters, since a real line break inside a
        // cell would end its row in Load.
        row.cells[i - 1] = Strings::ReplaceAll(cells[i], "\\n", "\n");
    }
    return row;
}

}  // namespace

LanguageRow::Column LanguageRow::ColumnOf(SystemLanguage language) {
    const auto found = std::ranges::find(kColumnLanguages, language);
    return found == kColumnLanguages.end() ? En : Column(found - kColumnLanguages.begin());
}

LanguageSheet LanguageSheet::Load(const std::string& name) {
    LanguageSheet sheet{.SheetName = name};
    const auto text = Resources::Read("tbl/" + name);
    if (!text) {
        Log::Missing("language sheet", name);
        // The sheet still carries its name, and a caller that loops over its rows simply does
        // nothing.
        return sheet;
    }
    const auto lines = Strings::Split(*text, '\n');
    // Starts at 1 to pass over the headings. Empty lines are skipped, including the one left after
    // a final line break.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!lines[i].empty()) sheet.dataArray.push_back(ReadRow(lines[i]));
    }
    return sheet;
}

}  // namespace hm
