#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class World;

// A loaded scene: its root objects in order. Scenes live in the world in load order.
class Scene {
public:
    Scene(World& world, std::string name, int handle) : world_(&world), name_(std::move(name)), handle_(handle) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& FilePath() const { return path_; }
    int Handle() const { return handle_; }
    bool IsLoaded() const { return loaded_; }
    World& GetWorld() const { return *world_; }

    const std::vector<std::unique_ptr<GameObject>>& RootObjects() const { return roots_; }
    GameObject* FindRoot(std::string_view name) const;
    // Object by path from the scene root: "Root/Child/Leaf".
    GameObject* Find(std::string_view path) const;

private:
    friend class World;
    friend class GameObject;
    friend class SceneLoader;
    friend class SceneFiles;

    World* world_;
    std::string name_;
    std::string path_;
    int handle_;
    bool loaded_ = false;
    bool unloading_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

enum class LoadSceneMode { Single, Additive };

}  // namespace engine
