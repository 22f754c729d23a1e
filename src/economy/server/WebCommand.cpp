/*
 * Does the part of a command that does not depend on the answer's type: writing the request,
 * unpacking and parsing the answer, and judging errors. Setting the response data unpacks it at
 * once, so `Complete()` must come afterwards.
 */
#include "economy/server/WebCommand.h"

#include <bit>

#include <nlohmann/json.hpp>

#include "platform/data/Codecs.h"
#include "platform/data/Json.h"

namespace hm {
namespace {

constexpr std::size_t kLargestAnswer = 8 << 20;

// Takes the first character off a UTF-8 text.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = std::clamp<std::size_t>(std::countl_one(lead), 1, text.size());
    // The count of leading one bits gives the length, and the clamp keeps a cut-off character
    // inside the text. For bytes C3 A9 the length is 2, the lead gives 3, and 3 << 6 | 0x29 is
    // 0xE9.
    char32_t code = length == 1 ? lead : lead & 0x7f >> length;
    for (std::size_t i = 1; i < length; ++i) code = code << 6 | (text[i] & 0x3f);
    text.remove_prefix(length);
    return code;
}

}  // namespace

void WebCommandBase::SetResponseStringData(std::string data) {
    ResponseStringData = std::move(data);
    UnPack(IsRetComressed);
}

void WebCommandBase::SetResponseByteData(std::string bytes) {
    ResponseByteData = std::move(bytes);
    UnPack(IsRetComressed);
}

std::string WebCommandBase::GetBytes(std::string_view str) {
    std::string bytes;
    const auto append = [&bytes](char32_t unit) { bytes += {char(unit & 0xff), char(unit >> 8)}; };
    while (!str.empty()) {
        const char32_t code = TakeCodePoint(str);
        // Codes above 0xffff need two units: 0x1F600 becomes 0xD83D and 0xDE00, written as bytes
        // 3D D8 00 DE.
        if (code > 0xffff) append(0xd800 + ((code - 0x10000) >> 10));
        append(code > 0xffff ? 0xdc00 + (code & 0x3ff) : code);
    }
    return bytes;
}

void WebCommandBase::WriteRequest(const ReqPacketBase& request) {
    // Only the address is kept, so the request must live as long as the command.
    reqBase = &request;
    nlohmann::json json;
    request.Write(json);
    RequestString = Json::Write(json);
}

bool WebCommandBase::ReadAnswer(bool compressed, ResPacketBase& packet) {
    // A failed decompression becomes an empty text, which the parse below turns into false.
    if (compressed) ResponseStringData = Gzip::Decompress(ResponseByteData, kLargestAnswer).value_or("");
    const auto json = Json::Parse(ResponseStringData);
    if (!json || !json->is_object()) return false;
    try {
        packet.Read(*json);
    } catch (const std::exception&) {
        return false;
    }
    packet.originalJson = ResponseStringData;
    return true;
}

bool WebCommandBase::IsSilentError(const ResPacketBase* packet) {
    // A null packet gives a null cast, so an unreadable answer is not silent and still reaches the
    // callback.
    const auto* fallible = dynamic_cast<const IPacketBaseError*>(packet);
    return fallible && fallible->IsError() && packet->crypt_fail <= 0;
}

}  // namespace hm
