/*
 * Looks up live objects by name and leaves everything below the root to GameObject::Find.
 */
#include "engine/core/Scene.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->IsAlive() && r->Name() == name) return r.get();
    return nullptr;
}

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    // Without a slash, substr(0, npos) is the whole path; "Root/Child" splits at 4.
    GameObject* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->Find(path.substr(slash + 1));
}

}  // namespace engine
