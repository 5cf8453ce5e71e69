/*
 * Keeps a tree of objects in which the owning pointer sits in one list, the parent's children_ or
 * the scene's roots_, while parent_ and scene_ only point back. Moving an object therefore takes
 * the pointer out, relinks it, and then updates the scene, transform and active state in that
 * order. Active state is cached per object and pushed down from parent to child. The world is told
 * of registrations, tree changes and activation along the way.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name, bool rectTransform) : world_(&world), name_(std::move(name)) {
    components_.reserve(2);  // the transform and, mostly, one more
    std::unique_ptr<Transform> t = rectTransform ? std::unique_ptr<Transform>(Component::Make<RectTransform>()) : Component::Make<Transform>();
    // Borrowed pointer, taken before the move below; components_ owns the transform.
    transform_ = t.get();
    // inWorld_ is still false here, so this registers the transform without running
    // OnComponentAttached.
    Attach(std::move(t));
    world.Register(*this);
}

GameObject::~GameObject() {
    // Children go first, while this object's components still exist; then every component is
    // unregistered before the first is destroyed.
    children_.clear();
    for (auto& c : components_) world_->Unregister(*c);
    components_.clear();
    world_->Unregister(*this);
}

RectTransform* GameObject::GetRectTransform() const {
    return transform_->IsRect() ? static_cast<RectTransform*>(transform_) : nullptr;  // no cast: drawing asks per object
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning("Layer " + std::to_string(layer) + " of '" + name_ + "' is outside 0..31; kept " + std::to_string(layer_));
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || !IsAlive()) return;
    activeSelf_ = active;
    world_->Touch(*this);
    RefreshActiveInHierarchy();
}

// Combines the own flag with the parent's cached result, so the parent must be refreshed first. An
// unchanged result ends the descent, since the children depend on nothing else above them.
void GameObject::RefreshActiveInHierarchy() {
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (inWorld_ && IsAlive()) world_->OnActiveChanged(*this, now);
    // By index: hooks may add children.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInHierarchy();
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

// Hands over ownership but leaves parent_ and scene_ as they were: the caller must relink the
// object, as dropping the result destroys it. Null when the list does not hold it.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : world_->CreateScene("Untitled").roots_);
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    return self;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    // Starts at the parent, so an object is not its own child; SetParent tests that case
    // separately.
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent == this || (parent && parent->IsChildOf(this))) {
        Log::Error("Cannot parent '" + Path() + "' under its own descendant '" + parent->Path() + "'");
        return;
    }
    // World values are read while the old parent is still linked, to be restored after the move.
    Vec3 pos = transform_->Position();
    float rot = transform_->Rotation();
    Vec3 scale = transform_->LossyScale();

    world_->Touch(*this);  // the old parent's subtree loses it
    std::unique_ptr<GameObject> self = DetachFromParent();
    if (!self) return;
    Scene* newScene = parent ? parent->scene_ : scene_;
    parent_ = parent;
    if (parent) parent->children_.push_back(std::move(self));
    else if (newScene) newScene->roots_.push_back(std::move(self));
    // Each object holds its own scene pointer, so the whole subtree has to follow.
    if (newScene != scene_) SetSceneRecursive(newScene);
    transform_->Invalidate();
    world_->Touch(*this);

    if (worldPositionStays) {
        transform_->SetPosition(pos);
        transform_->SetRotation(rot);
        Vec3 ps = parent ? parent->transform_->LossyScale() : Vec3{1, 1, 1};
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        // Per axis, a world scale of 2 under a parent scale of 4 becomes a local 0.5. A zero
        // parent scale keeps the world value instead of dividing.
        transform_->SetLocalScale({safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)});
    }
    RefreshActiveInHierarchy();
}

int GameObject::SiblingIndex() const {
    // Without parent or scene this searches the object's own children, which cannot contain it,
    // and so yields 0.
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return;
    int from = SiblingIndex();
    // Lets SetAsLastSibling pass a huge index and land on the last slot.
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    std::unique_ptr<GameObject> self = std::move((*list)[from]);
    list->erase(list->begin() + from);
    // The index counts in the list after removal: moving A to 2 in A B C D gives B C A D.
    list->insert(list->begin() + to, std::move(self));
    if (world_) world_->Touch(*this);
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        // The first living child with the name wins and there is no backtracking: if two siblings
        // are called A and only the second has B, "A/B" finds nothing.
        for (auto& c : at->children_)
            if (c->IsAlive() && c->name_ == part) { next = c.get(); break; }
        at = next;
    }
    // An empty path never leaves this object and gives null.
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

std::string GameObject::Path() const {
    std::string p = name_;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Both links are set before the world sees the component.
    c->object_ = this;
    c->world_ = world_;
    components_.push_back(std::move(component));
    world_->Register(*c);
    if (inWorld_) world_->OnComponentAttached(*c);
    return c;
}

}  // namespace engine
