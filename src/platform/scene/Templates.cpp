/*
 * Keeps two registries of builders by name, one for templates and one for scenes, and turns a name
 * into a built object. A lookup yields a pointer to the stored builder, which GameObject::Build
 * then receives with the name and parent; a scene gets a null parent.
 */
#include "platform/scene/Templates.h"

#include <map>

#include "platform/scene/Log.h"
#include "platform/scene/PerLaunch.h"

namespace hm {
namespace {

using Registry = std::map<std::string, Builder, std::less<>>;
PerLaunch<Registry> templates;
PerLaunch<Registry> scenes;

// The result points into the map. Other registrations leave it valid, since map entries do not
// move, but registering the same name again replaces the function behind it.
const Builder* FindIn(const Registry& registry, std::string_view kind, std::string_view name) {
    const auto found = registry.find(name);
    if (found != registry.end()) return &found->second;
    Log::Missing(kind, name);
    return nullptr;
}

}  // namespace

void Templates::Register(std::string name, Builder builder) { (*templates)[std::move(name)] = std::move(builder); }
bool Templates::Has(std::string_view name) { return templates->contains(name); }
const Builder* Templates::Find(std::string_view name) { return FindIn(*templates, "template", name); }

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    for (const auto& entry : *templates) names.push_back(entry.first);
    return names;
}

GameObject* Instantiate(std::string_view name, GameObject* parent) {
    const Builder* builder = Templates::Find(name);
    return builder ? &GameObject::Build(std::string(name), parent, *builder) : nullptr;
}

void Scenes::Register(std::string name, Builder builder) { (*scenes)[std::move(name)] = std::move(builder); }

GameObject* Scenes::Load(std::string_view name) {
    const Builder* builder = FindIn(*scenes, "scene", name);
    return builder ? &GameObject::Build(std::string(name), nullptr, *builder) : nullptr;
}

// The name is a bare pointer that is read only after the first wait, so its text must still exist
// in the next frame, as a string literal does.
Routine Scenes::LoadAsync(const char* name) {
    co_await NextFrame();
    Load(name);
    co_await NextFrame();
}

}  // namespace hm
