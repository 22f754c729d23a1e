/*
 * Fills the option and version records from JSON and writes the version record back as text. Each
 * Read names its record type to Json::ReadRecord, and the from_json overload for that type lists
 * the keys and the fields they fill. ReadNumbers does the work for both.
 */
#include "frame/tables/TableRecords.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/data/Json.h"

namespace hm {
namespace {

// An object with none of the keys is some other record, such as a service's error report.
void ReadNumbers(const nlohmann::json& json, std::initializer_list<std::pair<const char*, int&>> fields) {
    bool anyKnown = false;
    for (const auto& [key, field] : fields) {
        // One known key is enough: {"map":7} passes as a version record, while {"status":500}
        // matches nothing and is refused below.
        anyKnown = anyKnown || json.contains(key);
        Json::ReadField(json, key, field);
    }
    // from_json has no return value, so throwing is its way to refuse a record.
    if (!anyKnown) throw std::invalid_argument("Not the expected record");
}

}  // namespace

void from_json(const nlohmann::json& json, PacketDataOption& record) {
    // Each pair holds a reference to a field, so the loop in ReadNumbers writes straight into the
    // record. A new field needs its pair here, or its key is ignored.
    ReadNumbers(json, {{"MAX_LEVEL", record.MAX_LEVEL},
                       {"AD_INT_COUNT_AMAZON", record.AD_INT_COUNT_AMAZON},
                       {"AD_INT_COUNT_ANDROID", record.AD_INT_COUNT_ANDROID},
                       {"AD_INT_COUNT_IOS", record.AD_INT_COUNT_IOS},
                       {"AD_INT_TIME_AMAZON", record.AD_INT_TIME_AMAZON},
                       {"AD_INT_TIME_ANDROID", record.AD_INT_TIME_ANDROID},
                       {"AD_INT_TIME_IOS", record.AD_INT_TIME_IOS},
                       {"CP_ENABLE", record.CP_ENABLE},
                       {"TUTORIAL_LV_1", record.TUTORIAL_LV_1},
                       {"TUTORIAL_LV_2", record.TUTORIAL_LV_2},
                       {"TUTORIAL_LV_3", record.TUTORIAL_LV_3},
                       {"TUTORIAL_LV_4", record.TUTORIAL_LV_4},
                       {"TUTORIAL_LV_5", record.TUTORIAL_LV_5},
                       {"TUTORIAL_LV_6", record.TUTORIAL_LV_6},
                       {"TUTORIAL_LV_7", record.TUTORIAL_LV_7},
                       {"TUTORIAL_LV_8", record.TUTORIAL_LV_8}});
}

void from_json(const nlohmann::json& json, PacketDataTableVersion& record) {
    ReadNumbers(json, {{"map", record.map}, {"option", record.option}});
}

std::optional<PacketDataOption> PacketDataOption::Read(std::string_view json) {
    return Json::ReadRecord<PacketDataOption>(json);
}

std::optional<PacketDataTableVersion> PacketDataTableVersion::Read(std::string_view json) {
    return Json::ReadRecord<PacketDataTableVersion>(json);
}

// Doubled braces are literal ones in fmt: map 3 and option 5 give {"map":3,"option":5}. The keys
// must match those in from_json, or a saved record could not be read back.
std::string PacketDataTableVersion::ToJson() const { return fmt::format(R"({{"map":{},"option":{}}})", map, option); }

}  // namespace hm
