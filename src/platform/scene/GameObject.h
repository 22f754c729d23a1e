#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace hm {

class Component;

/// A node of the scene. It owns its components and its children; everything else holds a `Ref` to it.
class GameObject final : public Object {
public:
    using ChildList = std::vector<std::unique_ptr<GameObject>>;

    /// A new, active object at the top of the scene or under `parent`, whose layer it takes.
    static GameObject& Create(std::string name = "GameObject", GameObject* parent = nullptr);

    /// As `Create`, but its components wake only once `build(object)` has put the whole of it together.
    template <class Builder>
    static GameObject& Build(std::string name, GameObject* parent, Builder&& build) {
        GameObject& object = Create(std::move(name), parent);
        object.SetUnderConstruction(true);
        build(object);
        object.SetUnderConstruction(false);
        return object;
    }

    ~GameObject() override;

    std::string name;
    int layer = 0;  ///< Which cameras see it.

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    /// Ends this object and all below it: at once for references and look-ups, at the frame's end for memory.
    void Destroy();
    void DestroyChildren();

    /// Switching an object off stops the routines of everything in it.
    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }

    /// Advances whenever this object, or one that it is part of, goes back to its pool: what was started on an earlier
    /// life must stop.
    std::uint32_t PoolEpoch() const { return poolEpoch_; }

    /// Null at the top of the scene.
    GameObject* Parent() const { return holder_ && holder_->holder_ ? holder_ : nullptr; }
    /// Do not add, move or destroy children while walking this list.
    const ChildList& Children() const { return children_; }
    int ChildCount() const { return int(children_.size()); }
    GameObject& Child(int index) const { return *children_.at(std::size_t(index)); }
    GameObject& AddChild(std::string childName) { return Create(std::move(childName), this); }
    /// The descendant at a path of names such as "Panel/Title", or null.
    GameObject* Find(std::string_view path) const;
    /// The first descendant of that name at any depth, or null.
    GameObject* FindDescendant(std::string_view descendantName) const;
    /// Whether this is `other` or lies below it.
    bool IsWithin(const GameObject& other) const;

    /// Makes this the last child of `parent`. With `keepWorld` it stays as it is on screen; otherwise it keeps its
    /// local values.
    void SetParent(GameObject* parent, bool keepWorld = true);
    int SiblingIndex() const;
    /// An index beyond either end means that end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    /// Adds a component, which wakes at once when this object is active.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// Searches this object, then its descendants depth first.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        T* found = Get<T>();
        for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
            if (includeInactive || (*child)->activeSelf_) found = (*child)->GetInChildren<T>(includeInactive);
        }
        return found;
    }

    /// Calls `visit(T&)` for each `T` on this object and its descendants. It must not change the hierarchy.
    template <class T, class Visit>
    void ForEachInChildren(bool includeInactive, const Visit& visit) const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) visit(*found);
        }
        for (const auto& child : children_) {
            if (includeInactive || child->activeSelf_) child->ForEachInChildren<T>(includeInactive, visit);
        }
    }

    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        ForEachInChildren<T>(includeInactive, [&all](T& found) { all.push_back(&found); });
        return all;
    }

    /// Searches this object, then its ancestors.
    template <class T>
    T* GetInParent() const {
        T* found = Get<T>();
        return found || !holder_ ? found : holder_->GetInParent<T>();
    }

private:
    friend class Component;
    friend class Pool;
    friend class World;

    explicit GameObject(std::string objectName);

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> TakeFromHolder();
    void SetUnderConstruction(bool underConstruction);
    void RefreshActivity();
    void MarkActivity();
    void ExpireTree();
    void AdvancePoolEpoch();

    /// Calls a step on every component of this object and its descendants. The step may change the hierarchy.
    void Broadcast(void (Component::*step)());
    void Collect(std::vector<Component*>& components) const;

    Transform transform_{*this};
    GameObject* holder_ = nullptr;  // the parent, or the world's unseen root
    ChildList children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t poolEpoch_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool underConstruction_ = false;
    bool dying_ = false;
};

/// The unseen object above everything in the scene, for searches: `SceneRoot().GetInChildren<Camera>()`.
GameObject& SceneRoot();

}  // namespace hm
