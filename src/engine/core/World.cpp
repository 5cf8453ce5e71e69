/*
 * Drives the life of objects, components and scenes, and runs the frame. Objects join through
 * ActivateTree or FinishSceneLoad, which set flags across the tree before the first Awake; enabled
 * components then enter the hook lists and wait for Start. Step runs the phases in a fixed order
 * and ends by flushing queued destroys and closing holes in the lists. Destroy marks things dead
 * at once but leaves their last hooks and their memory to FlushDestroys, while unloading a scene
 * does both immediately. Changes raise generation_, which ends the doze of list members and stamps
 * the tree they happened in.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/InactiveMisses.h"
#include "engine/core/Log.h"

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

World::World() : scheduler_(time_) {
    static uint64_t worlds = 0;
    serial_ = ++worlds;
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
    // The live worlds form a chain from the current one back through the worlds made before
    // it; a world that ends leaves the chain wherever it stands, so the current world is
    // always one still alive (or none), whatever order worlds end in.
    if (g_current == this) {
        g_current = previous_;
    } else {
        for (World* w = g_current; w; w = w->previous_)
            if (w->previous_ == this) {
                w->previous_ = previous_;
                break;
            }
    }
}

World& World::Current() {
    if (!g_current) throw std::logic_error("No engine world exists");
    return *g_current;
}

World* World::CurrentOrNull() { return g_current; }

void World::VisitLive(const std::function<void(World&)>& visit) {
    for (World* w = g_current; w; w = w->previous_) visit(*w);
}

// --- Hook lists ---

// --- Lifecycle ---

namespace {

// Every component of a tree that joined the world, active or not.
void NoteJoined(const GameObject& o, InactiveMisses& inactive) {
    for (const auto& c : o.Components()) inactive.kinds.NoteFindable(*c);
    for (const auto& child : o.Children()) NoteJoined(*child, inactive);
}

}  // namespace

// Stamps the object and its ancestors with the new generation, so comparing one treeStamp_ tells
// whether anything at or below that object was touched. Siblings keep their old stamps.
void World::Touch(GameObject& at) {
    ++generation_;
    for (GameObject* o = &at; o; o = o->parent_) o->treeStamp_ = generation_;
}

void World::EnableComponent(Component& c) {
    if (c.enabledState_ || !c.IsAlive()) return;
    // Set before OnEnable runs, so a nested call for the same component returns at the test above.
    c.enabledState_ = true;
    Touch(c.GetGameObject());
    missed_.NoteFindable(c);
    if (c.wantsUpdate_) update_.Add(&c, c.updateSlot_);
    if (c.wantsLateUpdate_) lateUpdate_.Add(&c, c.lateSlot_);
    if (c.wantsFixedUpdate_) fixedUpdate_.Add(&c, c.fixedSlot_);
    Guarded("OnEnable", c, [&] { c.OnEnable(); });
    // OnEnable may have destroyed the component, hence the second look at IsAlive. A component
    // that has started once is not queued again, so Start runs at most once however often it is
    // enabled.
    if (!c.started_ && c.IsAlive()) pendingStarts_.Add(&c, c.startSlot_);
}

void World::DisableComponent(Component& c) {
    if (!c.enabledState_) return;
    // A pending Start stays queued here: RunStarts drops the entry if the component is still off
    // by then, and the next EnableComponent queues it anew.
    c.enabledState_ = false;
    Touch(c.GetGameObject());
    update_.Remove(c.updateSlot_);
    lateUpdate_.Remove(c.lateSlot_);
    fixedUpdate_.Remove(c.fixedSlot_);
    Guarded("OnDisable", c, [&] { c.OnDisable(); });
}

void World::Awaken(Component& c) {
    if (c.IsAlive() && !c.awoken_) {
        // Set before the call, so Awake is not repeated if it throws or leads back here.
        c.awoken_ = true;
        Guarded("Awake", c, [&] { c.Awake(); });
    }
}

void World::OnComponentAttached(Component& c) {
    Touch(c.GetGameObject());
    if (InactiveMisses* inactive = FindModule<InactiveMisses>()) inactive->kinds.NoteFindable(c);
    if (!c.GetGameObject().ActiveInHierarchy()) return;
    if (c.Enabled()) missed_.NoteFindable(c);  // findable already in its own Awake
    Awaken(c);
    // Awake may have destroyed or disabled the component or switched its object off, so all three
    // are tested again. A disabled component on an active object still gets its Awake, just no
    // OnEnable.
    if (c.IsAlive() && c.Enabled() && c.GetGameObject().ActiveInHierarchy()) EnableComponent(c);
}

void World::OnComponentEnabledChanged(Component& c) {
    Touch(c.GetGameObject());
    if (c.Enabled() && c.GetGameObject().ActiveInHierarchy()) missed_.NoteFindable(c);
    if (!c.awoken_) return;  // becomes enabled when its object first activates
    if (c.Enabled() && c.GetGameObject().ActiveInHierarchy()) EnableComponent(c);
    else DisableComponent(c);
}

void World::OnActiveChanged(GameObject& object, bool nowActive) {
    Touch(object);
    auto& comps = object.components_;
    // Goes by index and reads the size each time, because a hook may attach components and make
    // the vector grow. One attached meanwhile was already handled by OnComponentAttached, and the
    // awoken_ and enabledState_ tests make the second visit harmless.
    for (size_t i = 0; i < comps.size(); ++i) {
        Component& c = *comps[i];
        if (!c.IsAlive()) continue;
        if (nowActive) {
            Awaken(c);
            if (c.IsAlive() && c.Enabled() && object.ActiveInHierarchy()) EnableComponent(c);
        } else {
            DisableComponent(c);
            // Routines end when the object is switched off; disabling only the component, through
            // OnComponentEnabledChanged, leaves them running.
            scheduler_.StopAll(&c);
        }
    }
}

void World::MarkInWorld(GameObject& o) {
    o.inWorld_ = true;
    o.activeInHierarchy_ = o.activeSelf_ && (!o.parent_ || o.parent_->activeInHierarchy_);
    // Findable from here on, before its Awake runs.
    if (o.activeInHierarchy_)
        for (auto& c : o.components_)
            if (c->Enabled()) missed_.NoteFindable(*c);
    // Children come after their parent's flag is set, since their own activeInHierarchy_ is worked
    // out from it.
    for (auto& ch : o.children_) MarkInWorld(*ch);
}

void World::RunActivation(GameObject& o) {
    // Tested for each object on the way down, because an Awake higher up may have destroyed or
    // deactivated this part of the tree.
    if (!o.IsAlive() || !o.ActiveInHierarchy()) return;
    OnActiveChanged(o, true);
    for (size_t i = 0; i < o.children_.size(); ++i) RunActivation(*o.children_[i]);
}

void World::ActivateTree(GameObject& root) {
    // Flags first, then hooks, so every Awake sees the whole tree in place.
    root.GetTransform().Invalidate();  // it may have been read before it was linked here
    Touch(root);
    MarkInWorld(root);
    if (InactiveMisses* inactive = FindModule<InactiveMisses>()) NoteJoined(root, *inactive);
    RunActivation(root);
}

void World::Register(Object& o) {
    byId_.Insert(o.InstanceId(), &o);
    ++generation_;
}
void World::Unregister(Object& o) {
    byId_.Erase(o.InstanceId());
    ++generation_;
}
void World::Unregister(Component& c) {
    pendingStarts_.Remove(c.startSlot_);  // dead ones have left already; this is for the freed
    Unregister(static_cast<Object&>(c));
}

Object* World::FindByInstanceId(uint64_t id) const {
    Object* o = byId_.Find(id);
    // Destroyed objects stay registered until they are freed, so a dead one has to be filtered out
    // here.
    return o && o->IsAlive() ? o : nullptr;
}

// --- Frame ---

int World::AddSystem(FramePhase phase, std::function<void()> system) {
    int id = nextSystemId_++;
    systems_.push_back({id, phase, std::move(system)});
    return id;
}

void World::RemoveSystem(int id) {
    // Only empties the entry. Step erases it at the end of the frame, so a system may remove
    // itself or another while RunSystems is walking the list by index.
    for (auto& s : systems_)
        if (s.id == id) s.run = nullptr;
}

void World::RunSystems(FramePhase phase) {
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].phase == phase && systems_[i].run) {
            // The copy also keeps the callable alive if the system removes itself while it runs.
            auto run = systems_[i].run;  // a system may add others
            run();
        }
}

void World::RunStarts() {
    // Components enabled by another's Start start in the same pass: each round takes those
    // that joined before it began.
    size_t begin = 0;
    // With three waiting, the first round covers slots 0 to 2; if their Starts enable two more,
    // the second covers 3 and 4. The limit stops components that keep enabling new ones from
    // holding the frame forever, and what is left stays queued for the next frame.
    for (int guard = 0; guard < 64; ++guard) {
        const size_t end = pendingStarts_.Items().size();
        if (begin == end) break;
        for (size_t i = begin; i < end; ++i) {
            Component* c = pendingStarts_.Items()[i];
            if (!c) continue;
            // Leaves the queue before the tests, so one that is inactive now does not linger;
            // enabling it again puts it back.
            pendingStarts_.Remove(c->startSlot_);
            if (c->started_ || !c->IsActiveAndEnabled()) continue;
            c->started_ = true;
            Guarded("Start", *c, [&] { c->Start(); });
        }
        begin = end;
    }
    pendingStarts_.Compact([](Component* c) -> int& { return c->startSlot_; });
}

void World::RunHooks(HookList& list, void (Component::*hook)(), bool Component::*wants, int Component::*slot) {
    // The length is fixed up front, so members that join during the pass first run in the next
    // one. Members that leave become nulls, which keeps the indexes steady.
    const size_t n = list.Items().size();
    for (size_t i = 0; i < n; ++i) {
        // A dozing member is passed over on its mark alone: most of a still frame's list.
        if (list.Marks()[i] == generation_) continue;
        Component* c = list.Items()[i];
        // One enabled after this frame's RunStarts is already in the list but has not had its
        // Start, so it is passed over until then.
        if (!c || !c->started_) continue;
        try {
            (c->*hook)();
        } catch (const std::exception& e) {
            Log::Error("Exception in update of " + c->TypeName() + " on '" + c->GetGameObject().Path() + "': " + e.what());
        }
        // The hook may have cleared its wants flag, or the component may have left the list
        // already, in which case its slot is -1.
        if (!(c->*wants) && c->*slot >= 0) list.Remove(c->*slot);
    }
}

void World::Step(float unscaledDelta) {
    // Worlds can be stepped in turn or from inside one another, so the world that was current is
    // put back at the end.
    World* before = g_current;
    g_current = this;
    inFrame_ = true;
    time_.BeginFrame(unscaledDelta);
    RunSystems(FramePhase::Input);
    RunSystems(FramePhase::SceneLoad);
    RunStarts();
    // BeginFrame must come first, as it adds the frame's scaled time. A 0.05 s frame with steps of
    // 0.02 s and nothing carried over runs two steps and leaves 0.01 s for later frames.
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
    // Comes after the last systems of the frame, so what was destroyed during it keeps its memory
    // until here. The lists are compacted only afterwards, when no pass is walking them and slots
    // can be renumbered.
    FlushDestroys();
    update_.Compact([](Component* c) -> int& { return c->updateSlot_; });
    lateUpdate_.Compact([](Component* c) -> int& { return c->lateSlot_; });
    fixedUpdate_.Compact([](Component* c) -> int& { return c->fixedSlot_; });
    std::erase_if(systems_, [](auto& s) { return !s.run; });
    inFrame_ = false;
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
        // With no active scene one is made, and CreateScene makes it the active one, so later
        // parentless objects land there too.
        Scene* scene = activeScene_ ? activeScene_ : &CreateScene("Untitled");
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(obj));
    }
    // Under an object still being built (a template, a scene) it comes alive with that tree.
    if (!parent || parent->inWorld_) ActivateTree(*raw);
    return raw;
}

void World::MarkTreeDead(GameObject& o) {
    Touch(o);
    o.MarkDead();
    for (auto& c : o.components_) {
        // A component destroyed earlier on its own has already left the lists and is queued for
        // its own hooks.
        if (!c->IsAlive()) continue;
        c->MarkDead();
        update_.Remove(c->updateSlot_);
        lateUpdate_.Remove(c->lateSlot_);
        fixedUpdate_.Remove(c->fixedSlot_);
        pendingStarts_.Remove(c->startSlot_);
        scheduler_.StopAll(c.get());
    }
    for (auto& ch : o.children_) MarkTreeDead(*ch);
}

void World::MarkTokensDead(GameObject& o) {
    o.ForEachInTree([](GameObject& each) {
        each.MarkDead();
        for (auto& c : each.components_) c->MarkDead();
    });
}

void World::Destroy(GameObject* object) {
    if (!Alive(object)) return;
    // Read before the marking, so that tokens made while it runs show up in the check that
    // follows; in that case the whole tree is marked a second time.
    const uint64_t tokens = Object::TokensMade();
    MarkTreeDead(*object);
    if (Object::TokensMadeSince(tokens)) MarkTokensDead(*object);
    // Only the top object is queued; the hooks and memory of its tree are handled through it. A
    // second Destroy of it, or of something marked dead below it, stops at the Alive test.
    destroyObjects_.push_back(object);
}

void World::Destroy(Component* c) {
    if (!Alive(c)) return;
    if (c == &c->GetGameObject().GetTransform()) {
        Log::Error("A transform cannot be destroyed; destroy its object '" + c->GetGameObject().Path() + "' instead");
        return;
    }
    const uint64_t tokens = Object::TokensMade();
    c->MarkDead();
    if (Object::TokensMadeSince(tokens)) c->MarkDead();
    Touch(c->GetGameObject());
    update_.Remove(c->updateSlot_);
    lateUpdate_.Remove(c->lateSlot_);
    fixedUpdate_.Remove(c->fixedSlot_);
    pendingStarts_.Remove(c->startSlot_);
    scheduler_.StopAll(c);
    destroyComponents_.push_back(c);
}

void World::DestroyComponentNow(Component* c) {
    Touch(c->GetGameObject());  // views of the tree (layout) hold pointers to what is freed here
    if (c->enabledState_) {
        // Cleared directly instead of through DisableComponent, because Destroy has already taken
        // the component out of the update lists and stopped its routines.
        c->enabledState_ = false;
        Guarded("OnDisable", *c, [&] { c->OnDisable(); });
    }
    if (c->awoken_) Guarded("OnDestroy", *c, [&] { c->OnDestroy(); });
    auto& list = c->GetGameObject().components_;
    // Looked up only after the hooks, since they may have changed the component list.
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        Unregister(*c);
        // Ownership moves out first, so the destructor runs once the list no longer contains the
        // component.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
    }
}

void World::DestroyNow(GameObject* object) {
    // Hooks run while the object is still attached, so they can reach its parents and siblings;
    // the memory goes when owned leaves scope.
    RunDestroyHooks(*object);
    std::unique_ptr<GameObject> owned = object->DetachFromParent();
}

void World::RunDestroyHooks(GameObject& object) {
    Touch(object);  // views of the tree (layout) hold pointers to what is freed here
    // The list is borrowed, so unloading many roots allocates it once; a hook that unloads
    // another scene finds it taken and makes its own.
    std::vector<Component*> tree = std::move(destroyScratch_);
    tree.clear();
    // Gathers the whole tree before any hook runs. This gives two full passes: each OnDisable in
    // the tree comes before the first OnDestroy.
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
    tree.clear();
    destroyScratch_ = std::move(tree);
}

void World::FlushDestroys() {
    // Hooks may destroy more, which lands in the emptied queues and is taken in the next round.
    // The limit ends a chain that keeps feeding itself; what remains waits for the next flush.
    for (int guard = 0; guard < 64 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++guard) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        // Components go before objects: one destroyed just before its own object is queued in the
        // same batch, and freeing the object first would leave its pointer dangling.
        for (Component* c : comps) DestroyComponentNow(c);
        for (GameObject* o : objs) DestroyNow(o);
    }
}

// --- Lookups ---

void World::VisitObjects(bool includeInactive, const std::function<bool(GameObject&)>& f) const {
    // Depth first, an object before its children. True means carry on, also when a subtree is
    // skipped, and false ends the whole visit. An object that is itself switched off hides
    // everything below it unless inactive ones are wanted.
    std::function<bool(GameObject&)> walk = [&](GameObject& o) {
        if (!o.IsAlive() || !o.inWorld_) return true;
        if (!includeInactive && !o.activeSelf_) return true;
        if (!f(o)) return false;
        for (size_t i = 0; i < o.children_.size(); ++i)
            if (!walk(*o.children_[i])) return false;
        return true;
    };
    for (size_t s = 0; s < scenes_.size(); ++s) {
        if (!scenes_[s]->loaded_) continue;
        auto& roots = scenes_[s]->roots_;
        for (size_t i = 0; i < roots.size(); ++i)
            if (!walk(*roots[i])) return;
    }
}

void World::LookupPath(const Component& c, std::vector<uint32_t>& path) const {
    path.clear();
    const GameObject& object = c.GetGameObject();
    const auto& comps = object.components_;
    // Built from the component up. An object's own components (0, then their place) come
    // before its children (their index + 1), as the walk visits an object first.
    path.push_back(static_cast<uint32_t>(std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == &c; }) - comps.begin()));
    path.push_back(0);
    const GameObject* at = &object;
    for (; at->parent_; at = at->parent_) {
        const auto& siblings = at->parent_->children_;
        path.push_back(1 + static_cast<uint32_t>(std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == at; }) - siblings.begin()));
    }
    const Scene* scene = at->scene_;
    const auto& roots = scene->roots_;
    path.push_back(static_cast<uint32_t>(std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == at; }) - roots.begin()));
    path.push_back(static_cast<uint32_t>(std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == scene; }) - scenes_.begin()));
    // Reversed so that the scene comes first and comparing two paths element by element gives the
    // visiting order. The second component on the first child of the third root in the first scene
    // has the path 0, 2, 1, 0, 1; components on that root itself start with 0, 2, 0 and so sort
    // earlier.
    std::reverse(path.begin(), path.end());
}

GameObject* World::FindByName(std::string_view name, bool includeInactive) const {
    // A name with a slash is a path that each loaded scene resolves itself. If a scene's match is
    // inactive and only active ones are wanted, the search moves on to the next scene.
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
    for (auto& s : scenes_)
        if (s->name_ == name && !s->unloading_) return s.get();
    return nullptr;
}

Scene& World::CreateScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), nextSceneHandle_++));
    Scene& s = *scenes_.back();
    s.loaded_ = true;
    ++generation_;
    if (!activeScene_) activeScene_ = &s;
    return s;
}

void World::MoveObjectToScene(GameObject* object, Scene& scene) {
    if (!Alive(object) || object->scene_ == &scene) return;
    // A scene's list holds only roots, so the object leaves its parent before it changes scene.
    // The move passes ownership along and runs no Awake or OnDestroy from here.
    if (object->parent_) object->SetParent(nullptr, true);
    std::unique_ptr<GameObject> owned = object->DetachFromParent();
    if (!owned) return;
    owned->SetSceneRecursive(&scene);
    scene.roots_.push_back(std::move(owned));
    Touch(*object);
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!Alive(object)) return;
    if (!dontDestroyScene_) {
        Scene* keep = activeScene_;
        dontDestroyScene_ = &CreateScene("DontDestroyOnLoad");
        activeScene_ = keep ? keep : activeScene_;
    }
    // The whole tree moves, not just the object asked for, because its root is what a scene owns.
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    MoveObjectToScene(root, *dontDestroyScene_);
}

void World::UnloadNow(Scene* scene) {
    if (!scene) return;
    ++generation_;
    // Queued destroys inside this scene die with it; leaving them queued would free twice.
    std::erase_if(destroyObjects_, [scene](GameObject* o) { return o->GetScene() == scene; });
    std::erase_if(destroyComponents_, [scene](Component* c) { return c->GetGameObject().GetScene() == scene; });
    const uint64_t tokens = Object::TokensMade();
    // Marking is a chain of misses per root (the object, its component list, each component)
    // once a scene outgrows the cache: the chains of roots a few ahead are fetched first,
    // so their misses overlap instead of queueing one after another.
    constexpr size_t kObjectsAhead = 8, kComponentsAhead = 4;
    const auto& live = scene->roots_;
    for (size_t i = 0; i < live.size(); ++i) {
        if (i + kObjectsAhead < live.size()) {
            const GameObject* ahead = live[i + kObjectsAhead].get();
            __builtin_prefetch(ahead);
            __builtin_prefetch(&ahead->components_);
        }
        if (i + kComponentsAhead < live.size())
            for (const auto& c : live[i + kComponentsAhead]->components_) __builtin_prefetch(c.get(), 1);
        // The entire scene is dead before the first hook runs, so hooks of one root already see
        // objects in the others as destroyed.
        MarkTreeDead(*live[i]);
    }
    if (Object::TokensMadeSince(tokens))
        for (auto& r : scene->roots_) MarkTokensDead(*r);
    // Taken out whole, then freed root by root after its hooks: detaching roots one at a
    // time from the front of the list would make an unload quadratic.
    std::vector<std::unique_ptr<GameObject>> roots = std::move(scene->roots_);
    scene->roots_.clear();
    for (auto& r : roots) {
        RunDestroyHooks(*r);
        r.reset();
    }
    scene->roots_.clear();
    // Forgotten before the search for a new active scene below, which passes over the keep-alive
    // scene and so must not compare with a stale pointer.
    if (dontDestroyScene_ == scene) dontDestroyScene_ = nullptr;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](auto& p) { return p.get() == scene; });
    if (it != scenes_.end()) scenes_.erase(it);
    if (activeScene_ == scene) {
        activeScene_ = nullptr;
        for (auto& s : scenes_)
            if (s.get() != dontDestroyScene_) { activeScene_ = s.get(); break; }
    }
}

void World::UnloadScene(Scene* scene) { UnloadNow(scene); }

Scene& World::BeginSceneLoad(std::string name, std::string filePath, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Collected first, because UnloadNow erases from scenes_ and would upset a loop over it.
        std::vector<Scene*> old;
        for (auto& s : scenes_)
            if (s.get() != dontDestroyScene_) old.push_back(s.get());
        for (Scene* s : old) UnloadNow(s);
    }
    // The scene starts out not loaded, so VisitObjects skips it while it is being filled.
    // FinishSceneLoad has to follow to bring its objects to life.
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), nextSceneHandle_++));
    Scene* scene = scenes_.back().get();
    scene->path_ = std::move(filePath);
    if (!activeScene_ || mode == LoadSceneMode::Single) activeScene_ = scene;
    return *scene;
}

void World::FinishSceneLoad(Scene& scene) {
    scene.loaded_ = true;
    ++generation_;
    // The count is fixed because an Awake may create further roots here, and CreateObject
    // activates those itself. Flags are set for all the loaded roots before the first hook, so an
    // Awake in one root can find objects in another.
    const size_t roots = scene.roots_.size();
    for (size_t i = 0; i < roots; ++i) Touch(*scene.roots_[i]);
    for (size_t i = 0; i < roots; ++i) MarkInWorld(*scene.roots_[i]);
    if (InactiveMisses* inactive = FindModule<InactiveMisses>())
        for (size_t i = 0; i < roots; ++i) NoteJoined(*scene.roots_[i], *inactive);
    // The second bound covers an Awake that takes roots out of the scene, which makes the list
    // shorter than the count.
    for (size_t i = 0; i < roots && i < scene.roots_.size(); ++i) RunActivation(*scene.roots_[i]);
}

}  // namespace engine
