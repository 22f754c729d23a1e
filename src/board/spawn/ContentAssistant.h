#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace hm {

// Makes fresh copies of the templates of cells, blocks and board furniture. They are destroyed, never pooled.
// The game scene carries one.
class ContentAssistant : public Component {
public:
    struct ContentAssistantItem {
        std::string item;  // The name of a registered template.
        std::string category;
    };

    static inline Ref<ContentAssistant> main;

    // Throws std::out_of_range for a name without a template.
    GameObject& GetItem(std::string_view name);
    GameObject& GetItem(std::string_view name, Vec3 position);
    GameObject& GetItem(std::string_view name, Vec3 position, float degrees);

    template <class T>
    T* GetItem(std::string_view name) {
        return GetItem(name).Get<T>();
    }
    template <class T>
    T* GetItem(std::string_view name, Vec3 position) {
        return GetItem(name, position).Get<T>();
    }

    // Throws std::invalid_argument when `cItems` names a template twice.
    void Awake() override;

    // The templates on offer. While the list is empty, every registered template is.
    std::vector<ContentAssistantItem> cItems;
    std::set<std::string, std::less<>> content;
    Ref<GameObject> zObj;  // The last object made at a position.
};

}  // namespace hm
