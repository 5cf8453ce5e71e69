/*
 * Takes objects and components from creation through their hooks to destruction, and steps the
 * frame that calls them. Activation sets the flags of a tree, wakes its components and enters them
 * in per-hook lists, which Step walks after the queued Start calls. Destruction has two halves:
 * the dead leave the lists at once, while their last hooks and the freeing wait for a flush or a
 * scene unload. Scenes own the object trees and the queues only point into them, so the order of
 * flushing, unloading and compacting matters.
 */
#include "engine/World.h"

#include <algorithm>
#include <fstream>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/SceneLoader.h"
#include "engine/SettingsStore.h"

namespace engine {

namespace {
World* g_current = nullptr;

// Runs one hook and logs whatever it throws, so a failing component does not keep the others from
// getting theirs.
template <class F>
void Guarded(const char* hook, Component& c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + hook + " of " + c.TypeName() + " on '" + c.GetGameObject().Path() + "': " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in ") + hook + " of " + c.TypeName() + " on '" + c.GetGameObject().Path() + "'");
    }
}
}  // namespace

World::World() : scheduler_(time_), settings_(std::make_unique<SettingsStore>()) {
    RegisterEngineComponents();
    // The world that was current is remembered, so worlds can nest: the destructor hands the role
    // back to it.
    previous_ = g_current;
    g_current = this;
}

World::~World() {
    // Objects go (with their OnDisable and OnDestroy) before the scheduler, so routine
    // frames die while their owners still exist. Destroys already queued go first: their
    // components are freed with their scenes otherwise.
    FlushDestroys();
    while (!scenes_.empty()) UnloadNow(scenes_.back().get());
    FlushDestroys();
    while (!modules_.empty()) modules_.pop_back();
    if (g_current == this) g_current = previous_;
}

World& World::Current() {
    if (!g_current) throw std::logic_error("No engine world exists");
    return *g_current;
}

World* World::CurrentOrNull() { return g_current; }

// --- Hook lists ---

void World::HookList::Add(Component* c, int& slot) {
    // A slot of 0 or more means the component is already listed, so it cannot be entered twice.
    if (slot >= 0) return;
    slot = static_cast<int>(items.size());
    items.push_back(c);
}

void World::HookList::Remove(int& slot) {
    if (slot < 0) return;
    // The entry is nulled, not erased, because RunHooks may be walking the list, and erasing would
    // shift later entries away from the slots their components store.
    items[static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    ++holes;
}

// Closes the holes in place, keeping the order, and rewrites the stored slots. With A, null, C the
// list becomes A, C and C's slot goes from 2 to 1. It must not run during a RunHooks pass over the
// same list.
void World::HookList::Compact(int Component::*slotMember) {
    if (holes == 0) return;
    size_t out = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        items[out] = items[i];
        items[out]->*slotMember = static_cast<int>(out);
        ++out;
    }
    items.resize(out);
    holes = 0;
}

// --- Lifecycle ---

void World::EnableComponent(Component& c) {
    if (c.enabledState_ || !c.IsAlive()) return;
    // Set before OnEnable runs, so a hook that leads back here does not enable the component a
    // second time.
    c.enabledState_ = true;
    if (c.wantsUpdate_) update_.Add(&c, c.updateSlot_);
    if (c.wantsLateUpdate_) lateUpdate_.Add(&c, c.lateSlot_);
    if (c.wantsFixedUpdate_) fixedUpdate_.Add(&c, c.fixedSlot_);
    Guarded("OnEnable", c, [&] { c.OnEnable(); });
    // Start is queued rather than called. The startQueued_ flag keeps a component that is switched
    // off and on before its Start from being queued twice.
    if (!c.started_ && !c.startQueued_ && c.IsAlive()) {
        c.startQueued_ = true;
        pendingStarts_.emplace_back(&c);
    }
}

void World::DisableComponent(Component& c) {
    if (!c.enabledState_) return;
    c.enabledState_ = false;
    update_.Remove(c.updateSlot_);
    lateUpdate_.Remove(c.lateSlot_);
    fixedUpdate_.Remove(c.fixedSlot_);
    Guarded("OnDisable", c, [&] { c.OnDisable(); });
}

void World::Awaken(Component& c) {
    if (c.IsAlive() && !c.awoken_) {
        // Set before the call, so Awake runs at most once even if it throws.
        c.awoken_ = true;
        Guarded("Awake", c, [&] { c.Awake(); });
    }
}

void World::OnComponentAttached(Component& c) {
    if (!c.GetGameObject().ActiveInHierarchy()) return;
    Awaken(c);
    // Awake may have destroyed, disabled or deactivated the component, so all of this is tested
    // after it.
    if (c.IsAlive() && c.Enabled() && c.GetGameObject().ActiveInHierarchy()) EnableComponent(c);
}

void World::OnComponentEnabledChanged(Component& c) {
    if (!c.awoken_) return;  // becomes enabled when its object first activates
    if (c.Enabled() && c.GetGameObject().ActiveInHierarchy()) EnableComponent(c);
    else DisableComponent(c);
}

void World::OnActiveChanged(GameObject& object, bool nowActive) {
    auto& comps = object.components_;
    // The loop goes by index because a hook may add components to this object and make the vector
    // reallocate.
    for (size_t i = 0; i < comps.size(); ++i) {
        Component& c = *comps[i];
        if (!c.IsAlive()) continue;
        if (nowActive) {
            Awaken(c);
            if (c.IsAlive() && c.Enabled() && object.ActiveInHierarchy()) EnableComponent(c);
        } else {
            DisableComponent(c);
            // Deactivating the object stops its components' routines. Clearing a component's own
            // enabled flag goes through OnComponentEnabledChanged, which does not stop them.
            scheduler_.StopAll(&c);
        }
    }
}

void World::MarkInWorld(GameObject& o) {
    o.inWorld_ = true;
    // The parent is marked before its children, so each child reads a flag that is already final.
    // A child with activeSelf_ true under an inactive parent gets false.
    o.activeInHierarchy_ = o.activeSelf_ && (!o.parent_ || o.parent_->activeInHierarchy_);
    for (auto& ch : o.children_) MarkInWorld(*ch);
}

void World::RunActivation(GameObject& o) {
    // Tested at each object, because a hook that ran earlier in the walk may have destroyed or
    // deactivated it.
    if (!o.IsAlive() || !o.ActiveInHierarchy()) return;
    OnActiveChanged(o, true);
    for (size_t i = 0; i < o.children_.size(); ++i) RunActivation(*o.children_[i]);
}

void World::ActivateTree(GameObject& root) {
    // Flags first, then hooks, so every Awake sees the whole tree in place.
    MarkInWorld(root);
    RunActivation(root);
}

void World::Register(Object& o) { byId_[o.InstanceId()] = &o; }
void World::Unregister(Object& o) { byId_.erase(o.InstanceId()); }

Object* World::FindByInstanceId(uint64_t id) const {
    auto it = byId_.find(id);
    // An object marked dead can still be registered while it waits to be freed, yet it reads as
    // null here.
    return it != byId_.end() && it->second->IsAlive() ? it->second : nullptr;
}

// --- Frame ---

int World::AddSystem(FramePhase phase, std::function<void()> system) {
    int id = nextSystemId_++;
    systems_.push_back({id, phase, std::move(system)});
    return id;
}

void World::RemoveSystem(int id) {
    // Only the function is cleared, which keeps the indexes valid for a RunSystems pass in
    // progress. Step erases the empty entries at the end of the frame.
    for (auto& s : systems_)
        if (s.id == id) s.run = nullptr;
}

void World::RunSystems(FramePhase phase) {
    // The size is read anew each time, so a system added to the running phase still runs in this
    // pass.
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].phase == phase && systems_[i].run) {
            auto run = systems_[i].run;  // a system may add others
            run();
        }
}

void World::RunStarts() {
    // Components enabled by another's Start start in the same pass.
    for (int guard = 0; guard < 64 && !pendingStarts_.empty(); ++guard) {
        scratchStarts_.clear();
        // The swap lets Start hooks queue more components while this batch is walked. Those form
        // the next batch, up to 64 batches a call, and what is left then waits for the next frame.
        std::swap(scratchStarts_, pendingStarts_);
        for (auto& w : scratchStarts_) {
            Component* c = w.Get();
            if (!c) continue;
            c->startQueued_ = false;
            // A component switched off before its turn is dropped without starting. Its queued
            // flag is already clear, so enabling it again queues it anew.
            if (c->started_ || !c->IsActiveAndEnabled()) continue;
            c->started_ = true;
            Guarded("Start", *c, [&] { c->Start(); });
        }
    }
}

void World::RunHooks(HookList& list, void (Component::*hook)(), bool Component::*wants, int Component::*slot) {
    // The count is fixed up front, so components enabled during the pass wait for the next one.
    // Removal only leaves holes, so the list does not shrink meanwhile.
    const size_t n = list.items.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list.items[i];
        if (!c || !c->started_) continue;
        try {
            (c->*hook)();
        } catch (const std::exception& e) {
            Log::Error("Exception in update of " + c->TypeName() + " on '" + c->GetGameObject().Path() + "': " + e.what());
        }
        // A component whose wants flag is false after the call leaves the list. The slot is tested
        // because the hook may already have disabled or destroyed the component, which sets it to
        // -1.
        if (!(c->*wants) && c->*slot >= 0) list.Remove(c->*slot);
    }
}

void World::Step(float unscaledDelta) {
    World* before = g_current;
    g_current = this;
    inFrame_ = true;
    time_.BeginFrame(unscaledDelta);
    RunSystems(FramePhase::Input);
    StepSceneLoads();
    RunStarts();
    for (int steps = time_.ConsumeFixedSteps(); steps > 0; --steps) {
        RunHooks(fixedUpdate_, &Component::FixedUpdate, &Component::wantsFixedUpdate_, &Component::fixedSlot_);
        RunSystems(FramePhase::FixedUpdate);
    }
    RunHooks(update_, &Component::Update, &Component::wantsUpdate_, &Component::updateSlot_);
    RunSystems(FramePhase::Update);
    scheduler_.RunFrameWaits();
    RunHooks(lateUpdate_, &Component::LateUpdate, &Component::wantsLateUpdate_, &Component::lateSlot_);
    RunSystems(FramePhase::LateUpdate);
    RunSystems(FramePhase::Render);
    scheduler_.RunEndOfFrame();
    RunSystems(FramePhase::EndOfFrame);
    // Flushing comes before compaction, so holes left by the last hooks are closed in the same
    // frame. The update passes are over by now, so entries may move.
    FlushDestroys();
    update_.Compact(&Component::updateSlot_);
    lateUpdate_.Compact(&Component::lateSlot_);
    fixedUpdate_.Compact(&Component::fixedSlot_);
    std::erase_if(systems_, [](auto& s) { return !s.run; });
    inFrame_ = false;
    // An outer world becomes current again; if there was none, this one stays current.
    g_current = before ? before : this;
}

void World::NotifyFocus(bool focused) {
    for (Component* c : FindObjectsOfType<Component>()) Guarded("OnApplicationFocus", *c, [&] { c->OnApplicationFocus(focused); });
}
void World::NotifyPause(bool paused) {
    for (Component* c : FindObjectsOfType<Component>()) Guarded("OnApplicationPause", *c, [&] { c->OnApplicationPause(paused); });
}
void World::NotifyQuit() {
    for (Component* c : FindObjectsOfType<Component>()) Guarded("OnApplicationQuit", *c, [&] { c->OnApplicationQuit(); });
}

// --- Objects ---

GameObject* World::CreateObject(std::string name, GameObject* parent, bool rectTransform) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name), rectTransform);
    GameObject* raw = obj.get();
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        parent->children_.push_back(std::move(obj));
    } else {
        // Without an active scene a new one is made, and CreateScene makes it active, so later
        // root objects join it too.
        Scene* scene = activeScene_ ? activeScene_ : &CreateScene("Untitled");
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(obj));
    }
    // Under an object still being built (a template, a scene) it comes alive with that tree.
    if (!parent || parent->inWorld_) ActivateTree(*raw);
    return raw;
}

// Ends updates and routines for the whole tree but leaves enabledState_ as it is, since the
// destroy hooks read it later to decide whether OnDisable is due.
void World::MarkTreeDead(GameObject& o) {
    o.MarkDead();
    for (auto& c : o.components_) {
        if (!c->IsAlive()) continue;
        c->MarkDead();
        update_.Remove(c->updateSlot_);
        lateUpdate_.Remove(c->lateSlot_);
        fixedUpdate_.Remove(c->fixedSlot_);
        scheduler_.StopAll(c.get());
    }
    for (auto& ch : o.children_) MarkTreeDead(*ch);
}

void World::Destroy(GameObject* object) {
    // This also keeps a child of an already destroyed tree out of the queue, since it is freed
    // with that tree.
    if (!Alive(object)) return;
    MarkTreeDead(*object);
    destroyObjects_.push_back(object);
}

void World::Destroy(Component* c) {
    if (!Alive(c)) return;
    if (c == &c->GetGameObject().GetTransform()) {
        Log::Error("A transform cannot be destroyed; destroy its object '" + c->GetGameObject().Path() + "' instead");
        return;
    }
    c->MarkDead();
    update_.Remove(c->updateSlot_);
    lateUpdate_.Remove(c->lateSlot_);
    fixedUpdate_.Remove(c->fixedSlot_);
    scheduler_.StopAll(c);
    destroyComponents_.push_back(c);
}

void World::DestroyComponentNow(Component* c) {
    if (c->enabledState_) {
        c->enabledState_ = false;
        Guarded("OnDisable", *c, [&] { c->OnDisable(); });
    }
    if (c->awoken_) Guarded("OnDestroy", *c, [&] { c->OnDestroy(); });
    auto& list = c->GetGameObject().components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        Unregister(*c);
        // The component is moved out before its entry is erased, so its destructor runs when the
        // list is already in order.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
    }
}

void World::RunDestroyHooks(GameObject& object) {
    // The components are gathered before any hook runs, so hooks that add objects cannot disturb
    // the walk. Two passes then put every OnDisable ahead of the first OnDestroy.
    std::vector<Component*> tree;
    object.ForEachInTree([&](GameObject& o) {
        for (auto& c : o.components_) tree.push_back(c.get());
    });
    for (Component* c : tree)
        if (c->enabledState_) {
            c->enabledState_ = false;
            Guarded("OnDisable", *c, [&] { c->OnDisable(); });
        }
    for (Component* c : tree)
        if (c->awoken_) Guarded("OnDestroy", *c, [&] { c->OnDestroy(); });
}

void World::DestroyNow(GameObject* object) {
    RunDestroyHooks(*object);
    // Ownership moves into this local, and the tree is freed when the function returns.
    std::unique_ptr<GameObject> owned = object->DetachFromParent();
}

void World::FlushDestroys() {
    for (int guard = 0; guard < 64 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++guard) {
        // Both queues are emptied into locals because hooks may queue further destroys, which the
        // next pass takes, up to 64 passes.
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        // Components go first: an object in the other list may own one of them, and freeing it
        // would leave that pointer dangling.
        for (Component* c : comps) DestroyComponentNow(c);
        for (GameObject* o : objs) DestroyNow(o);
    }
}

GameObject* World::Instantiate(const GameObject& original, GameObject* parent) {
    return SceneLoader::Clone(*this, original, parent);
}

GameObject* World::InstantiateTemplate(std::string_view name, GameObject* parent) {
    return SceneLoader::InstantiateTemplate(*this, name, parent);
}

const nlohmann::json* World::TemplateJson(std::string_view name) {
    std::string key(name);
    auto it = templates_.find(key);
    // Parsed templates are kept, and unordered_map does not move its elements when it grows, so
    // pointers returned earlier stay valid. Failures are not stored, so a later call reads the
    // file again.
    if (it != templates_.end()) return &it->second;
    // Template names are plain names inside the template folder.
    auto joined = key.find_first_of("/\\") == std::string::npos ? Paths::JoinInside(templateFolder_, key + ".json")
                                                                : std::nullopt;
    // A slash or backslash in the name has left joined empty, so "ui/row" is reported as invalid.
    // An empty name would otherwise look for a file called ".json".
    if (key.empty() || key.find("..") != std::string::npos || !joined) {
        Log::Error("Template name '" + key + "' is not valid");
        return nullptr;
    }
    const std::filesystem::path& file = *joined;
    std::ifstream in(file);
    if (!in) {
        Log::Error("Template '" + key + "' not found (" + file.string() + ")");
        return nullptr;
    }
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error(file.string() + ": template file is not valid JSON");
        return nullptr;
    }
    return &templates_.emplace(key, std::move(doc)).first->second;
}

// --- Lookups ---

void World::VisitObjects(bool includeInactive, const std::function<bool(GameObject&)>& f) const {
    // False ends the whole visit. A skipped object returns true, so its siblings are still
    // visited, but its own subtree is passed over with it.
    std::function<bool(GameObject&)> walk = [&](GameObject& o) {
        if (!o.IsAlive() || !o.inWorld_) return true;
        if (!includeInactive && !o.activeSelf_) return true;
        if (!f(o)) return false;
        for (size_t i = 0; i < o.children_.size(); ++i)
            if (!walk(*o.children_[i])) return false;
        return true;
    };
    for (size_t s = 0; s < scenes_.size(); ++s) {
        // A scene that is still being built stays hidden from lookups until loaded_ is set.
        if (!scenes_[s]->loaded_) continue;
        auto& roots = scenes_[s]->roots_;
        for (size_t i = 0; i < roots.size(); ++i)
            if (!walk(*roots[i])) return;
    }
}

GameObject* World::FindByName(std::string_view name, bool includeInactive) const {
    // A name with a slash is looked up as a path, scene by scene. An inactive match does not end
    // that search: the next scene is tried.
    if (name.find('/') != std::string_view::npos) {
        for (auto& s : scenes_)
            if (s->loaded_)
                if (GameObject* o = s->Find(name); o && (includeInactive || o->ActiveInHierarchy())) return o;
        return nullptr;
    }
    GameObject* found = nullptr;
    VisitObjects(includeInactive, [&](GameObject& o) {
        if ((includeInactive || o.ActiveInHierarchy()) && o.Name() == name) {
            found = &o;
            return false;
        }
        return true;
    });
    return found;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    VisitObjects(false, [&](GameObject& o) {
        if (o.ActiveInHierarchy() && o.Tag() == tag) {
            found = &o;
            return false;
        }
        return true;
    });
    return found;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    VisitObjects(false, [&](GameObject& o) {
        if (o.ActiveInHierarchy() && o.Tag() == tag) out.push_back(&o);
        return true;
    });
    return out;
}

// --- Scenes ---

Scene* World::GetSceneByName(std::string_view name) const {
    // A scene waiting for its asynchronous unload no longer counts, so another one of the same
    // name can be found.
    for (auto& s : scenes_)
        if (s->name_ == name && !s->unloading_) return s.get();
    return nullptr;
}

Scene& World::CreateScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), nextSceneHandle_++));
    Scene& s = *scenes_.back();
    s.loaded_ = true;
    if (!activeScene_) activeScene_ = &s;
    return s;
}

void World::MoveObjectToScene(GameObject* object, Scene& scene) {
    if (!Alive(object) || object->scene_ == &scene) return;
    if (object->parent_) object->SetParent(nullptr, true);
    std::unique_ptr<GameObject> owned = object->DetachFromParent();
    if (!owned) return;
    // The whole tree must follow, because UnloadNow picks out queued destroys by the scene each
    // object names.
    owned->SetSceneRecursive(&scene);
    scene.roots_.push_back(std::move(owned));
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!Alive(object)) return;
    if (!dontDestroyScene_) {
        // The active scene is put back after the new one is made; if there was none, the new scene
        // stays active.
        Scene* keep = activeScene_;
        dontDestroyScene_ = &CreateScene("DontDestroyOnLoad");
        activeScene_ = keep ? keep : activeScene_;
    }
    // A child is not kept on its own: the whole tree moves, from its topmost parent down.
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    MoveObjectToScene(root, *dontDestroyScene_);
}

std::optional<std::filesystem::path> World::ResolveScene(std::string_view name) const {
    // The resolver is asked first, even for an empty name, and its path is returned without a test
    // that the file exists.
    if (sceneResolver_)
        if (auto p = sceneResolver_(name)) return p;
    if (name.empty()) return std::nullopt;
    auto file = Paths::JoinInside(sceneFolder_, std::string(name) + ".json");
    if (!file) {
        Log::Error("Scene name '" + std::string(name) + "' leaves the scene folder");
        return std::nullopt;
    }
    std::error_code ec;
    if (std::filesystem::exists(*file, ec)) return file;
    return std::nullopt;
}

void World::UnloadNow(Scene* scene) {
    if (!scene) return;
    // Queued destroys inside this scene die with it; leaving them queued would free twice.
    std::erase_if(destroyObjects_, [scene](GameObject* o) { return o->GetScene() == scene; });
    std::erase_if(destroyComponents_, [scene](Component* c) { return c->GetGameObject().GetScene() == scene; });
    for (auto& r : scene->roots_) MarkTreeDead(*r);
    // The scene lets go of all its roots at once: taking each out of the list on its own
    // would shift the rest every time. Each root is still freed right after its hooks ran.
    std::vector<std::unique_ptr<GameObject>> roots = std::move(scene->roots_);
    scene->roots_.clear();
    for (auto& r : roots) {
        RunDestroyHooks(*r);
        r.reset();
    }
    // Objects that hooks made in the scene meanwhile go with it.
    scene->roots_.clear();
    if (dontDestroyScene_ == scene) dontDestroyScene_ = nullptr;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](auto& p) { return p.get() == scene; });
    if (it != scenes_.end()) scenes_.erase(it);
    if (activeScene_ == scene) {
        activeScene_ = nullptr;
        // The first remaining scene other than the kept one takes over. If there is none, the
        // active scene stays null until one is created or loaded.
        for (auto& s : scenes_)
            if (s.get() != dontDestroyScene_) { activeScene_ = s.get(); break; }
    }
}

void World::UnloadScene(Scene* scene) { UnloadNow(scene); }

std::shared_ptr<SceneOperation> World::UnloadSceneAsync(Scene* scene) {
    auto op = std::make_shared<SceneOperation>();
    op->scene = scene;
    op->sceneName = scene ? scene->name_ : "";
    if (!scene) {
        // With nothing to queue, the operation is completed before it is returned, so a waiting
        // caller is not left hanging.
        op->failed = true;
        op->error = "no scene";
        op->Complete();
        return op;
    }
    // Set at once, although the scene is removed only when its entry reaches the front of the
    // queue.
    scene->unloading_ = true;
    loads_.push_back({op, LoadSceneMode::Additive, 0, {}, {}, true, scene});
    return op;
}

std::shared_ptr<SceneOperation> World::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    auto op = std::make_shared<SceneOperation>();
    op->sceneName = std::move(name);
    loads_.push_back({op, mode});
    return op;
}

namespace {
std::optional<nlohmann::json> ReadSceneFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        error = std::string("is not valid JSON: ") + e.what();
        return std::nullopt;
    }
}
}  // namespace

void World::StepSceneLoads() {
    // One stage of the first pending operation a frame keeps loads in request order.
    if (loads_.empty()) return;
    PendingLoad& l = loads_.front();
    if (l.unload) {
        UnloadNow(l.target);
        l.op->Complete();
        loads_.erase(loads_.begin());
        return;
    }
    // Stage 0 finds and parses the file, and stage 1 builds the scene a frame later. Two queued
    // loads that succeed thus take four steps: read, build, read, build.
    if (l.stage == 0) {
        auto file = ResolveScene(l.op->sceneName);
        std::string error = "not found";
        std::optional<nlohmann::json> doc;
        if (file) doc = ReadSceneFile(*file, error);
        if (!doc) {
            l.op->failed = true;
            l.op->error = "Scene '" + l.op->sceneName + "' " + error;
            Log::Error(l.op->error + (file ? " (" + file->string() + ")" : ""));
            l.op->Complete();
            loads_.erase(loads_.begin());
            return;
        }
        l.doc = std::move(*doc);
        l.file = file->string();
        l.stage = 1;
        l.op->Advance(0.5f);
        return;
    }
    // Everything needed is taken out and the entry erased before building, since Awake hooks may
    // queue loads and the growing vector would leave l dangling.
    auto op = l.op;
    auto mode = l.mode;
    nlohmann::json doc = std::move(l.doc);
    std::string file = std::move(l.file);
    loads_.erase(loads_.begin());
    op->scene = LoadSceneFromJson(op->sceneName, doc, file, mode);
    op->Complete();
}

Scene* World::LoadScene(std::string name, LoadSceneMode mode) {
    // Reading and building both happen inside this call, ahead of any queued loads.
    auto file = ResolveScene(name);
    if (!file) {
        Log::Error("Scene '" + name + "' not found");
        return nullptr;
    }
    std::string error;
    auto doc = ReadSceneFile(*file, error);
    if (!doc) {
        Log::Error(file->string() + ": scene file " + error);
        return nullptr;
    }
    return LoadSceneFromJson(std::move(name), *doc, file->string(), mode);
}

Scene* World::LoadSceneFromJson(std::string name, const nlohmann::json& doc, std::string fileLabel, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Collected first because UnloadNow erases from scenes_, which would break a loop over it.
        std::vector<Scene*> old;
        for (auto& s : scenes_)
            if (s.get() != dontDestroyScene_) old.push_back(s.get());
        for (Scene* s : old) UnloadNow(s);
    }
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), nextSceneHandle_++));
    Scene* scene = scenes_.back().get();
    scene->path_ = fileLabel;
    // An additive load leaves an existing active scene in place; a single load takes over.
    if (!activeScene_ || mode == LoadSceneMode::Single) activeScene_ = scene;
    SceneLoader::Build(*this, *scene, doc, fileLabel);
    scene->loaded_ = true;
    // Every object of the file exists (and can be found) before the first Awake runs.
    const size_t roots = scene->roots_.size();
    for (size_t i = 0; i < roots; ++i) MarkInWorld(*scene->roots_[i]);
    // Roots that hooks add to the scene meanwhile lie past the counted ones; CreateObject has
    // already brought those alive.
    for (size_t i = 0; i < roots && i < scene->roots_.size(); ++i) RunActivation(*scene->roots_[i]);
    return scene;
}

}  // namespace engine
