#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

// A node of a scene: name, tag, layer, active flag, a transform, ordered children and
// components. Owned by its parent (or its scene when it is a root).
class GameObject : public Object {
public:
    // Mostly two entries: kept in the pool beside the components.
    using ComponentList = std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;

    GameObject(World& world, std::string name, bool rectTransform = false);
    ~GameObject() override;

    World& GetWorld() const { return *world_; }
    Scene* GetScene() const { return scene_; }
    Transform& GetTransform() const { return *transform_; }
    RectTransform* GetRectTransform() const;

    // Only objects carry a name: kept off components, which never had a use for one.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_ && inWorld_; }
    void SetActive(bool active);

    // --- Hierarchy ---
    GameObject* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    GameObject* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    // Null parent moves the object to the root of its scene.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // The world's Generation as of the last change of the tree at this object or under it
    // (objects and components made, destroyed, enabled, disabled, shown, hidden or moved), so
    // a view of one subtree (a canvas's layout) refreshes only when its own part changed.
    uint64_t TreeStamp() const { return treeStamp_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const GameObject* ancestor) const;
    // Child by relative path "A/B/C" (direct children first), inactive ones included.
    GameObject* Find(std::string_view path) const;
    // "Root/Child/Leaf" from the scene root.
    std::string Path() const;

    // --- Components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = Component::Make<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // Takes ownership and runs the hooks the object's state calls for.
    Component* Attach(std::unique_ptr<Component> component);
    const ComponentList& Components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy() && inWorld_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_) {
            if (!child->IsAlive() || (!includeInactive && !child->activeSelf_)) continue;
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (!includeInactive && !o->ActiveInHierarchy() && o->inWorld_) continue;
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    // Calls f on this object and every descendant, depth-first in sibling order.
    template <class F>
    void ForEachInTree(F&& f) {
        f(*this);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInTree(f);
    }

private:
    friend class World;
    friend class Scene;
    friend class Component;
    friend class SceneLoader;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!IsAlive() || (!includeInactive && !activeSelf_)) return;
        for (auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }
    void RefreshActiveInHierarchy();
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> DetachFromParent();

    World* world_;
    std::string name_;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    ComponentList components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool inWorld_ = false;  // false while a scene or template is still being built
    bool destroyQueued_ = false;
    uint64_t treeStamp_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return object_ ? object_->GetComponent<T>() : nullptr;
}

}  // namespace engine
