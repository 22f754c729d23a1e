/*
 * Formats numbers, times and colours, and reshapes JSON into readable text, dictionaries or form
 * fields. JsonToWWWForm builds on JsonToDict, so a text that is not an object passes through as an
 * empty dictionary.
 */
#include "frame/helpers/TextHelpers.h"

#include <cmath>

#include "frame/Utils.h"
#include "platform/data/Json.h"

namespace hm {

namespace ConvertFormat {

std::string ConvertNumberToCurrency(double n) { return Utils::GetCurrencyNumberString(n); }
// Minutes do not wrap into hours: 3600 gives "60:00".
std::string ConvertTimToMS(int sec) { return fmt::format("{:02}:{:02}", sec / 60, sec % 60); }
// For 3661 seconds the hour part is "01" and the remaining 61 seconds give "01:01".
std::string ConvertTimeToHMS(int sec) { return fmt::format("{:02}:{}", sec / 3600, ConvertTimToMS(sec % 3600)); }
std::int64_t ConvertToTimestamp(DateTime time) { return std::int64_t(time.UnixSeconds()); }

DateTime UnixTimeStampToDateTime(double seconds) {
    // The two clock readings are taken a moment apart; rounding to whole minutes removes that
    // difference from the zone's offset.
    const double zoneMinutes = std::round((DateTime::Now() - DateTime::UtcNow()) / 60);
    return DateTime::FromUnixSeconds(seconds).AddMinutes(zoneMinutes);
}

double GetRemainTime(std::string_view start, std::string_view end) {
    const auto until = DateTime::Parse(end);
    // The start only has to be readable and does not enter the result. An end already past gives a
    // negative number.
    return until && DateTime::Parse(start) ? *until - DateTime::UtcNow() : 0;
}

Color ConvertColor(int red, int green, int blue, int alpha) {
    constexpr float kFull = 255;
    return {float(red) / kFull, float(green) / kFull, float(blue) / kFull, float(alpha) / kFull};
}

}  // namespace ConvertFormat

std::string CommonUtil::JsonUtil::Beautify(std::string_view json) {
    constexpr int kIndent = 4;
    // The first parse tests the text; the second uses ordered_json to keep the members in their
    // written order.
    return Json::Parse(json) ? nlohmann::ordered_json::parse(json).dump(kIndent) : std::string(json);
}

std::map<std::string, nlohmann::json> Utils::JsonToDict(std::string_view json) {
    using Dictionary = std::map<std::string, nlohmann::json>;
    return Json::ReadRecord<Dictionary>(json).value_or(Dictionary());
}

FieldList Utils::JsonToWWWForm(std::string_view json) {
    FieldList form;
    for (const auto& [name, value] : JsonToDict(json)) {
        // Strings go in without their JSON quotes, and other values as JSON text, so a list
        // becomes "[1,2]".
        if (!value.is_null())
            form.emplace_back(name, value.is_string() ? value.get<std::string>() : Json::Write(value));
    }
    if (form.empty()) form.emplace_back("this post is null", "0");
    return form;
}

}  // namespace hm
