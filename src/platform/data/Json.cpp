/*
 * Parses JSON text into a tree of bounded depth and reads single fields out of it for the records'
 * `from_json`. Parse answers bad text with nothing, whereas ReadField throws, which ReadRecord
 * turns into nothing.
 */
#include "platform/data/Json.h"

#include <algorithm>
#include <limits>

namespace hm::Json {
namespace {

// Copying, comparing and writing a tree recurse, so its depth must be bounded.
constexpr int kDeepestNesting = 64;

// The root has depth 0, so 64 nested arrays or objects pass and a 65th fails. The check itself
// stops there too.
bool IsTooDeep(const nlohmann::json& tree, int depth) {
    if (!tree.is_structured()) return false;
    return depth >= kDeepestNesting ||
           std::any_of(tree.begin(), tree.end(), [depth](const auto& child) { return IsTooDeep(child, depth + 1); });
}

const nlohmann::json* Member(const nlohmann::json& object, const char* key) {
    const auto member = object.find(key);
    return member == object.end() || member->is_null() ? nullptr : &*member;
}

}  // namespace

std::optional<nlohmann::json> Parse(std::string_view text) {
    nlohmann::json tree = nlohmann::json::parse(text, nullptr, false);
    if (tree.is_discarded() || IsTooDeep(tree, 0)) return std::nullopt;
    return std::optional<nlohmann::json>(std::in_place, std::move(tree));
}

void ReadField(const nlohmann::json& object, const char* key, int& field) {
    const nlohmann::json* member = Member(object, key);
    if (!member) return;
    // A double holds every `int` exactly, and the range must be checked before the cast, which is
    // undefined outside it. A fraction is cut off: 3.9 reads as 3.
    const double number = member->get<double>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        throw std::out_of_range(key);
    }
    field = int(number);
}

void ReadField(const nlohmann::json& object, const char* key, std::string& field) {
    if (const nlohmann::json* member = Member(object, key)) member->get_to(field);
}

}  // namespace hm::Json
