/*
 * Stores and fetches user records as JSON over HTTP, below a base address taken from the settings.
 * The request functions capture a copy of the callback in the response handler, so the caller's
 * own need not outlive the call. In OnAppStart the reads sit inside the callback of the first
 * write, so they are sent only once that write has succeeded.
 */
#include "frame/DatabaseHandler.h"

#include "platform/data/Json.h"
#include "platform/net/Http.h"
#include "platform/storage/Settings.h"

namespace hm {

// The JSON library finds this function through the type User, so it has to stay in User's
// namespace.
void from_json(const nlohmann::json& json, User& user) {
    Json::ReadField(json, "name", user.name);
    Json::ReadField(json, "surname", user.surname);
    Json::ReadField(json, "age", user.age);
}

namespace DatabaseHandler {
namespace {

std::string AddressOf(const std::string& userId) {
    // The id is encoded because it becomes part of the path.
    return databaseURL() + "users/" + Http::PercentEncode(userId) + ".json";
}

}  // namespace

std::string databaseURL() { return Settings::Get("databaseURL"); }
std::string projectId() { return Settings::Get("projectId"); }

void PostUser(const User& user, const std::string& userId, const PostUserCallback& callback) {
    // The ordered type keeps the fields in this order; the plain one would sort them by name.
    const nlohmann::ordered_json record{{"name", user.name}, {"surname", user.surname}, {"age", user.age}};
    Http::PutJson(AddressOf(userId), Json::Write(record), [callback](const HttpResponse& response) {
        if (response.Ok()) callback();
    });
}

void GetUser(const std::string& userId, const GetUserCallback& callback) {
    Http::Get(AddressOf(userId), [callback](const HttpResponse& response) {
        if (const auto user = Json::ReadRecord<User>(response.body); user && response.Ok()) callback(*user);
    });
}

void GetUsers(const GetUsersCallback& callback) {
    Http::Get(databaseURL() + "users.json", [callback](const HttpResponse& response) {
        // Unlike GetUser, this runs the callback even if the body cannot be read as users, so the
        // callback must check the optional.
        if (response.Ok()) callback(Json::ReadRecord<std::map<std::string, User>>(response.body));
    });
}

}  // namespace DatabaseHandler

void Main::OnAppStart() {
    DatabaseHandler::PostUser({"Maren", "Oakhollow", 36}, "11", [] {
        DatabaseHandler::GetUser("11", {});
        DatabaseHandler::GetUsers({});
    });
    DatabaseHandler::PostUser({"Tobiah", "Reedmere", 61}, "12", {});
}

}  // namespace hm
