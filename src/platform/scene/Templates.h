#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

namespace hm {

/// Fills in a fresh object, which already has its name and parent. Components wake after it returns.
using Builder = std::function<void(GameObject& root)>;

/// Objects that are built by name.
namespace Templates {

void Register(std::string name, Builder builder);
bool Has(std::string_view name);
/// The builder of that name; null, and logged once, when there is none.
const Builder* Find(std::string_view name);
/// In alphabetical order.
std::vector<std::string> Names();

}  // namespace Templates

/// Builds the named template; null, and logged once, when there is none.
GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr);

/// The `T` on the root of a new copy of the template, or null.
template <class T>
T* Instantiate(std::string_view name, GameObject* parent = nullptr) {
    GameObject* object = Instantiate(name, parent);
    return object ? object->Get<T>() : nullptr;
}

/// Scenes are added by name beside those already there, each as one object at the top of the world.
namespace Scenes {

void Register(std::string name, Builder builder);
/// Null, and logged once, when there is no such scene.
GameObject* Load(std::string_view name);
/// Loads the scene in the next frame, and ends once its start steps have run.
Routine LoadAsync(const char* name);

}  // namespace Scenes
}  // namespace hm
