#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/net/Http.h"

/// A realtime database without a server: GET and PUT of "embedded://NAME/a/b.json" read and write a JSON tree.
/// Only what was written is kept, in the data folder, on top of the documents that the database starts from.
namespace hm::EmbeddedDatabase {

inline constexpr std::string_view kScheme = "embedded://";

/// Gives a top-level document as it is before any write; null when there is none.
using Seed = std::function<nlohmann::json(const std::string& document)>;

/// For this launch. A database without a seed starts empty.
void SetSeed(const std::string& database, Seed seed);

/// How many writes have changed the top-level document.
int Revision(const std::string& database, const std::string& document);

HttpResponse Answer(const HttpRequest& request);

}  // namespace hm::EmbeddedDatabase
