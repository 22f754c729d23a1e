#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/net/Http.h"
#include "platform/scene/DateTime.h"
#include "platform/scene/Geometry.h"

namespace hm {

namespace ConvertFormat {

/// "1,234,567"
std::string ConvertNumberToCurrency(double n);
/// "00:59"
std::string ConvertTimToMS(int sec);
/// "01:01:01"
std::string ConvertTimeToHMS(int sec);
/// Whole seconds since 1970, counting the reading's digits as universal time.
std::int64_t ConvertToTimestamp(DateTime time);
/// In local time.
DateTime UnixTimeStampToDateTime(double seconds);
/// The seconds from now to `end`, a universal time; 0 unless both texts are date-times.
double GetRemainTime(std::string_view start, std::string_view end);
/// From components of 0 to 255.
Color ConvertColor(int red, int green, int blue, int alpha = 255);

}  // namespace ConvertFormat

namespace CommonUtil {

/// "[1,2,3]"
template <class Array>
std::string ArrayToString(const Array& array) {
    std::string text = "[";
    const char* separator = "";
    for (const auto& element : array) text += fmt::format("{}{}", std::exchange(separator, ","), element);
    return text + "]";
}

namespace JsonUtil {
/// One element a line, indented by four blanks a level. A text that is not JSON comes back as it is.
std::string Beautify(std::string_view json);
}  // namespace JsonUtil

}  // namespace CommonUtil

namespace Utils {

/// The members of a JSON object; none for any other text.
std::map<std::string, nlohmann::json> JsonToDict(std::string_view json);
/// A field for each member that is not null. A form is never empty: it then gets one field that says so.
FieldList JsonToWWWForm(std::string_view json);

}  // namespace Utils
}  // namespace hm
