/*
 * Checks the lists that engine systems keep between frames: renderers, cameras, a canvas's tree
 * and event systems. The tests change objects, step the world and read back names from the draw
 * list, so a stale entry or a wrong order shows at once. SlotList is tested alone as a container
 * that keeps join order, and the world's Generation as the number that tells when lookups may give
 * another result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/core/SlotList.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using namespace enginetest;

namespace {

struct Member {
    // The member stores its own place in the list, which lets it be removed without a search; -1
    // means it is in none.
    int slot = -1;
};

TEST(SlotList, KeepsJoinOrderThroughHolesAndRenumbersOnCompact) {
    Member a, b, c, d;
    SlotList<Member> list;
    list.Add(&a, a.slot);
    list.Add(&b, b.slot);
    list.Add(&c, c.slot);
    list.Add(&a, a.slot);  // already in
    // Removing leaves a null in place 1 and sets b.slot to -1, so the others keep their numbers
    // and the second call finds nothing to do. That is why d joins at place 3, and why code that
    // walks the items before a Compact must expect nulls.
    list.Remove(b.slot);
    list.Remove(b.slot);  // already out
    list.Add(&d, d.slot);
    EXPECT_EQ(list.Items(), (std::vector<Member*>{&a, nullptr, &c, &d}));
    // The callback returns a reference because Compact writes the new places through it: c goes
    // from 2 to 1 and d from 3 to 2. Without that, a later Remove(c.slot) would hit the wrong
    // entry.
    list.Compact([](Member* m) -> int& { return m->slot; });
    EXPECT_EQ(list.Items(), (std::vector<Member*>{&a, &c, &d}));
    EXPECT_EQ(a.slot, 0);
    EXPECT_EQ(c.slot, 1);
    EXPECT_EQ(d.slot, 2);
    EXPECT_EQ(b.slot, -1);
    list.Remove(c.slot);
    list.Compact([](Member* m) -> int& { return m->slot; });
    EXPECT_EQ(list.Items(), (std::vector<Member*>{&a, &d}));
    EXPECT_EQ(d.slot, 1);
}

struct SpriteWorld {
    World world;
    SpriteWorld() {
        Paths::Of(world).SetDataFolder(GAME_TEST_DATA_DIR);
        RenderSystem::Of(world).SetScreenSize({1280, 640});
    }
    Camera* AddCamera(const std::string& name = "Camera") {
        GameObject* o = world.CreateObject(name);
        o->GetTransform().SetPosition({0, 0, -10});
        return o->AddComponent<Camera>();
    }
    // Blocks at one place with one layer, order and depth: only the list's order tells them apart.
    SpriteRenderer* AddBlock(const std::string& name) { return world.CreateObject(name)->AddComponent<SpriteRenderer>(); }
    // The step also builds the draw list, so the names are those of the frame just made.
    std::vector<std::string> Frame() {
        world.Step(1.0f / 60.0f);
        return Names();
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        // Items come in drawing order and carry just the id of their object. The lookup is used
        // unchecked, so call this while the objects drawn are still in the world.
        for (auto& item : RenderSystem::Of(world).GetDrawList().items)
            out.push_back(static_cast<GameObject*>(world.FindByInstanceId(item.object))->Name());
        return out;
    }
    std::vector<std::string> CameraNames() {
        std::vector<std::string> out;
        for (Camera* c : RenderSystem::Of(world).Cameras()) out.push_back(c->GetGameObject().Name());
        return out;
    }
};

using Names = std::vector<std::string>;

TEST(SystemLists, RenderersDrawInEnableOrderAcrossRemovalsAndReenables) {
    SpriteWorld s;
    s.AddCamera();
    SpriteRenderer* a = s.AddBlock("a");
    SpriteRenderer* b = s.AddBlock("b");
    SpriteRenderer* c = s.AddBlock("c");
    EXPECT_EQ(s.Frame(), (Names{"a", "b", "c"}));
    b->SetEnabled(false);
    EXPECT_EQ(s.Frame(), (Names{"a", "c"}));
    // Enabling again joins at the end, so b is now drawn after c and not in its old place.
    b->SetEnabled(true);
    EXPECT_EQ(s.Frame(), (Names{"a", "c", "b"}));
    // Several changes between two frames: a destroyed, c out and back in, d new.
    s.world.Destroy(a->gameObject());
    c->gameObject()->SetActive(false);
    s.AddBlock("d");
    // c left and came back after d had joined, so it ends up behind d although it is the older
    // object.
    c->gameObject()->SetActive(true);
    EXPECT_EQ(s.Frame(), (Names{"b", "d", "c"}));
    EXPECT_EQ(s.Frame(), (Names{"b", "d", "c"}));
}

TEST(SystemLists, ASortingLayerIsLookedUpAgainWhenItsNameOrTheLayersChange) {
    SpriteWorld s;
    SortingLayers::Of(s.world).Set({"Back", "Default", "Front"});
    s.AddCamera();
    SpriteRenderer* a = s.AddBlock("a");
    s.AddBlock("b");
    EXPECT_EQ(s.Frame(), (Names{"a", "b"}));
    a->sortingLayer = "Front";
    EXPECT_EQ(s.Frame(), (Names{"b", "a"}));
    // The name stored in a is the same as before, but "Front" has gone from last to first, so a is
    // now drawn before b. A place remembered by name alone would be out of date here.
    SortingLayers::Of(s.world).Set({"Front", "Default"});
    EXPECT_EQ(s.Frame(), (Names{"a", "b"}));
}

TEST(SystemLists, DisabledCamerasAreNotVisitedAndTiesKeepLookupOrder) {
    SpriteWorld s;
    Camera* first = s.AddCamera("first");
    Camera* second = s.AddCamera("second");
    s.AddBlock("a");
    s.Frame();
    EXPECT_EQ(s.CameraNames(), (Names{"first", "second"}));
    // The one block is listed twice, once for each camera that draws it.
    EXPECT_EQ(s.Names(), (Names{"a", "a"}));
    first->SetEnabled(false);
    s.Frame();
    EXPECT_EQ(s.CameraNames(), (Names{"second"}));
    EXPECT_EQ(RenderSystem::Of(s.world).GetDrawList().cameras.size(), 1u);
    EXPECT_EQ(s.Names(), (Names{"a"}));
    // Enabled again it keeps its place among cameras of equal depth.
    first->SetEnabled(true);
    s.Frame();
    EXPECT_EQ(s.CameraNames(), (Names{"first", "second"}));
    second->gameObject()->SetActive(false);
    s.Frame();
    EXPECT_EQ(s.CameraNames(), (Names{"first"}));
    // Destroyed, it is gone from the very next build, before its OnDisable runs.
    second->gameObject()->SetActive(true);
    s.Frame();
    s.world.Destroy(first->gameObject());
    RenderSystem::Of(s.world).Build();
    EXPECT_EQ(s.CameraNames(), (Names{"second"}));
}

TEST(SystemLists, ADisabledCanvasIsNotDrawn) {
    UiWorld ui;
    ui.Picture("picture", {0, 0}, {100, 100});
    // Reads the size anew on each call, since every step builds another list.
    auto items = [&] { return RenderSystem::Of(ui.world).GetDrawList().items.size(); };
    ui.Step();
    ASSERT_EQ(items(), 1u);
    Canvas* canvas = ui.canvas->GetComponent<Canvas>();
    canvas->SetEnabled(false);
    ui.Step();
    EXPECT_EQ(items(), 0u);
    canvas->SetEnabled(true);
    ui.Step();
    EXPECT_EQ(items(), 1u);
    ui.canvas->SetActive(false);
    ui.Step();
    EXPECT_EQ(items(), 0u);
}

// A canvas keeps its tree's drawing order between frames: each change to the tree must show
// in the next frame, and a change to a group's alpha with no change to the tree as well.
TEST(SystemLists, ACanvasDrawsItsTreeAsItIsAfterEachChange) {
    UiWorld ui;
    // Steps a frame and lists the names in drawing order, with "~" after those drawn with an alpha
    // below 1.
    auto drawn = [&] {
        ui.Step();
        std::vector<std::string> names;
        for (const DrawItem& item : RenderSystem::Of(ui.world).GetDrawList().items)
            if (Object* o = ui.world.FindByInstanceId(item.object))
                names.push_back(static_cast<GameObject*>(o)->Name() + (item.color.a < 1 ? "~" : ""));
        return names;
    };
    using Names = std::vector<std::string>;
    GameObject* a = &ui.Picture("a", {0, 0}, {50, 50})->GetGameObject();
    GameObject* b = &ui.Picture("b", {60, 0}, {50, 50})->GetGameObject();
    EXPECT_EQ(drawn(), (Names{"a", "b"}));
    // The first sibling is drawn first and so lies behind the others.
    b->SetSiblingIndex(0);
    EXPECT_EQ(drawn(), (Names{"b", "a"}));
    // A child is drawn after its parent, hence c behind a in the list and on top of it on screen.
    ui.Picture("c", {0, 0}, {20, 20}, a);
    EXPECT_EQ(drawn(), (Names{"b", "a", "c"}));
    GameObject* nested = ui.Box("nested", {0, 100}, {50, 50});
    auto* inner = nested->AddComponent<Canvas>();
    ui.Picture("d", {0, 0}, {20, 20}, nested);
    EXPECT_EQ(drawn(), (Names{"b", "a", "c", "d"}));
    // This switches off the canvas below the outer one, so d goes while the rest of the tree
    // stays.
    inner->SetEnabled(false);
    EXPECT_EQ(drawn(), (Names{"b", "a", "c"}));
    inner->SetEnabled(true);
    auto* group = a->AddComponent<CanvasGroup>();
    EXPECT_EQ(drawn(), (Names{"b", "a", "c", "d"}));
    // The group sits on a, and its alpha reaches the child c as well, but not d in another branch.
    group->alpha = 0.5f;
    EXPECT_EQ(drawn(), (Names{"b", "a~", "c~", "d"}));
    a->SetActive(false);
    EXPECT_EQ(drawn(), (Names{"b", "d"}));
    ui.world.Destroy(b);
    EXPECT_EQ(drawn(), (Names{"d"}));
    // The box had nothing to draw until now; with an Image it appears, and before its child d.
    nested->AddComponent<Image>();
    EXPECT_EQ(drawn(), (Names{"nested", "d"}));
}

TEST(SystemLists, TheCurrentEventSystemFollowsEnablesDisablesAndDestroys) {
    UiWorld ui;
    EventSystem* first = EventSystem::Current(ui.world);
    ASSERT_NE(first, nullptr);
    auto* second = ui.world.CreateObject("Second")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::Current(ui.world), first);
    first->SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(ui.world), second);
    first->SetEnabled(true);
    // The first event system is current again as soon as it is enabled, unlike a renderer, which
    // would go to the end of its list.
    EXPECT_EQ(EventSystem::Current(ui.world), first);
    ui.world.Destroy(first->gameObject());
    // No step has run since Destroy, yet the destroyed one is already passed over.
    EXPECT_EQ(EventSystem::Current(ui.world), second);
    ui.Step();
    EXPECT_EQ(EventSystem::Current(ui.world), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(EventSystem::Current(ui.world), nullptr);
}

TEST(WorldGeneration, ChangesWithWhatLookupsCanFindAndNotWithMotion) {
    World world;
    GameObject* a = world.CreateObject("a");
    GameObject* b = world.CreateObject("b");
    Camera* cam = a->AddComponent<Camera>();
    struct Case {
        const char* change;
        std::function<void()> make;
        bool counts;
    };
    Scene* extra = nullptr;
    // The cases run in this order on one world and depend on each other: the camera must be
    // enabled before it can be destroyed, and the scene unloaded last is the one that the case
    // before it stored in extra.
    const std::vector<Case> cases = {
        {"create an object", [&] { world.CreateObject("c"); }, true},
        {"add a component", [&] { b->AddComponent<Camera>(); }, true},
        {"disable a component", [&] { cam->SetEnabled(false); }, true},
        {"enable a component", [&] { cam->SetEnabled(true); }, true},
        {"deactivate an object", [&] { a->SetActive(false); }, true},
        {"activate an object", [&] { a->SetActive(true); }, true},
        {"reparent", [&] { b->SetParent(a); }, true},
        {"reorder siblings", [&] { world.CreateObject("d", a)->SetAsFirstSibling(); }, true},
        {"move an object", [&] { a->GetTransform().SetPosition({1, 2, 3}); }, false},
        {"step a frame", [&] { world.Step(1.0f / 60.0f); }, false},
        {"destroy a component", [&] { world.Destroy(cam); }, true},
        {"destroy an object", [&] { world.Destroy(b); }, true},
        {"create a scene", [&] { extra = &world.CreateScene("extra"); }, true},
        {"unload a scene", [&] { world.UnloadScene(extra); }, true},
    };
    world.Step(1.0f / 60.0f);
    for (const Case& c : cases) {
        // Read again for each case, so a change is put down to the one call between the two
        // readings, with no step to help it along.
        const uint64_t before = world.Generation();
        c.make();
        EXPECT_EQ(world.Generation() != before, c.counts) << c.change;
    }
    World other;
    // Generations belong to one world and could be equal in two, whereas the serial tells the
    // worlds apart.
    EXPECT_NE(other.Serial(), world.Serial());
}

}  // namespace
