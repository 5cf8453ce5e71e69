#pragma once
#include <array>
#include <cstdint>
// engine/core: objects and components, transforms, the world and its frame, scenes as
// containers, time, randomness, math, logging, events, frame-stepped routines and their
// scheduler. Needs only the standard library; every other module sits on it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/IdTable.h"
#include "engine/core/MissedKinds.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SlotList.h"
#include "engine/core/Time.h"

namespace engine {

// Where engine modules hook into the frame, besides component hooks.
enum class FramePhase { Input, SceneLoad, FixedUpdate, Update, LateUpdate, Render, EndOfFrame };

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
    // Every live world, newest first: for what only the process has one of (the sound
    // device), whose loss each world's state must hear of.
    static void VisitLive(const std::function<void(World&)>& visit);

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    Scheduler& GetScheduler() { return scheduler_; }

    // --- Frame ---
    // Runs one frame: input, scene loads (engine/scene), start, fixed update, update, routine
    // waits, late update, rendering, end-of-frame routines, deferred destroys.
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
    Object* FindByInstanceId(uint64_t id) const;
    // Changes whenever what a lookup can find may change: objects or components made,
    // destroyed, enabled, disabled or moved in the tree, scenes loaded or unloaded. With
    // Serial (unique per world made in this process) it stamps a cached lookup.
    uint64_t Generation() const { return generation_; }
    uint64_t Serial() const { return serial_; }
    void Touch() { ++generation_; }
    // A change of the tree at `at`: a new Generation, stamped on it and its ancestors.
    void Touch(GameObject& at);
    // Kinds a cached lookup found none of: unlike Generation, a kind's mark holds until a
    // component of that kind becomes findable.
    MissedKinds& Missed() { return missed_; }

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
    // Where c stands in lookup order, as a path that compares as the lookups visit: its
    // scene, the sibling index of each object from its root down, its place on its object.
    void LookupPath(const Component& c, std::vector<uint32_t>& path) const;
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
    void UnloadScene(Scene* scene);
    // Scene files, templates and copies of object trees are engine/scene's (SceneFiles,
    // SceneLoader); these two are what it builds scenes with.
    // A new scene, not yet alive, to build a file's objects into; a single load first
    // unloads every scene but the one that survives loads.
    Scene& BeginSceneLoad(std::string name, std::string filePath, LoadSceneMode mode);
    // Brings the scene alive: every object of the file exists (and can be found) before
    // the first Awake runs.
    void FinishSceneLoad(Scene& scene);

    // --- Engine modules ---
    // Per-world state of an engine module (input, rendering, UI events), made on first use
    // as T(World&) and destroyed with the world, after its scenes, newest first.
    template <class T>
    T& Module() {
        if (void* found = ModuleOf(typeid(T))) return *static_cast<T*>(found);
        auto made = std::make_shared<T>(*this);
        T& ref = *made;
        modules_.push_back(ModuleSlot{&typeid(T), std::move(made)});
        return ref;
    }
    template <class T>
    T* FindModule() const {
        return static_cast<T*>(ModuleOf(typeid(T)));
    }

    // Derived state (UI layout) is rebuilt only after a change: of the tree, Generation (of
    // one subtree, its root's TreeStamp); of any UI rectangle's anchors, pivot, size or
    // position, RectStamp.
    uint64_t RectStamp() const { return rectStamp_; }
    void TouchRects() { ++rectStamp_; }

    // --- Internal, used by GameObject, Component and the scene loader ---
    void ActivateTree(GameObject& root);
    void OnActiveChanged(GameObject& object, bool nowActive);
    void OnComponentEnabledChanged(Component& c);
    void OnComponentAttached(Component& c);
    void DozeUpdate(Component& c) { update_.SetMark(c.updateSlot_, generation_); }
    void WakeUpdate(Component& c) { update_.SetMark(c.updateSlot_, HookList::kNoMark); }
    void Register(Object& o);
    void Unregister(Object& o);
    void Unregister(Component& c);

private:
    using HookList = SlotList<Component>;
    struct System {
        int id;
        FramePhase phase;
        std::function<void()> run;
    };
    struct ModuleSlot {
        const std::type_info* type;
        std::shared_ptr<void> instance;
    };
    struct ModuleHint {
        const std::type_info* type = nullptr;   // asked for
        const std::type_info* found = nullptr;  // the slot's own (another library's copy, maybe)
        size_t slot = 0;
    };
    static constexpr size_t kModuleHints = 64;
    // Asked for thousands of times a frame (every X::Of): the type's own info is matched by
    // address first, since comparing two infos of different types compares their names.
    // Only a type whose info another shared library holds a copy of needs the second pass.
    // A small table by the info's address remembers where each type was found; modules are
    // only added and removed at the end, so a remembered slot holding the type is the answer.
    void* ModuleOf(const std::type_info& type) const {
        ModuleHint& hint = moduleHints_[(reinterpret_cast<uintptr_t>(&type) >> 4) % kModuleHints];
        if (hint.type == &type && hint.slot < modules_.size() && modules_[hint.slot].type == hint.found)
            return modules_[hint.slot].instance.get();
        for (size_t pass = 0; pass < 2; ++pass)
            for (size_t i = 0; i < modules_.size(); ++i) {
                const ModuleSlot& m = modules_[i];
                if (pass == 0 ? m.type != &type : *m.type != type) continue;
                hint = {&type, m.type, i};
                return m.instance.get();
            }
        return nullptr;
    }

    void Awaken(Component& c);
    void MarkInWorld(GameObject& o);
    void RunActivation(GameObject& o);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void RunStarts();
    void RunHooks(HookList& list, void (Component::*hook)(), bool Component::*wants, int Component::*slot);
    void RunSystems(FramePhase phase);
    void FlushDestroys();
    void DestroyNow(GameObject* object);
    void RunDestroyHooks(GameObject& object);
    void DestroyComponentNow(Component* c);
    void MarkTreeDead(GameObject& o);
    // Marks a dead tree again: for tokens another thread made while it was being marked.
    void MarkTokensDead(GameObject& o);
    void UnloadNow(Scene* scene);

    Time time_;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* dontDestroyScene_ = nullptr;
    int nextSceneHandle_ = 1;
    HookList update_, lateUpdate_, fixedUpdate_;
    // Left by a component when it dies, so it holds no weak reference per component.
    HookList pendingStarts_;
    std::vector<GameObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    std::vector<Component*> destroyScratch_;
    std::vector<System> systems_;
    int nextSystemId_ = 1;
    IdTable byId_;
    World* previous_ = nullptr;
    bool quitRequested_ = false;
    int exitCode_ = 0;
    bool headless_ = true;
    bool inFrame_ = false;
    uint64_t generation_ = 0;
    uint64_t serial_ = 0;
    uint64_t rectStamp_ = 0;
    MissedKinds missed_;
    std::vector<ModuleSlot> modules_;
    mutable std::array<ModuleHint, kModuleHints> moduleHints_{};
};

}  // namespace engine
