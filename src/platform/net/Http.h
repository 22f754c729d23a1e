#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Callback.h"

namespace hm {

using FieldList = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    FieldList headers;
    std::string body;
    double connectSeconds = 20;
    double timeoutSeconds = 60;
    std::size_t sizeLimit = 16 << 20;  ///< A longer answer is aborted.
    std::string username;
    std::string password;
};

enum class HttpOutcome { Finished, Failed, Aborted, ConnectionTimedOut, TimedOut };

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Finished;  ///< `Finished` whatever the status, once the server has answered.
    int status = 0;
    std::string body;
    std::string error;

    bool Ok() const { return outcome == HttpOutcome::Finished && status >= 200 && status < 300; }
};

using HttpCallback = Callback<const HttpResponse&>;

/// Requests that never block a frame. The callback runs once, in a later frame, unless its owner is gone by then.
/// "embedded://" addresses reach the `EmbeddedDatabase`. An address without a scheme, as an empty setting gives,
/// fails without any request being made.
namespace Http {

void Send(HttpRequest request, HttpCallback done = {});
void Get(std::string url, HttpCallback done);
void PutJson(std::string url, std::string json, HttpCallback done = {});

/// Stores the bytes at an "ftp://" address, in binary mode.
void FtpUpload(std::string url, std::string username, std::string password, std::string bytes, HttpCallback done);

/// Makes any text safe as one segment or query value of an address.
std::string PercentEncode(std::string_view text);
/// The body of an "application/x-www-form-urlencoded" request.
std::string FormEncode(const FieldList& fields);

}  // namespace Http
}  // namespace hm
