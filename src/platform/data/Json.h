#pragma once

// For source files only: it brings in the whole JSON library.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace hm::Json {

/// Nothing when the text is not JSON, or is nested deeper than any record of ours.
std::optional<nlohmann::json> Parse(std::string_view text);

/// Compact text. Bytes that are not UTF-8 are replaced instead of throwing.
template <class Tree>
std::string Write(const Tree& tree) {
    return tree.dump(-1, ' ', false, Tree::error_handler_t::replace);
}

/// The record that `from_json` makes of a JSON object; nothing for any other text, or when a field has the wrong type.
template <class Record>
std::optional<Record> ReadRecord(std::string_view text) {
    const auto tree = Parse(text);
    if (!tree || !tree->is_object()) return std::nullopt;
    try {
        return tree->get<Record>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// For `from_json`. A missing or null key leaves the field as it is; another type, or a number out of range, throws.
void ReadField(const nlohmann::json& object, const char* key, int& field);
void ReadField(const nlohmann::json& object, const char* key, std::string& field);

}  // namespace hm::Json
