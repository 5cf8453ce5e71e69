/*
 * Drives small worlds through scene loads, activation, destruction and frame steps, then compares
 * the hooks that ran with an expected list. Recorder components write their hook calls to the
 * shared Journal(), and Take() reads and empties it, so a test drains the setup entries before the
 * action it measures. Entry order matters as much as content, because many tests compare the whole
 * list. The later tests check lookups, scene replacement, reparenting, rectangle layout and
 * instance ids by reading state directly, with the journal or a log capture where hooks or
 * messages count.
 */
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/scene/SceneFiles.h"

using namespace engine;
using namespace enginetest;

namespace {

// Parsing throws on malformed text, so a mistake in a test's JSON ends that test with an exception
// instead of producing an empty scene.
Scene* Load(TestWorld& t, const char* text) {
    return engine::SceneFiles::Of(t.world).LoadSceneFromJson("test", nlohmann::json::parse(text), "test.json", LoadSceneMode::Additive);
}

// Returns the entries written since the last call. The plain auto takes a copy, which is needed
// because the next line clears the shared list itself.
std::vector<std::string> Take() {
    auto j = Journal();
    Journal().clear();
    return j;
}

TEST(Lifecycle, SceneLoadRunsAwakeEnableThenStartBeforeFirstUpdate) {
    TestWorld t;
    // A and its active child B should run everything, while C and D each lack one condition: C's
    // object is inactive, D's component is disabled.
    auto doc = nlohmann::json::parse(R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder"}],
         "children": [{"name": "B", "components": [{"type": "Recorder"}]},
                      {"name": "C", "active": false, "components": [{"type": "Recorder"}]}]},
        {"name": "D", "components": [{"type": "Recorder", "enabled": false}]}
    ]})");
    engine::SceneFiles::Of(t.world).LoadSceneFromJson("s", doc, "s.json", LoadSceneMode::Additive);
    // Depth-first, each component's Awake then OnEnable; the inactive C sleeps; the disabled
    // D is awoken but not enabled.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "D.Awake"}));
    t.Step();
    // All Start hooks come before the first Update, not paired per component. C and D appear in
    // neither group.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Start", "B.Start", "A.Update", "B.Update"}));
}

TEST(Lifecycle, AwakeFindsEveryObjectOfTheSameSceneLoad) {
    // Looks, from its own Awake, for a root that stands after it in the document. It can be found
    // only if the load creates all objects before it runs the first Awake.
    struct Seeker : Component {
        bool found = false;
        void Awake() override { found = GetWorld().FindByName("LastRoot") != nullptr; }
    };
    // The load resolves the JSON "type" by this name, so registering has to come first. The
    // registry is global, so the entry outlasts this test.
    ComponentRegistry::Global().Register<Seeker>("Seeker");
    TestWorld t;
    Scene* s = Load(t, R"({"objects": [{"name": "First", "components": [{"type": "Seeker"}]}, {"name": "LastRoot"}]})");
    EXPECT_TRUE(s->FindRoot("First")->GetComponent<Seeker>()->found);
}

TEST(Lifecycle, LaterActivationAndEnablingRunTheMissingHooks) {
    TestWorld t;
    auto doc = nlohmann::json::parse(R"({"objects": [
        {"name": "C", "active": false, "components": [{"type": "Recorder"}]},
        {"name": "D", "components": [{"type": "Recorder", "enabled": false}]}]})");
    Scene* s = engine::SceneFiles::Of(t.world).LoadSceneFromJson("s", doc, "s.json", LoadSceneMode::Additive);
    t.Step();
    // Drops D.Awake, which the load already ran. That is why D shows only OnEnable below while C,
    // asleep until now, shows both hooks.
    Take();
    s->FindRoot("C")->SetActive(true);
    s->FindRoot("D")->GetComponent<Recorder>()->SetEnabled(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"C.Awake", "C.OnEnable", "D.OnEnable"}));
    t.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"C.Start", "D.Start", "C.Update", "D.Update"}));
    s->FindRoot("C")->SetActive(false);
    // No step separates the two calls, so the expected pair shows that OnDisable and OnEnable run
    // inside SetActive and do not wait for a frame.
    s->FindRoot("C")->SetActive(true);
    // Awake and Start run once in a component's life.
    EXPECT_EQ(Take(), (std::vector<std::string>{"C.OnDisable", "C.OnEnable"}));
}

TEST(Lifecycle, DeactivatingAParentDisablesTheSubtreeAndStopsUpdates) {
    TestWorld t;
    GameObject* root = t.world.CreateObject("P");
    GameObject* child = t.world.CreateObject("Q", root);
    auto* rec = child->AddComponent<Recorder>();
    t.Step();
    Take();
    root->SetActive(false);
    // The child's own flag stays true. It is inactive only through its parent, so reactivating the
    // parent would not need to touch the child.
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    int before = rec->updateCount;
    t.Step(3);
    EXPECT_EQ(rec->updateCount, before);
    // Three frames passed, yet the one entry is OnDisable: the hook runs once for the change, not
    // once per inactive frame.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Q.OnDisable"}));
}

TEST(Lifecycle, ComponentAddedAtRunTimeStartsNextFrame) {
    TestWorld t;
    GameObject* o = t.world.CreateObject("R");
    auto* rec = o->AddComponent<Recorder>();
    // Awake and OnEnable have run by the time AddComponent returns. Start waits for the next step,
    // where it comes just ahead of the first Update.
    EXPECT_EQ(Take(), (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
    t.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"R.Start", "R.Update"}));
    EXPECT_EQ(rec->updateCount, 1);
}

// Types that override a hook in each way a type can: each must still be called, whether the
// override is its own, its base's, or out of reach.
struct CountsUpdate : Component {
    int updates = 0;
    void Update() override { ++updates; }
};
// Declares nothing itself, so its Update is found only by a check that also looks at base classes.
struct InheritsUpdate : CountsUpdate {};
// The override is private, so outside code cannot name it through this type. A virtual call
// through Component still reaches it, because access is checked against the type used for the
// call.
class HidesLateUpdate : public Component {
public:
    int lates = 0;

private:
    void LateUpdate() override { ++lates; }
};
struct InheritsHiddenLateUpdate : HidesLateUpdate {};
struct CountsFixedUpdate : Component {
    int fixeds = 0;
    void FixedUpdate() override { ++fixeds; }
};
struct StartsOnly : Component {
    int starts = 0;
    void Start() override { ++starts; }
};
// Overrides none of the per-frame hooks and no Start, so it stands for a component that can be
// left out of those calls but must still hear about enabling and disabling.
struct Passive : Component {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// A kKeeps constant is true when neither the type nor a base below Component overrides that hook.
// A wrong answer would be a build error here, before any test runs.
static_assert(kKeepsUpdate<Passive> && kKeepsLateUpdate<Passive> && kKeepsFixedUpdate<Passive> && kKeepsStart<Passive>);
// InheritsUpdate covers both answers in one type: it loses Update through CountsUpdate but still
// keeps LateUpdate.
static_assert(!kKeepsUpdate<CountsUpdate> && !kKeepsUpdate<InheritsUpdate> && kKeepsLateUpdate<InheritsUpdate>);
static_assert(!kKeepsLateUpdate<HidesLateUpdate> && !kKeepsLateUpdate<InheritsHiddenLateUpdate>);
static_assert(!kKeepsStart<StartsOnly> && kKeepsUpdate<StartsOnly>);

TEST(Lifecycle, EachOverriddenHookRunsWhereverItIsDeclared) {
    TestWorld t;
    GameObject* o = t.world.CreateObject("O");
    auto* update = o->AddComponent<CountsUpdate>();
    auto* inherited = o->AddComponent<InheritsUpdate>();
    auto* hidden = o->AddComponent<HidesLateUpdate>();
    auto* hiddenInherited = o->AddComponent<InheritsHiddenLateUpdate>();
    auto* starts = o->AddComponent<StartsOnly>();
    auto* passive = o->AddComponent<Passive>();
    t.Step(3);
    EXPECT_EQ(update->updates, 3);
    EXPECT_EQ(inherited->updates, 3);
    EXPECT_EQ(hidden->lates, 3);
    EXPECT_EQ(hiddenInherited->lates, 3);
    EXPECT_EQ(starts->starts, 1);
    // A component without per-frame hooks is still enabled and disabled with its object.
    EXPECT_EQ(passive->enables, 1);
    o->SetActive(false);
    EXPECT_EQ(passive->disables, 1);
    o->SetActive(true);
    EXPECT_EQ(passive->enables, 2);
    // The object was hidden and shown between steps, so no frame was missed: 3 + 2 = 5 updates.
    // Start stays at 1 because enabling again does not repeat it.
    t.Step(2);
    EXPECT_EQ(update->updates, 5);
    EXPECT_EQ(starts->starts, 1);
}

TEST(Lifecycle, FixedUpdateRunsOnceForEachFixedStep) {
    TestWorld t;
    // Both step lengths are powers of two and therefore exact in floating point. Four frames of
    // 0.125 make 0.5 seconds, which is exactly eight steps of 0.0625 with no rounding to lose or
    // add one.
    t.world.GetTime().SetFixedDeltaTime(0.0625f);
    auto* fixed = t.world.CreateObject("F")->AddComponent<CountsFixedUpdate>();
    t.Step(4, 0.125f);
    EXPECT_EQ(fixed->fixeds, 8);
}

TEST(Lifecycle, DestroyIsDeferredButReadsAsGoneAtOnce) {
    TestWorld t;
    GameObject* o = t.world.CreateObject("X");
    GameObject* child = t.world.CreateObject("Y", o);
    child->AddComponent<Recorder>();
    // The weak references are taken while both targets live. Destroying the parent must kill the
    // one to the child's component too, although only the parent is named in the call.
    Weak<GameObject> weakObject(o);
    Weak<Recorder> weakRec(child->GetComponent<Recorder>());
    t.Step();
    Take();
    t.world.Destroy(o);
    EXPECT_FALSE(weakObject);
    EXPECT_FALSE(weakRec);
    // WasSet tells a reference whose target has gone from one that never had a target; both are
    // false when tested.
    EXPECT_TRUE(weakRec.WasSet());
    EXPECT_EQ(t.world.FindByName("X"), nullptr);
    EXPECT_TRUE(Take().empty());  // hooks wait for the end of the frame
    t.Step();
    // There is no Y.Update before these hooks: a destroyed tree gets no more updates in the frame
    // that removes it.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Y.OnDisable", "Y.OnDestroy"}));
    EXPECT_TRUE(t.world.ActiveScene()->RootObjects().empty());
}

// Two paths can reach the same component here, the queue of destroys and the scene's unload. The
// test covers a queued object, a queued component and a world that ends without another step.
TEST(Lifecycle, UnloadingASceneWithQueuedDestroysRunsEachHookOnce) {
    auto doc = nlohmann::json::parse(R"({"objects": [{"name": "Gone", "components": [{"type": "Recorder"}]},
        {"name": "Part", "components": [{"type": "Recorder", "label": "part"}, {"type": "Mover"}]}]})");
    {
        TestWorld t;
        Scene* s = engine::SceneFiles::Of(t.world).LoadSceneFromJson("s", doc, "s.json", LoadSceneMode::Additive);
        t.Step();
        Take();
        t.world.Destroy(s->FindRoot("Gone"));
        t.world.Destroy(s->FindRoot("Part")->GetComponent<Mover>());
        t.world.UnloadScene(s);
        // This step gives any destroy left in the queue a chance to run a second time or touch
        // freed objects. Nothing may be added to the journal by it.
        t.Step();
        // The second object's Recorder carries the label "part", which its entries use in place of
        // the object's name. The Mover writes nothing.
        EXPECT_EQ(Take(), (std::vector<std::string>{"Gone.OnDisable", "Gone.OnDestroy", "part.OnDisable", "part.OnDestroy"}));
    }
    {
        TestWorld t;  // the world ends with destroys still queued
        Scene* s = engine::SceneFiles::Of(t.world).LoadSceneFromJson("s", doc, "s.json", LoadSceneMode::Additive);
        t.world.Destroy(s->FindRoot("Gone"));
    }
    // Checked after the block because the world's destructor runs the hook. The list also holds
    // entries from the load, so one entry is counted instead of comparing the whole list.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Gone.OnDestroy"), 1);
}

// Notes, when its object is destroyed, whether the root before it is still there, and
// leaves a new object behind in the scene.
class UnloadProbe : public Component {
public:
    // Kept as an id and not a pointer, since the earlier root may already be freed when it is
    // looked up. The first root gets 0, which matches no object.
    uint64_t previousRoot = 0;
    void OnDestroy() override {
        World& world = gameObject()->GetWorld();
        Journal().push_back(gameObject()->Name() + (world.FindByInstanceId(previousRoot) ? " sees the root before" : " alone"));
        // Adds an object to the world in the middle of an unload, so the unload must cope with its
        // scene changing while it is being taken apart.
        world.CreateObject("left by " + gameObject()->Name());
    }
};

TEST(Lifecycle, UnloadingFreesEachRootAfterItsOwnHooksInSceneOrder) {
    std::string objects;
    // Builds roots R0 to R11, each with a Recorder and one child, C0 to C11. The children have no
    // components and so add nothing to the journal.
    for (int i = 0; i < 12; ++i)
        objects += (i ? ", " : "") + std::string(R"({"name": "R)") + std::to_string(i) +
                   R"(", "components": [{"type": "Recorder"}], "children": [{"name": "C)" + std::to_string(i) + R"("}]})";
    TestWorld t;
    Scene* s = engine::SceneFiles::Of(t.world).LoadSceneFromJson("s", nlohmann::json::parse(R"({"objects": [)" + objects + "]}"), "s.json",
                                         LoadSceneMode::Additive);
    ASSERT_EQ(s->RootObjects().size(), 12u);
    uint64_t previous = 0;
    for (auto& root : s->RootObjects()) {
        // Links each root to the one before it: R1 holds the id of R0, R2 that of R1. The probe is
        // added after the Recorder, so its entry follows the Recorder's.
        root->AddComponent<UnloadProbe>()->previousRoot = previous;
        previous = root->InstanceId();
    }
    t.Step();
    Take();
    t.world.UnloadScene(s);
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i) {
        const std::string r = "R" + std::to_string(i);
        // "alone" means the previous root could no longer be found when this one's OnDestroy ran.
        // Disabling all roots first, or keeping them findable until the end, would give a
        // different list.
        expected.insert(expected.end(), {r + ".OnDisable", r + ".OnDestroy", r + " alone"});
    }
    EXPECT_EQ(Take(), expected);
    EXPECT_EQ(t.world.GetSceneByName("s"), nullptr);
    // The second argument includes inactive objects. The object left by R3 must have gone with the
    // unload instead of surviving it.
    EXPECT_EQ(t.world.FindByName("left by R3", true), nullptr);
}

TEST(Lifecycle, DestroyedComponentIsNotUpdatedAndIsRemovedAtFrameEnd) {
    TestWorld t;
    GameObject* o = t.world.CreateObject("Z");
    auto* rec = o->AddComponent<Recorder>();
    t.Step();
    Take();
    t.world.Destroy(rec);
    // The component is hidden from lookups at once, while its OnDisable and OnDestroy wait for the
    // step below.
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    t.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Z.OnDisable", "Z.OnDestroy"}));
    EXPECT_EQ(o->Components().size(), 1u);  // the transform stays
}

// Updates run in the order components joined the list: one that leaves keeps the others'
// places, one that joins (or is enabled again) runs from the next frame on, after the rest.
// One that dozes keeps its place too, and runs there again on the frame it is woken.
TEST(Lifecycle, ChangesDuringAnUpdateKeepTheOrderOfTheOthers) {
    // Runs a case's change from inside its own Update, while the world is partway through the list
    // of updates.
    struct Actor : Component {
        std::function<void()> act;
        void Update() override {
            Journal().push_back("B.Update");
            // The exchange empties act before calling it, so the change happens in one frame only
            // and the following frame shows just its lasting effect.
            if (auto a = std::exchange(act, nullptr)) a();
        }
    };
    struct Objects {
        World& world;
        Recorder &a, &c, &d;
    };
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture; whatever they change comes in
        // through Objects.
        void (*act)(Objects& o);
        std::vector<std::string> thisFrame, nextFrame;
        bool cDozes = false;  // from the frame before
    };
    // In the dozing rows C is already asleep when the measured frame begins. Wake, or creating any
    // object, brings one update in C's old place, after which it dozes again and is missing from
    // nextFrame. In the row that adds E, Awake and OnEnable run at once, but Start and the first
    // Update belong to the next frame, with E.Start ahead of all updates.
    const Case cases[] = {
        {"nothing", [](Objects&) {}, {"B.Update", "C.Update", "D.Update"}, {"A.Update", "B.Update", "C.Update", "D.Update"}},
        {"a later one disabled", [](Objects& o) { o.c.SetEnabled(false); }, {"B.Update", "C.OnDisable", "D.Update"},
         {"A.Update", "B.Update", "D.Update"}},
        {"an earlier one disabled and enabled again",
         [](Objects& o) {
             // A has already updated in this frame and does not run again. Leaving the list costs
             // it its place, so next frame it comes after D.
             o.a.SetEnabled(false);
             o.a.SetEnabled(true);
         },
         {"B.Update", "A.OnDisable", "A.OnEnable", "C.Update", "D.Update"}, {"B.Update", "C.Update", "D.Update", "A.Update"}},
        {"a later one's object hidden and shown again",
         [](Objects& o) {
             // C's turn has not come yet, but rejoining puts it off to the next frame, where it
             // runs after D. The result is the same as for disabling the component itself.
             o.c.GetGameObject().SetActive(false);
             o.c.GetGameObject().SetActive(true);
         },
         {"B.Update", "C.OnDisable", "C.OnEnable", "D.Update"}, {"A.Update", "B.Update", "D.Update", "C.Update"}},
        {"a later one destroyed", [](Objects& o) { o.world.Destroy(&o.c); }, {"B.Update", "D.Update", "C.OnDisable", "C.OnDestroy"},
         {"A.Update", "B.Update", "D.Update"}},
        {"one added", [](Objects& o) { o.world.CreateObject("E")->AddComponent<Recorder>(); },
         {"B.Update", "E.Awake", "E.OnEnable", "C.Update", "D.Update"}, {"E.Start", "A.Update", "B.Update", "C.Update", "D.Update", "E.Update"}},
        {"a later one done with updates", [](Objects& o) { o.c.updates = false; }, {"B.Update", "D.Update"},
         {"A.Update", "B.Update", "D.Update"}},
        {"a later one dozing", [](Objects&) {}, {"B.Update", "D.Update"}, {"A.Update", "B.Update", "D.Update"}, true},
        {"a later one dozing, woken", [](Objects& o) { o.c.Wake(); }, {"B.Update", "C.Update", "D.Update"},
         {"A.Update", "B.Update", "D.Update"}, true},
        {"a later one dozing, the tree changed", [](Objects& o) { o.world.CreateObject("E"); }, {"B.Update", "C.Update", "D.Update"},
         {"A.Update", "B.Update", "D.Update"}, true},
        {"a later one dozing, disabled and enabled again",
         [](Objects& o) {
             // Unlike waking, this takes C off the list and adds it anew: it loses its place,
             // misses this frame and updates next frame after D.
             o.c.SetEnabled(false);
             o.c.SetEnabled(true);
         },
         {"B.Update", "C.OnDisable", "C.OnEnable", "D.Update"}, {"A.Update", "B.Update", "D.Update", "C.Update"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld t;
        // The order of these four lines sets the update order A, B, C, D, which leaves one
        // component before the actor and two after it.
        auto* a = t.world.CreateObject("A")->AddComponent<Recorder>();
        auto* actor = t.world.CreateObject("B")->AddComponent<Actor>();
        auto* cc = t.world.CreateObject("C")->AddComponent<Recorder>();
        auto* d = t.world.CreateObject("D")->AddComponent<Recorder>();
        // Set before the first step so that C is dozing by the end of it. That step also uses up
        // the Start hooks, which would otherwise show in the measured frame.
        cc->dozes = c.cDozes;
        t.Step();
        Objects objects{t.world, *a, *cc, *d};
        // Installed after the setup step, or the actor would spend it there. The captured
        // references stay valid because c, objects and the world outlive both later steps.
        actor->act = [&] { c.act(objects); };
        Take();
        t.Step();
        std::vector<std::string> thisFrame = Take();
        // A ran before the change: the frame's record starts at the actor's update.
        ASSERT_FALSE(thisFrame.empty());
        EXPECT_EQ(thisFrame.front(), "A.Update");
        thisFrame.erase(thisFrame.begin());
        EXPECT_EQ(thisFrame, c.thisFrame);
        t.Step();
        EXPECT_EQ(Take(), c.nextFrame);
    }
}

TEST(Lifecycle, LookupsFollowSceneOrderThenDepthFirst) {
    TestWorld t;
    auto first = nlohmann::json::parse(R"({"objects": [
        {"name": "A", "children": [{"name": "A1", "components": [{"type": "Recorder", "label": "a1"}]}]},
        {"name": "B", "tag": "Enemy", "components": [{"type": "Recorder", "label": "b"}]}]})");
    auto second = nlohmann::json::parse(R"({"objects": [
        {"name": "C", "tag": "Enemy", "components": [{"type": "Recorder", "label": "c"}]},
        {"name": "H", "active": false, "components": [{"type": "Recorder", "label": "h"}]}]})");
    engine::SceneFiles::Of(t.world).LoadSceneFromJson("one", first, "one.json", LoadSceneMode::Additive);
    engine::SceneFiles::Of(t.world).LoadSceneFromJson("two", second, "two.json", LoadSceneMode::Additive);
    std::vector<std::string> labels;
    // Scene "one" comes before "two", and a child before its parent's next sibling, hence a1, b,
    // c. The h component is missing because its object is inactive; passing true below brings it
    // in.
    for (auto* r : t.world.FindObjectsOfType<Recorder>()) labels.push_back(r->label);
    EXPECT_EQ(labels, (std::vector<std::string>{"a1", "b", "c"}));
    labels.clear();
    for (auto* r : t.world.FindObjectsOfType<Recorder>(true)) labels.push_back(r->label);
    EXPECT_EQ(labels, (std::vector<std::string>{"a1", "b", "c", "h"}));
    // Base-class queries find derived types.
    EXPECT_EQ(t.world.FindObjectOfType<Component>()->gameObject()->Name(), "A");
    // Both B and C carry the tag. B wins because its scene was loaded first.
    EXPECT_EQ(t.world.FindWithTag("Enemy")->Name(), "B");
    EXPECT_EQ(t.world.FindAllWithTag("Enemy").size(), 2u);
    EXPECT_EQ(t.world.FindByName("H"), nullptr);
    EXPECT_NE(t.world.FindByName("H", true), nullptr);
    // A slash walks from parent to child, so this finds A1 under A.
    EXPECT_EQ(t.world.FindByName("A/A1")->Name(), "A1");
}

TEST(Lifecycle, SingleLoadReplacesScenesButKeepsDontDestroyOnLoad) {
    TestWorld t;
    auto doc = nlohmann::json::parse(R"({"objects": [{"name": "Keep"}, {"name": "Lose", "components": [{"type": "Recorder"}]}]})");
    Scene* s = engine::SceneFiles::Of(t.world).LoadSceneFromJson("a", doc, "a.json", LoadSceneMode::Single);
    // Marks the object before the next Single load; being in scene "a" would otherwise remove it
    // along with Lose.
    t.world.DontDestroyOnLoad(s->FindRoot("Keep"));
    Take();
    engine::SceneFiles::Of(t.world).LoadSceneFromJson("b", nlohmann::json::parse(R"({"objects": [{"name": "New"}]})"), "b.json", LoadSceneMode::Single);
    EXPECT_NE(t.world.FindByName("Keep"), nullptr);
    EXPECT_NE(t.world.FindByName("New"), nullptr);
    EXPECT_EQ(t.world.FindByName("Lose"), nullptr);
    // No step was taken, so the Single load itself must have run the old scene's hooks before it
    // returned. Nothing from Keep or New appears, as neither has a Recorder.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Lose.OnDisable", "Lose.OnDestroy"}));
    EXPECT_EQ(t.world.ActiveScene()->Name(), "b");
}

TEST(Lifecycle, AsyncSceneLoadCompletesOnALaterFrameWithProgress) {
    TestWorld t;
    auto op = engine::SceneFiles::Of(t.world).LoadSceneAsync("simple", LoadSceneMode::Additive);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(op->Progress(), 0.0f);
    // The load needs two steps: the first leaves it unfinished but with some progress, the second
    // completes it and fills in the scene.
    t.Step();
    EXPECT_FALSE(op->IsDone());
    EXPECT_GT(op->Progress(), 0.0f);
    t.Step();
    ASSERT_TRUE(op->IsDone());
    ASSERT_NE(op->scene, nullptr);
    EXPECT_EQ(op->scene->Name(), "simple");
    EXPECT_NE(t.world.FindByName("Simple"), nullptr);
    auto missing = engine::SceneFiles::Of(t.world).LoadSceneAsync("no_such_scene");
    // Opened between the request and the step, so the error has to be logged by the step. A failed
    // load is still done, which lets code waiting on IsDone go on; failed tells the two outcomes
    // apart.
    LogCapture log;
    t.Step();
    EXPECT_TRUE(missing->IsDone());
    EXPECT_TRUE(missing->failed);
    EXPECT_TRUE(log.Contains("no_such_scene", LogLevel::Error));
}

TEST(Lifecycle, ReparentKeepsWorldPositionWhenAsked) {
    TestWorld t;
    GameObject* a = t.world.CreateObject("A");
    a->GetTransform().SetLocalPosition({10, 0, 0});
    a->GetTransform().SetLocalRotation(90);
    a->GetTransform().SetLocalScale({2, 2, 1});
    GameObject* b = t.world.CreateObject("B");
    b->GetTransform().SetLocalPosition({1, 1, 0});
    // Keeping the world pose means new local values. B stays at (1,1): relative to A that is
    // (-9,1), turned back by 90 degrees (1,9), and divided by the scale (0.5,4.5). Rotation and
    // scale must likewise cancel A's.
    b->SetParent(a, true);
    Vec3 p = b->GetTransform().Position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 1, 1e-4);
    EXPECT_NEAR(b->GetTransform().Rotation(), 0, 1e-4);
    EXPECT_NEAR(b->GetTransform().LossyScale().x, 1, 1e-4);
    GameObject* c = t.world.CreateObject("C");
    c->GetTransform().SetLocalPosition({1, 0, 0});
    c->SetParent(a, false);
    p = c->GetTransform().Position();  // (1,0) rotated 90 and scaled 2, then moved by (10,0)
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_EQ(a->ChildCount(), 2u);
    // C joined after B and so was the second child; this moves it to index 0.
    c->SetAsFirstSibling();
    EXPECT_EQ(a->Child(0), c);
    LogCapture log;
    a->SetParent(c);  // a cycle is refused
    // A is C's parent, so the refused call must leave A a root and say why in the log.
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_TRUE(log.Contains("own descendant"));
}

TEST(RectTransform, AnchorsAndPivotGiveTheWorldCorners) {
    TestWorld t;
    GameObject* canvas = t.world.CreateObject("Canvas", nullptr, true);
    auto* root = canvas->GetRectTransform();
    // The canvas now spans x from -400 to 400 and y from -300 to 300; the expected corners below
    // are measured against those edges.
    root->SetSizeDelta({800, 600});  // centred on the origin
    GameObject* panel = t.world.CreateObject("Panel", canvas, true);
    auto* rt = panel->GetRectTransform();
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Vec2 bottomLeft, topRight;
    };
    // With both anchors at one point, sizeDelta is the size. In the second case the anchor is
    // (-400,-300), moved by (10,20) to (-390,-280), and adding 100 by 50 gives (-290,-230). With
    // anchors apart, sizeDelta is added to the span between them: the third case is 800 - 20 = 780
    // wide and 600 - 20 = 580 high, centred.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {-50, -25}, {50, 25}},
        {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {-390, -280}, {-290, -230}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {-390, -290}, {390, 290}},
        {{1, 1}, {1, 1}, {1, 1}, {100, 100}, {0, 0}, {300, 200}, {400, 300}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 5}, {-400, -295}, {400, -255}},
    };
    for (const Case& c : cases) {
        // The same panel serves every case, so all five values are set each time and nothing
        // carries over from the case before.
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        auto corners = rt->WorldCorners();
        // The corners run bottom-left, top-left, top-right, so index 0 and index 2 are the
        // opposite ends of the rectangle.
        EXPECT_NEAR(corners[0].x, c.bottomLeft.x, 1e-3);
        EXPECT_NEAR(corners[0].y, c.bottomLeft.y, 1e-3);
        EXPECT_NEAR(corners[2].x, c.topRight.x, 1e-3);
        EXPECT_NEAR(corners[2].y, c.topRight.y, 1e-3);
        EXPECT_NEAR(corners[1].x, c.bottomLeft.x, 1e-3);  // top-left
        EXPECT_NEAR(corners[1].y, c.topRight.y, 1e-3);
    }
    // Offsets are the edges relative to the anchors.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    // With the anchors on the canvas corners, the minimum is -400 + 10 = -390 and -300 + 20 =
    // -280, and the maximum is 400 - 30 = 370 and 300 - 40 = 260.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    auto corners = rt->WorldCorners();
    EXPECT_NEAR(corners[0].x, -390, 1e-3);
    EXPECT_NEAR(corners[0].y, -280, 1e-3);
    EXPECT_NEAR(corners[2].x, 370, 1e-3);
    EXPECT_NEAR(corners[2].y, 260, 1e-3);
}

// Ids are handed out across all worlds, so a world's table has gaps: each world finds its own
// objects and components, over many pages of ids, and nothing once it is destroyed or freed.
TEST(Lifecycle, EachWorldFindsItsObjectsByInstanceIdUntilTheyGo) {
    World a;
    World b;
    Scene& sceneB = b.CreateScene("b");
    std::vector<GameObject*> inA, inB;
    for (int i = 0; i < 5000; ++i) {
        // Mixes the creation so that ids alternate between worlds: two of every three objects go
        // to a, 3333 in all, and 1667 to b.
        if (i % 3) inA.push_back(a.CreateObject("a" + std::to_string(i)));
        else inB.push_back(b.CreateObject("b" + std::to_string(i)));
    }
    for (GameObject* o : inA) {
        ASSERT_EQ(a.FindByInstanceId(o->InstanceId()), o);
        // A transform has an id of its own, separate from its object's, and the lookup returns the
        // component itself.
        ASSERT_EQ(a.FindByInstanceId(o->GetTransform().InstanceId()), &o->GetTransform());
        ASSERT_EQ(b.FindByInstanceId(o->InstanceId()), nullptr);
    }
    for (GameObject* o : inB) ASSERT_EQ(b.FindByInstanceId(o->InstanceId()), o);
    EXPECT_EQ(a.FindByInstanceId(0), nullptr);
    // The largest possible id lies far beyond any handed out; the lookup must answer null for it
    // as it does for 0.
    EXPECT_EQ(a.FindByInstanceId(~uint64_t{0}), nullptr);

    std::vector<uint64_t> destroyed;
    for (size_t i = 0; i < inA.size(); i += 2) {
        // The ids are copied out because the pointers in inA dangle once the step below has freed
        // their objects.
        destroyed.push_back(inA[i]->InstanceId());
        a.Destroy(inA[i]);
    }
    for (uint64_t id : destroyed) ASSERT_EQ(a.FindByInstanceId(id), nullptr);  // gone at once
    a.Step(1.0f / 60);
    for (uint64_t id : destroyed) ASSERT_EQ(a.FindByInstanceId(id), nullptr);  // and freed
    // The odd entries were left alone and must still be found, though their neighbours in the
    // table are gone.
    for (size_t i = 1; i < inA.size(); i += 2) ASSERT_EQ(a.FindByInstanceId(inA[i]->InstanceId()), inA[i]);

    std::vector<uint64_t> unloaded;
    // Also copied before the objects go, since the unload frees them and InstanceId could not be
    // called afterwards.
    for (GameObject* o : inB) unloaded.push_back(o->InstanceId());
    b.UnloadScene(&sceneB);
    for (uint64_t id : unloaded) ASSERT_EQ(b.FindByInstanceId(id), nullptr);
    // World b must still take and find new objects after the unload.
    GameObject* later = b.CreateObject("later");
    EXPECT_EQ(b.FindByInstanceId(later->InstanceId()), later);
    // Unloading in b must not disturb a. Index 1 is odd, so this object was not among those
    // destroyed above.
    EXPECT_EQ(a.FindByInstanceId(inA[1]->InstanceId()), inA[1]);
}

}  // namespace
