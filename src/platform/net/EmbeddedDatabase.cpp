/*
 * Answers GET and PUT requests from local data instead of a server. A database is a seed, supplied
 * by code, plus a journal file of the values written over it. `Answer` splits the address into
 * database and path; a read rebuilds the document from seed and journal, and a write changes the
 * journal and stores it. The journal is loaded afresh for each valid request, so the file carries
 * the state between calls.
 */
#include "platform/net/EmbeddedDatabase.h"

#include <charconv>
#include <map>

#include "platform/data/Json.h"
#include "platform/scene/Log.h"
#include "platform/scene/PerLaunch.h"
#include "platform/storage/DataFiles.h"

namespace hm::EmbeddedDatabase {
namespace {

using nlohmann::json;
using Path = std::vector<std::string>;

constexpr std::string_view kSuffix = ".json";
constexpr std::size_t kLongestArray = 100'000;
constexpr int kOk = 200, kBadRequest = 400, kInsufficientStorage = 507;

PerLaunch<std::map<std::string, Seed>> seeds;

// What has been written to one database. No path lies below a later one, so their sorted order replays them rightly.
struct Journal {
    std::map<Path, json> writes;
    std::map<std::string, int> revisions;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Journal, writes, revisions)

std::string FileOf(const std::string& database) { return "database-" + database + ".json"; }

Journal LoadJournal(const std::string& database) {
    const auto text = DataFiles::Read(FileOf(database));
    if (!text) return {};
    if (auto journal = Json::ReadRecord<Journal>(*text)) return *std::move(journal);
    Log::Error("The database file {} is damaged; kept it aside", FileOf(database));
    // The damaged file goes only when its copy has been written, so its content is not lost if
    // that fails.
    if (DataFiles::Write(FileOf(database) + ".damaged", *text)) DataFiles::Remove(FileOf(database));
    return {};
}

// The database's name and at least a document's; empty for any other address.
Path Segments(std::string_view url) {
    // Cuts the scheme by length without comparing it, so the address must begin with it.
    url = url.substr(0, url.find('?')).substr(kScheme.size());
    if (!url.ends_with(kSuffix)) return {};
    url.remove_suffix(kSuffix.size());
    Path segments;
    while (!url.empty()) {
        const std::string_view segment = url.substr(0, url.find('/'));
        // Empty segments are skipped: `db//users/7.json` after the scheme gives db, users and 7.
        if (!segment.empty()) segments.emplace_back(segment);
        url.remove_prefix(std::min(segment.size() + 1, url.size()));
    }
    return segments.size() >= 2 ? segments : Path();
}

// The place for a child, made when it is not there. An array becomes an object for a key that is no index.
json& ChildOf(json& parent, const std::string& key) {
    if (parent.is_array()) {
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
        // An index past the end fills the gap with nulls: key 5 turns two elements into six. The
        // limit bounds that growth; a larger index makes the array an object instead.
        if (error == std::errc() && end == key.data() + key.size() && index < kLongestArray) return parent[index];
        json members = json::object();
        for (const auto& [position, element] : parent.items()) members[position] = element;
        parent = std::move(members);
    }
    if (!parent.is_object()) parent = json::object();
    return parent[key];
}

json& NodeAt(json& root, const Path& path) {
    json* node = &root;
    for (const std::string& key : path) node = &ChildOf(*node, key);
    return *node;
}

json Read(const std::string& database, const Journal& journal, const Path& path) {
    // A scratch copy, so the nulls that `NodeAt` creates on the way to a missing place are not
    // stored; such a read gives null.
    json root;
    if (const auto seed = seeds->find(database); seed != seeds->end()) root[path[0]] = seed->second(path[0]);
    for (const auto& [written, value] : journal.writes) {
        if (!written.empty() && written[0] == path[0]) NodeAt(root, written) = value;
    }
    return std::move(NodeAt(root, path));
}

bool Write(const std::string& database, Journal journal, const Path& path, const json& value) {
    // Writing what is already there changes neither the revision nor the file.
    if (Read(database, journal, path) == value) return true;
    // Drops the writes at this path or below it: a write to a/b removes a/b and a/b/c but keeps a
    // and a/c. Otherwise the replay would lay the old a/b/c over the new value.
    std::erase_if(journal.writes,
                  [&](const auto& write) { return std::ranges::mismatch(path, write.first).in1 == path.end(); });
    journal.writes[path] = value;
    ++journal.revisions[path[0]];
    return DataFiles::Write(FileOf(database), Json::Write(json(journal)));
}

HttpResponse Refusal(int status, const char* reason) {
    return {.status = status, .body = json{{"error", reason}}.dump()};
}

}  // namespace

void SetSeed(const std::string& database, Seed seed) { (*seeds)[database] = std::move(seed); }

int Revision(const std::string& database, const std::string& document) {
    // A document without a recorded write has revision 0.
    return LoadJournal(database).revisions[document];
}

HttpResponse Answer(const HttpRequest& request) {
    const Path segments = Segments(request.url);
    if (segments.empty()) return Refusal(kBadRequest, "Invalid path");
    const std::string& database = segments.front();
    const Path path(segments.begin() + 1, segments.end());

    if (request.method == "GET")
        return {.status = kOk, .body = Json::Write(Read(database, LoadJournal(database), path))};
    const auto value = Json::Parse(request.body);
    if (request.method != "PUT" || !value) return Refusal(kBadRequest, "Invalid request");
    if (!Write(database, LoadJournal(database), path, *value)) return Refusal(kInsufficientStorage, "Not stored");
    return {.status = kOk, .body = request.body};
}

}  // namespace hm::EmbeddedDatabase
