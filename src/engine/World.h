#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"

namespace engine {

class SettingsStore;

// Where engine modules hook into the frame, besides component hooks.
enum class FramePhase { Input, FixedUpdate, Update, LateUpdate, Render, EndOfFrame };

// The running game world: scenes, objects, the frame loop, routines and time.
// One world is current at a time (the one created last and not yet destroyed).
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    Scheduler& GetScheduler() { return scheduler_; }
    SettingsStore& Settings() { return *settings_; }

    // --- Frame ---
    // Runs one frame: input, scene loads, start, fixed update, update, routine waits,
    // late update, rendering, end-of-frame routines, deferred destroys.
    void Step(float unscaledDelta);
    int AddSystem(FramePhase phase, std::function<void()> system);
    void RemoveSystem(int id);
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();
    // Ends the run after this frame; a non-zero code marks a fatal error (headless exit status).
    void RequestQuit(int exitCode = 0) {
        quitRequested_ = true;
        if (exitCode != 0) exitCode_ = exitCode;
    }
    bool QuitRequested() const { return quitRequested_; }
    int ExitCode() const { return exitCode_; }
    // The status the run ends with, without ending it now.
    void SetExitCode(int exitCode) { exitCode_ = exitCode; }
    // True when no window shows the frames (set by the runner; worlds made by tests are headless).
    bool IsHeadless() const { return headless_; }
    void SetHeadless(bool headless) { headless_ = headless; }

    // --- Objects ---
    // New object in the active scene (or under parent); alive at once.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr, bool rectTransform = false);
    // Deferred to the end of the frame; reads as gone at once.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Copies an object tree through the component registry; references inside the copy
    // point into the copy.
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Builds the named template (data/templates/NAME.json) under parent.
    GameObject* InstantiateTemplate(std::string_view name, GameObject* parent = nullptr);
    Object* FindByInstanceId(uint64_t id) const;

    // --- Lookups: scenes in load order, then depth-first in sibling order ---
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        VisitObjects(includeInactive, [&](GameObject& o) {
            if (!includeInactive && !o.ActiveInHierarchy()) return true;
            for (auto& c : o.Components()) {
                if (!c->IsAlive()) continue;
                if (!includeInactive && !c->Enabled()) continue;
                if (auto* t = dynamic_cast<T*>(c.get())) { found = t; return false; }
            }
            return true;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitObjects(includeInactive, [&](GameObject& o) {
            if (!includeInactive && !o.ActiveInHierarchy()) return true;
            for (auto& c : o.Components()) {
                if (!c->IsAlive()) continue;
                if (!includeInactive && !c->Enabled()) continue;
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            }
            return true;
        });
        return out;
    }
    // First active object with this exact name, or a path "A/B" from a root.
    GameObject* FindByName(std::string_view name, bool includeInactive = false) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    // Visits objects in lookup order until f returns false.
    void VisitObjects(bool includeInactive, const std::function<bool(GameObject&)>& f) const;

    // --- Scenes ---
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
    Scene* ActiveScene() const { return activeScene_; }
    void SetActiveScene(Scene* scene) { activeScene_ = scene; }
    Scene* GetSceneByName(std::string_view name) const;
    Scene& CreateScene(std::string name);
    void DontDestroyOnLoad(GameObject* object);
    void MoveObjectToScene(GameObject* object, Scene& scene);

    // Scene files: <scene folder>/<name>.json unless a resolver maps the name.
    void SetSceneFolder(std::filesystem::path folder) { sceneFolder_ = std::move(folder); }
    void SetTemplateFolder(std::filesystem::path folder) { templateFolder_ = std::move(folder); }
    const std::filesystem::path& SceneFolder() const { return sceneFolder_; }
    const std::filesystem::path& TemplateFolder() const { return templateFolder_; }
    using SceneResolver = std::function<std::optional<std::filesystem::path>(std::string_view name)>;
    void SetSceneResolver(SceneResolver resolver) { sceneResolver_ = std::move(resolver); }
    std::optional<std::filesystem::path> ResolveScene(std::string_view name) const;

    // Loads on the following frames; poll or co_await the operation.
    std::shared_ptr<SceneOperation> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at once (tests, tools); null after a report when the file cannot be read.
    Scene* LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Additive);
    Scene* LoadSceneFromJson(std::string name, const nlohmann::json& doc, std::string fileLabel, LoadSceneMode mode);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene* scene);
    void UnloadScene(Scene* scene);

    // --- Engine modules ---
    // Per-world state of an engine module (input, rendering, UI events), made on first use
    // as T(World&) and destroyed with the world, after its scenes, newest first.
    template <class T>
    T& Module() {
        for (auto& m : modules_)
            if (m.type == typeid(T)) return *static_cast<T*>(m.instance.get());
        auto made = std::make_shared<T>(*this);
        T& ref = *made;
        modules_.push_back(ModuleSlot{typeid(T), std::move(made)});
        return ref;
    }
    template <class T>
    T* FindModule() const {
        for (auto& m : modules_)
            if (m.type == typeid(T)) return static_cast<T*>(m.instance.get());
        return nullptr;
    }

    // --- Internal, used by GameObject, Component and the scene loader ---
    void ActivateTree(GameObject& root);
    void OnActiveChanged(GameObject& object, bool nowActive);
    void OnComponentEnabledChanged(Component& c);
    void OnComponentAttached(Component& c);
    void Register(Object& o);
    void Unregister(Object& o);
    const nlohmann::json* TemplateJson(std::string_view name);

private:
    struct HookList {
        std::vector<Component*> items;
        size_t holes = 0;
        void Add(Component* c, int& slot);
        void Remove(int& slot);
        void Compact(int Component::*slotMember);
    };
    struct System {
        int id;
        FramePhase phase;
        std::function<void()> run;
    };
    struct ModuleSlot {
        std::type_index type;
        std::shared_ptr<void> instance;
    };
    struct PendingLoad {
        std::shared_ptr<SceneOperation> op;
        LoadSceneMode mode;
        int stage = 0;
        nlohmann::json doc;
        std::string file;
        bool unload = false;
        Scene* target = nullptr;
    };

    void Awaken(Component& c);
    void MarkInWorld(GameObject& o);
    void RunActivation(GameObject& o);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void RunStarts();
    void RunHooks(HookList& list, void (Component::*hook)(), bool Component::*wants, int Component::*slot);
    void RunSystems(FramePhase phase);
    void StepSceneLoads();
    void FlushDestroys();
    void DestroyNow(GameObject* object);
    // OnDisable, then OnDestroy, for every component of the tree.
    void RunDestroyHooks(GameObject& object);
    void DestroyComponentNow(Component* c);
    void MarkTreeDead(GameObject& o);
    void UnloadNow(Scene* scene);

    Time time_;
    Scheduler scheduler_;
    std::unique_ptr<SettingsStore> settings_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* dontDestroyScene_ = nullptr;
    int nextSceneHandle_ = 1;
    HookList update_, lateUpdate_, fixedUpdate_;
    std::vector<Weak<Component>> pendingStarts_;
    std::vector<Weak<Component>> scratchStarts_;
    std::vector<GameObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    std::vector<System> systems_;
    int nextSystemId_ = 1;
    std::vector<PendingLoad> loads_;
    std::unordered_map<uint64_t, Object*> byId_;
    std::unordered_map<std::string, nlohmann::json> templates_;
    std::filesystem::path sceneFolder_, templateFolder_;
    SceneResolver sceneResolver_;
    World* previous_ = nullptr;
    bool quitRequested_ = false;
    int exitCode_ = 0;
    bool headless_ = true;
    bool inFrame_ = false;
    std::vector<ModuleSlot> modules_;
};

}  // namespace engine
