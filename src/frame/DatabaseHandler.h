#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/scene/Callback.h"

namespace hm {

struct User {
    std::string name;
    std::string surname;
    int age = 0;
};

/// The demo database. A callback runs only when its request succeeds; failures are silent.
namespace DatabaseHandler {

using PostUserCallback = Action;
using GetUserCallback = Callback<const User&>;
/// Users by id; nothing when the answer is not such an object.
using GetUsersCallback = Callback<const std::optional<std::map<std::string, User>>&>;

std::string databaseURL();
std::string projectId();

void PostUser(const User& user, const std::string& userId, const PostUserCallback& callback);
void GetUser(const std::string& userId, const GetUserCallback& callback);
void GetUsers(const GetUsersCallback& callback);

}  // namespace DatabaseHandler

namespace Main {

/// The sample exchange, sent once the first scene has loaded and before its start steps. Nothing uses the answers.
void OnAppStart();

}  // namespace Main
}  // namespace hm
