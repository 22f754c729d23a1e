#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace hm {

/// A named store of reusable copies of templates. Idle copies wait, switched off, under the pool's own object.
class Pool final : public Component {
public:
    explicit Pool(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    /// Lets the pool hand out the template of that name. Adding it twice is harmless.
    void AddTemplate(std::string templateName) { stocks_.try_emplace(std::move(templateName)); }
    bool HasTemplate(std::string_view templateName) const { return stocks_.contains(templateName); }

    /// A switched-on copy at that world position, under `parent` or the pool, with its template's turn and scale.
    /// Null when the name is empty; null, and logged once, when the pool lacks the template.
    GameObject* Spawn(std::string_view templateName, Vec3 position = Vec3(0), GameObject* parent = nullptr);

    /// Switches the copy off and takes it back, now or after scaled seconds. Harmless for an object that is not out
    /// of this pool; a delayed return is void once the object has been returned.
    void Despawn(GameObject& object, float delay = 0);
    void DespawnAll();

    bool IsSpawned(const GameObject& object) const;
    /// The copies that are out, oldest first.
    std::vector<GameObject*> Spawned() const;

protected:
    void Awake() override;

private:
    struct Stock {
        std::deque<Ref<GameObject>> idle;
        Vec3 scale{1}, angles{0};
    };
    struct Loan {
        Ref<GameObject> object;
        Stock* stock;
        std::uint64_t number;
    };

    GameObject* TakeIdle(Stock& stock);
    GameObject* Make(const std::string& templateName, Stock& stock);
    Routine DespawnLater(std::uint64_t loanNumber, float delay);

    std::string name_;
    std::map<std::string, Stock, std::less<>> stocks_;
    std::vector<Loan> loans_;
    std::uint64_t loanCount_ = 0;
};

namespace Pools {

/// The live pool of that name that woke last, or null.
Pool* Find(std::string_view name);
/// Throws when there is no such pool.
Pool& Get(std::string_view name);

}  // namespace Pools
}  // namespace hm
