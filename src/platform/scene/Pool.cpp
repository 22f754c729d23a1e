/*
 * Lends out copies of templates and takes them back. Spawn reuses an idle copy or has a new one
 * built, records a loan and switches the copy on; Despawn ends the loan, switches the copy off and
 * queues it as idle. Loans and idle queues hold non-owning references, so a copy destroyed
 * elsewhere reads as empty and is passed over.
 */
#include "platform/scene/Pool.h"

#include <stdexcept>

#include "platform/scene/Log.h"
#include "platform/scene/PerLaunch.h"
#include "platform/scene/Templates.h"

namespace hm {
namespace {

PerLaunch<std::map<std::string, Ref<Pool>, std::less<>>> pools;

}  // namespace

void Pool::Awake() { (*pools)[name_] = this; }

GameObject* Pool::Spawn(std::string_view templateName, Vec3 position, GameObject* parent) {
    const auto found = stocks_.find(templateName);
    if (found == stocks_.end()) {
        if (!templateName.empty()) Log::Missing("template in pool " + name_, templateName);
        return nullptr;
    }
    Stock& stock = found->second;
    GameObject* object = TakeIdle(stock);
    if (!object) object = Make(found->first, stock);
    if (!object) return nullptr;

    if (parent) object->SetParent(parent, false);
    // Scale and angles are set again on each loan, since the last user of the copy may have
    // changed them.
    object->transform().SetLocalScale(stock.scale);
    object->transform().SetLocalEulerAngles(stock.angles);
    object->transform().SetPosition(position);
    // Recorded before the copy is switched on, so that Despawn and IsSpawned already recognise it
    // inside OnSpawned. The pointer to the stock stays valid because map entries do not move.
    loans_.push_back({object, &stock, ++loanCount_});
    object->SetActive(true);
    object->Broadcast(&Component::OnSpawned);
    return object;
}

// The copy that has waited longest goes first, which gives stale references to the others the most time to lapse.
GameObject* Pool::TakeIdle(Stock& stock) {
    GameObject* object = nullptr;
    // The pop also runs after the pass that finds a live copy, so that copy leaves the queue along
    // with the dead ones before it.
    for (; !object && !stock.idle.empty(); stock.idle.pop_front()) object = stock.idle.front().get();
    return object;
}

GameObject* Pool::Make(const std::string& templateName, Stock& stock) {
    const Builder* builder = Templates::Find(templateName);
    if (!builder) return nullptr;
    GameObject& object = GameObject::Build(templateName, &gameObject(), [builder](GameObject& root) {
        (*builder)(root);
        root.SetActive(false);
    });
    stock.scale = object.transform().LocalScale();
    stock.angles = object.transform().LocalEulerAngles();
    // A copy destroyed while on loan can no longer be returned, so its loan is dropped here.
    std::erase_if(loans_, [](const Loan& loan) { return !loan.object; });
    return &object;
}

void Pool::Despawn(GameObject& object, float delay) {
    const auto loan = std::ranges::find_if(loans_, [&object](const Loan& other) { return other.object == &object; });
    if (loan == loans_.end()) return;
    if (delay > 0) {
        StartRoutine(DespawnLater(loan->number, delay));
        return;
    }
    Stock& stock = *loan->stock;
    // The loan ends before the broadcast, so a Despawn of the same object from OnDespawned finds
    // nothing and returns.
    loans_.erase(loan);
    object.Broadcast(&Component::OnDespawned);
    object.AdvancePoolEpoch();
    object.SetActive(false);
    object.SetParent(&gameObject());
    stock.idle.emplace_back(object);
}

// It goes by the loan, so that a copy riding on another still comes back after that one has gone home first.
Routine Pool::DespawnLater(std::uint64_t loanNumber, float delay) {
    co_await Seconds(delay);
    // If a copy lent as number 7 is returned and lent again as 8, the wait for 7 finds nothing and
    // leaves the new loan alone.
    const auto loan = std::ranges::find(loans_, loanNumber, &Loan::number);
    if (loan != loans_.end() && loan->object) Despawn(*loan->object);
}

void Pool::DespawnAll() {
    // Spawned gives a separate list, so Despawn can erase loans during the loop.
    for (GameObject* object : Spawned()) Despawn(*object);
}

bool Pool::IsSpawned(const GameObject& object) const {
    return std::ranges::any_of(loans_, [&object](const Loan& loan) { return loan.object == &object; });
}

std::vector<GameObject*> Pool::Spawned() const {
    std::vector<GameObject*> objects;
    for (const Loan& loan : loans_) {
        if (loan.object) objects.push_back(loan.object.get());
    }
    return objects;
}

Pool* Pools::Find(std::string_view name) {
    const auto found = pools->find(name);
    return found == pools->end() ? nullptr : found->second.get();
}

Pool& Pools::Get(std::string_view name) {
    Pool* pool = Find(name);
    if (!pool) throw std::logic_error(fmt::format("There is no pool named {}", name));
    return *pool;
}

}  // namespace hm
