/*
 * Keeps the scene as a tree in which each holder owns its children, and carries changes of
 * activity, parent and life down it. A change is first written into the flags of the whole subtree
 * and then broadcast to its components, whose hooks may change the tree again. Destroyed objects
 * leave the tree at once but pass to the world, which frees them later.
 */
#include "platform/scene/GameObject.h"

#include <stdexcept>

#include "platform/scene/Component.h"
#include "platform/scene/Guarded.h"
#include "platform/scene/World.h"

namespace hm {

GameObject& SceneRoot() { return World::Current().Root(); }

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}
GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    GameObject& holder = parent ? *parent : SceneRoot();
    GameObject& object = *holder.children_.emplace_back(new GameObject(std::move(name)));
    object.holder_ = &holder;
    object.layer = holder.layer;
    // The new object has no components yet, so its activity can be copied without telling anyone.
    object.activeInHierarchy_ = holder.activeInHierarchy_;
    return object;
}

void GameObject::Destroy() {
    // `dying_` stops a hook called below from starting the same destruction again. It also makes
    // the tree inactive, so `OnDisable` comes before `OnDestroy`.
    if (!IsAlive() || std::exchange(dying_, true)) return;
    RefreshActivity();
    Broadcast(&Component::NotifyDestroyed);
    if (!IsAlive()) return;  // one of those steps destroyed an ancestor
    // Expiry waits until the hooks have run, so that they still find the object alive.
    ExpireTree();
    World::Current().Bury(TakeFromHolder());
}

void GameObject::DestroyChildren() {
    std::vector<GameObject*> doomed;
    // Destroying a child takes it out of `children_`, so the walk goes over a copy. If one child's
    // hooks destroy a sibling, the later call finds it no longer alive and returns.
    for (const auto& child : children_) doomed.push_back(child.get());
    for (GameObject* child : doomed) child->Destroy();
}

void GameObject::ExpireTree() {
    Expire();
    for (const auto& component : components_) component->Expire();
    for (const auto& child : children_) child->ExpireTree();
}

void GameObject::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivity();
}

void GameObject::SetUnderConstruction(bool underConstruction) {
    underConstruction_ = underConstruction;
    RefreshActivity();
}

// The whole tree changes state before any component hears of it, so that each finds its neighbours as they will be.
void GameObject::RefreshActivity() {
    const bool before = activeInHierarchy_;
    MarkActivity();
    if (activeInHierarchy_ != before) Broadcast(&Component::FollowActivity);
}

void GameObject::MarkActivity() {
    const bool active = activeSelf_ && !underConstruction_ && !dying_ && holder_ && holder_->activeInHierarchy_;
    // The objects below depend on this one through this flag alone, so if it stays the same the
    // walk can stop here.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    if (!active) {
        for (const auto& component : components_) component->StopAllRoutines();
    }
    for (const auto& child : children_) child->MarkActivity();
}

void GameObject::AdvancePoolEpoch() {
    ++poolEpoch_;
    for (const auto& child : children_) child->AdvancePoolEpoch();
}

void GameObject::Broadcast(void (Component::*step)()) {
    // Nested broadcasts stack their lists on one buffer, so that switching an object allocates nothing.
    std::vector<Component*>& pending = World::Current().broadcastStack;
    // This call's list starts at `first`. A nested broadcast adds beyond `end` and cuts back to
    // there, but may move the buffer, so elements are reached by index and not by iterator.
    const std::size_t first = pending.size();
    Collect(pending);
    for (std::size_t i = first, end = pending.size(); i < end; ++i) {
        Component& component = *pending[i];
        // An earlier step may have destroyed this component. Its memory lasts until the
        // destruction phase, so it can still be asked.
        if (component.IsAlive()) component.Call(step);
    }
    pending.resize(first);
}

void GameObject::Collect(std::vector<Component*>& components) const {
    for (const auto& component : components_) components.push_back(component.get());
    for (const auto& child : children_) child->Collect(components);
}

GameObject* GameObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        // For "Panel/Title" this compares "Panel" and passes on "Title". The first child of that
        // name decides: a second "Panel" is not tried, even if the first holds no "Title".
        if (child->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children_) {
        if (child->name == descendantName) return child.get();
        // All that lies below a child is searched before its next sibling.
        if (GameObject* found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

bool GameObject::IsWithin(const GameObject& other) const {
    return this == &other || (holder_ && holder_->IsWithin(other));
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    GameObject& holder = parent ? *parent : SceneRoot();
    if (!IsAlive() || &holder == holder_) return;
    // An object placed under itself or its own descendant would form a ring that owns itself, cut
    // off from the scene.
    if (!holder.IsAlive() || holder.IsWithin(*this)) throw std::logic_error(name + " cannot go under " + holder.name);

    // World values depend on the holder, so they are read before it changes.
    const Vec3 position = transform_.Position(), angles = transform_.EulerAngles(), scale = transform_.WorldScale();
    holder.children_.push_back(TakeFromHolder());
    holder_ = &holder;
    transform_.Invalidate();
    if (keepWorld) {
        const Vec3 outer = holder.transform_.WorldScale();
        // A world scale of 2 under a holder of scale 4 becomes a local 0.5. A holder flat in x or
        // y cannot be divided by, so the local scale then stays; a zero z counts as 1.
        if (outer.x != 0 && outer.y != 0)
            transform_.SetLocalScale(scale / Vec3(outer.x, outer.y, outer.z ? outer.z : 1));
        transform_.SetEulerAngles(angles);
        transform_.SetPosition(position);
    }
    RefreshActivity();
    Broadcast(&Component::OnParentChanged);
}

// Needs a holder. The activity flags stay as they were, so a move between two active holders
// switches nothing off and on.
std::unique_ptr<GameObject> GameObject::TakeFromHolder() {
    const auto place = holder_->children_.begin() + SiblingIndex();
    auto self = std::move(*place);
    holder_->children_.erase(place);
    holder_ = nullptr;
    return self;
}

int GameObject::SiblingIndex() const {
    if (!holder_) return 0;
    const ChildList& siblings = holder_->children_;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!holder_) return;
    GameObject& holder = *holder_;
    auto self = TakeFromHolder();
    // The object is already out of the list, so with three siblings the largest index is 2, which
    // means the end.
    holder.children_.insert(holder.children_.begin() + std::clamp(index, 0, holder.ChildCount()), std::move(self));
    holder_ = &holder;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // The hooks may use the object and the serial number, so both are set first. In an object
    // under construction `FollowActivity` finds it inactive, and `Awake` waits until the building
    // is done.
    added.object_ = this;
    added.serial_ = World::Current().NextSerial();
    added.Call(&Component::OnAttached);
    added.FollowActivity();
}

}  // namespace hm
