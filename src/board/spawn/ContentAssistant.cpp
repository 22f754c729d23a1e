/*
 * Copies templates by name, limited to the names listed in cItems. Awake must run before the first
 * GetItem, because an empty set lets every name through. The placing overloads build on the plain
 * one and also record the object in zObj.
 */
#include "board/spawn/ContentAssistant.h"

#include <stdexcept>

#include "platform/scene/Templates.h"

namespace hm {

void ContentAssistant::Awake() {
    main = this;
    for (const ContentAssistantItem& entry : cItems) {
        if (!content.insert(entry.item).second) throw std::invalid_argument("Two templates are named " + entry.item);
    }
}

GameObject& ContentAssistant::GetItem(std::string_view name) {
    // A name missing from a filled list and a failed copy both end as null, so both throw below
    // and callers get a valid reference.
    GameObject* object = content.empty() || content.contains(name) ? Instantiate(name, &gameObject()) : nullptr;
    if (!object) throw std::out_of_range("There is no template named " + std::string(name));
    return *object;
}

GameObject& ContentAssistant::GetItem(std::string_view name, Vec3 position) {
    zObj = GetItem(name);
    zObj->transform().SetPosition(position);
    return *zObj;
}

GameObject& ContentAssistant::GetItem(std::string_view name, Vec3 position, float degrees) {
    GameObject& object = GetItem(name, position);
    object.transform().SetAngle(degrees);
    return object;
}

}  // namespace hm
