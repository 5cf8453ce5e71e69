#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "UiTestWorld.h"
#include "engine/render/Camera.h"
#include "engine/input/InputMap.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SceneFiles.h"
#include "engine/core/World.h"

using namespace engine;
using namespace enginetest;

namespace {

struct SceneWorld {
    World world;
    SceneWorld() {
        Paths::Of(world).SetDataFolder(GAME_TEST_DATA_DIR);
        engine::SceneFiles::Of(world).SetSceneFolder(std::string(GAME_TEST_DATA_DIR) + "/scenes");
        engine::SceneFiles::Of(world).SetTemplateFolder(std::string(GAME_TEST_DATA_DIR) + "/templates");
        RenderSystem::Of(world).SetScreenSize({1280, 640});
    }
    Camera* AddCamera(float size = 3.2f) {
        GameObject* o = world.CreateObject("Camera");
        o->GetTransform().SetPosition({0, 0, -10});
        auto* c = o->AddComponent<Camera>();
        c->orthographicSize = size;
        return c;
    }
    SpriteRenderer* AddBlock(const std::string& name, Vec3 at, int order = 0, std::string layer = "Default") {
        GameObject* o = world.CreateObject(name);
        o->GetTransform().SetPosition(at);
        auto* s = o->AddComponent<SpriteRenderer>();
        s->sortingOrder = order;
        s->sortingLayer = std::move(layer);
        return s;
    }
    const DrawList& Frame() {
        world.Step(1.0f / 60.0f);
        return RenderSystem::Of(world).GetDrawList();
    }
    std::vector<std::string> Names(const DrawList& list) {
        std::vector<std::string> out;
        for (auto& item : list.items) out.push_back(static_cast<GameObject*>(world.FindByInstanceId(item.object))->Name());
        return out;
    }
};

TEST(Rendering, DrawOrderFollowsLayerOrderDepthThenOverlayCanvases) {
    SceneWorld s;
    SortingLayers::Of(s.world).Set({"Background", "Default", "Front"});
    s.AddCamera();
    s.AddBlock("front-layer", {0, 0, 0}, -5, "Front");
    s.AddBlock("order-2", {0, 0, 0}, 2);
    s.AddBlock("near", {0, 0, -1});
    s.AddBlock("far", {0, 0, 3});
    s.AddBlock("background", {0, 0, 0}, 10, "Background");
    GameObject* canvas = s.world.CreateObject("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    GameObject* panel = s.world.CreateObject("panel", canvas, true);
    panel->AddComponent<Image>();
    EXPECT_EQ(s.Names(s.Frame()), (std::vector<std::string>{"background", "far", "near", "order-2", "front-layer", "panel"}));
}

// A still scene keeps its last sort; each change between frames must still reorder, cull or
// drop items, on the frame of the change and the frames after it.
struct OrderChangeCase {
    const char* name;
    void (*change)(SceneWorld& s, SpriteRenderer* a, SpriteRenderer* b, SpriteRenderer* c);
    std::vector<std::string> expected;
};

TEST(Rendering, DrawOrderFollowsChangesAfterStillFrames) {
    const OrderChangeCase cases[] = {
        {"nothing", [](SceneWorld&, SpriteRenderer*, SpriteRenderer*, SpriteRenderer*) {}, {"a", "b", "c"}},
        {"order raised", [](SceneWorld&, SpriteRenderer* a, SpriteRenderer*, SpriteRenderer*) { a->sortingOrder = 5; }, {"b", "c", "a"}},
        {"equal keys keep creation order",
         [](SceneWorld&, SpriteRenderer* a, SpriteRenderer* b, SpriteRenderer* c) { a->sortingOrder = b->sortingOrder = c->sortingOrder = 0; },
         {"c", "b", "a"}},
        {"moved farther",
         [](SceneWorld&, SpriteRenderer*, SpriteRenderer*, SpriteRenderer* c) {
             c->sortingOrder = 1;
             c->GetTransform().SetPosition({0, 0, 4});
         },
         {"a", "c", "b"}},
        {"layer below", [](SceneWorld&, SpriteRenderer*, SpriteRenderer*, SpriteRenderer* c) { c->sortingLayer = "Back"; }, {"c", "a", "b"}},
        {"moved out of view", [](SceneWorld&, SpriteRenderer*, SpriteRenderer* b, SpriteRenderer*) { b->GetTransform().SetPosition({100, 0, 0}); }, {"a", "c"}},
        {"disabled", [](SceneWorld&, SpriteRenderer*, SpriteRenderer* b, SpriteRenderer*) { b->SetEnabled(false); }, {"a", "c"}},
        {"destroyed", [](SceneWorld& s, SpriteRenderer*, SpriteRenderer* b, SpriteRenderer*) { s.world.Destroy(b->gameObject()); }, {"a", "c"}},
        {"added", [](SceneWorld& s, SpriteRenderer*, SpriteRenderer*, SpriteRenderer*) { s.AddBlock("d", {0, 0, 0}, 1); }, {"a", "b", "d", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneWorld s;
        SortingLayers::Of(s.world).Set({"Back", "Default"});
        s.AddCamera();
        // Made in the reverse of their draw order, so the first frame sorts.
        SpriteRenderer* third = s.AddBlock("c", {0, 0, 0}, 2);
        SpriteRenderer* second = s.AddBlock("b", {0, 0, 0}, 1);
        SpriteRenderer* first = s.AddBlock("a", {0, 0, 0}, 0);
        EXPECT_EQ(s.Names(s.Frame()), (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_EQ(s.Names(s.Frame()), (std::vector<std::string>{"a", "b", "c"}));
        c.change(s, first, second, third);
        EXPECT_EQ(s.Names(s.Frame()), c.expected);
        EXPECT_EQ(s.Names(s.Frame()), c.expected);
    }
}

// Pointer hits follow the graphics drawn in the last frame, also when a spot's graphic is
// replaced between frames.
TEST(Rendering, HitsFollowGraphicsReplacedBetweenFrames) {
    UiWorld ui;
    Image* under = ui.Picture("under", {0, 0}, {100, 100});
    Image* over = ui.Picture("over", {0, 0}, {100, 100});
    RenderSystem& rs = RenderSystem::Of(ui.world);
    ui.Step();
    EXPECT_EQ(rs.Raycast({640, 320}), over);
    ui.world.Destroy(over->gameObject());
    ui.Step();
    EXPECT_EQ(rs.Raycast({640, 320}), under);
    EXPECT_EQ(rs.RaycastAll({640, 320}).size(), 1u);
    Image* fresh = ui.Picture("fresh", {0, 0}, {100, 100});
    ui.Step();
    EXPECT_EQ(rs.RaycastAll({640, 320}), (std::vector<Component*>{fresh, under}));
    fresh->raycastTarget = false;
    ui.Step();
    EXPECT_EQ(rs.RaycastAll({640, 320}), (std::vector<Component*>{under}));
    under->Rect()->SetAnchoredPosition({300, 0});
    ui.Step();
    EXPECT_EQ(rs.Raycast({640, 320}), nullptr);
    EXPECT_EQ(rs.Raycast({940, 320}), under);
}

// Hits across canvases follow their sorting order as of the last frame, drawn or not: still
// frames keep the order, a change of order shows in the next frame, and canvases of equal order
// keep the order they were made in.
TEST(Rendering, HitsAcrossCanvasesFollowTheirSortingOrderAsItChanges) {
    struct Step {
        int first, second, third;  // the canvases' sorting orders
        std::vector<std::string> hits;  // topmost first
    };
    const Step steps[] = {
        {0, 0, 0, {"third", "second", "first"}},
        {0, 0, 0, {"third", "second", "first"}},
        {5, 0, 0, {"first", "third", "second"}},
        {5, 0, 0, {"first", "third", "second"}},
        {5, 9, 0, {"second", "first", "third"}},
        {1, 1, 2, {"third", "second", "first"}},
        {0, 1, -1, {"second", "first", "third"}},
    };
    for (int run = 0; run < 4; ++run) {
        const bool drawn = run < 2, onCamera = run % 2 == 1;
        SCOPED_TRACE(std::string(drawn ? "drawn" : "undrawn") + (onCamera ? ", on a camera" : ", overlay"));
        UiWorld ui;
        RenderSystem& rs = RenderSystem::Of(ui.world);
        if (!drawn) rs.DrawOnlyWhen([] { return false; });
        Camera* camera = onCamera ? ui.world.CreateObject("Camera")->AddComponent<Camera>() : nullptr;
        Canvas* canvases[3];
        const char* names[] = {"first", "second", "third"};
        for (int i = 0; i < 3; ++i) {
            GameObject* root = ui.world.CreateObject(std::string("canvas-") + names[i], nullptr, true);
            canvases[i] = root->AddComponent<Canvas>();
            if (camera) {
                canvases[i]->renderMode = CanvasRenderMode::ScreenSpaceCamera;
                canvases[i]->worldCamera = camera;
            }
            ui.Picture(names[i], {0, 0}, {100, 100}, root);
        }
        for (const Step& step : steps) {
            canvases[0]->sortingOrder = step.first;
            canvases[1]->sortingOrder = step.second;
            canvases[2]->sortingOrder = step.third;
            ui.Step();
            std::vector<std::string> hits;
            for (Component* hit : rs.RaycastAll({640, 320})) hits.push_back(hit->gameObject()->Name());
            EXPECT_EQ(hits, step.hits) << step.first << " " << step.second << " " << step.third;
        }
    }
}

// A canvas keeps what it draws as of a state of the tree; switching an object, a graphic or
// an inner canvas off or on, or destroying one, between still frames must show in that
// frame's hits and draws, drawn or not.
struct CanvasChange {
    const char* name;
    std::function<void(UiWorld&)> before;  // before the still frames
    std::function<void(UiWorld&)> change;
    std::vector<std::string> hits;  // topmost first
};

TEST(Rendering, CanvasHitsAndDrawsFollowWhatIsSwitchedOnOffOrDestroyed) {
    auto find = [](UiWorld& ui, const char* path) { return ui.canvas->Find(path); };
    auto image = [&](UiWorld& ui, const char* path) { return find(ui, path)->GetComponent<Image>(); };
    auto innerCanvas = [&](UiWorld& ui) { return find(ui, "panel/inner")->GetComponent<Canvas>(); };
    const auto none = [](UiWorld&) {};
    const CanvasChange cases[] = {
        {"nothing", none, none, {"b", "a", "panel"}},
        {"object off", none, [&](UiWorld& ui) { find(ui, "panel/a")->SetActive(false); }, {"b", "panel"}},
        {"parent off", none, [&](UiWorld& ui) { find(ui, "panel")->SetActive(false); }, {}},
        {"object on", [&](UiWorld& ui) { find(ui, "panel/a")->SetActive(false); },
         [&](UiWorld& ui) { find(ui, "panel/a")->SetActive(true); }, {"b", "a", "panel"}},
        {"graphic off", none, [&](UiWorld& ui) { image(ui, "panel/a")->SetEnabled(false); }, {"b", "panel"}},
        {"graphic on", [&](UiWorld& ui) { image(ui, "panel/a")->SetEnabled(false); },
         [&](UiWorld& ui) { image(ui, "panel/a")->SetEnabled(true); }, {"b", "a", "panel"}},
        {"inner canvas off", none, [&](UiWorld& ui) { innerCanvas(ui)->SetEnabled(false); }, {"a", "panel"}},
        {"inner canvas on", [&](UiWorld& ui) { innerCanvas(ui)->SetEnabled(false); },
         [&](UiWorld& ui) { innerCanvas(ui)->SetEnabled(true); }, {"b", "a", "panel"}},
        {"object destroyed", none, [&](UiWorld& ui) { ui.world.Destroy(find(ui, "panel/a")); }, {"b", "panel"}},
        {"graphic destroyed", none, [&](UiWorld& ui) { ui.world.Destroy(image(ui, "panel/inner/b")); }, {"a", "panel"}},
    };
    for (const bool drawn : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (drawn ? ", drawn" : ", undrawn"));
            UiWorld ui;
            RenderSystem& rs = RenderSystem::Of(ui.world);
            if (!drawn) rs.DrawOnlyWhen([] { return false; });
            GameObject* panel = ui.Picture("panel", {0, 0}, {300, 300})->gameObject();
            ui.Picture("a", {0, 0}, {200, 200}, panel);
            GameObject* inner = ui.Box("inner", {0, 0}, {300, 300}, panel);
            inner->AddComponent<Canvas>();
            ui.Picture("b", {0, 0}, {100, 100}, inner);
            c.before(ui);
            ui.Step(2);
            c.change(ui);
            for (int frame = 0; frame < 2; ++frame) {
                ui.Step();
                std::vector<std::string> hits, draws;
                for (Component* hit : rs.RaycastAll({640, 320})) hits.push_back(hit->gameObject()->Name());
                EXPECT_EQ(hits, c.hits) << "frame " << frame;
                for (const DrawItem& item : rs.GetDrawList().items)
                    draws.insert(draws.begin(), static_cast<GameObject*>(ui.world.FindByInstanceId(item.object))->Name());
                EXPECT_EQ(draws, drawn ? c.hits : std::vector<std::string>{}) << "frame " << frame;
            }
        }
    }
}

// Hit slots are kept from frame to frame, each with the screen quad it worked out while its
// rectangle, matrix and camera stay the same; a move, a change of size or scale, a moved
// camera, a mask, a group's blocking or its gates, a raycast flag, a swap of order, a move to
// another canvas or a new screen size between still frames must show in the next frame's hits,
// drawn, undrawn or alternating.
TEST(Rendering, CanvasHitsFollowWhatMovesOrStopsTakingHitsBetweenStillFrames) {
    struct Parts {
        Image* a;
        Image* b;
        GameObject* group;
    };
    struct Case {
        const char* name;
        std::function<void(UiWorld&, Parts&)> before;  // before the still frames
        std::function<void(UiWorld&, Parts&)> change;
        Vec2 at;
        std::vector<std::string> hits;  // topmost first
    };
    const auto none = [](UiWorld&, Parts&) {};
    const Vec2 centre{640, 320}, right{720, 320};
    auto blocks = [](Parts& p, bool on) { p.group->GetComponent<CanvasGroup>()->blocksRaycasts = on; };
    // The canvas in the world, a hundredth of a unit per canvas unit, seen by a camera whose
    // 6.4 units fill the screen's 640 pixels: canvas units stay screen pixels until it moves.
    const auto inTheWorld = [](UiWorld& ui, Parts&) {
        Camera* camera = ui.world.CreateObject("Camera")->AddComponent<Camera>();
        camera->GetTransform().SetPosition({0, 0, -10});
        camera->orthographicSize = 3.2f;
        auto* canvas = ui.canvas->GetComponent<Canvas>();
        canvas->renderMode = CanvasRenderMode::WorldSpace;
        canvas->worldCamera = camera;
        ui.canvas->GetTransform().SetLocalScale({0.01f, 0.01f, 1});
    };
    const Case cases[] = {
        {"nothing", none, none, centre, {"b", "a", "panel"}},
        {"graphic moved", none, [](UiWorld&, Parts& p) { p.b->Rect()->SetAnchoredPosition({400, 0}); }, centre, {"a", "panel"}},
        {"parent moved", none, [](UiWorld&, Parts& p) { p.group->GetRectTransform()->SetAnchoredPosition({500, 0}); }, centre,
         {"panel"}},
        {"parent scaled", none, [](UiWorld&, Parts& p) { p.group->GetTransform().SetLocalScale({0.25f, 0.25f, 1}); }, right,
         {"panel"}},
        // The same matrix (its pivot stays put) with a larger rectangle.
        {"graphic grown", none, [](UiWorld&, Parts& p) { p.b->Rect()->SetSizeDelta({250, 250}); }, right, {"b", "a", "panel"}},
        {"graphic shrunk", none, [](UiWorld&, Parts& p) { p.a->Rect()->SetSizeDelta({20, 20}); }, right, {"panel"}},
        {"in the world, still", inTheWorld, none, right, {"a", "panel"}},
        // The canvas does not move, only what sees it: 1.2 units are 120 canvas units.
        {"in the world, camera moved", inTheWorld,
         [](UiWorld& ui, Parts&) { ui.world.FindObjectsOfType<Camera>()[0]->GetTransform().SetPosition({1.2f, 0, -10}); }, centre,
         {"panel"}},
        {"raycast flag off", none, [](UiWorld&, Parts& p) { p.a->raycastTarget = false; }, centre, {"b", "panel"}},
        {"raycast flag on", [](UiWorld&, Parts& p) { p.a->raycastTarget = false; },
         [](UiWorld&, Parts& p) { p.a->raycastTarget = true; }, centre, {"b", "a", "panel"}},
        {"group stops blocking", none, [&](UiWorld&, Parts& p) { blocks(p, false); }, centre, {"panel"}},
        {"group blocks again", [&](UiWorld&, Parts& p) { blocks(p, false); }, [&](UiWorld&, Parts& p) { blocks(p, true); },
         centre, {"b", "a", "panel"}},
        {"order swapped", none, [](UiWorld&, Parts& p) { p.b->gameObject()->SetAsFirstSibling(); }, centre,
         {"a", "b", "panel"}},
        {"mask shrunk", [](UiWorld&, Parts& p) { p.group->AddComponent<RectMask>(); },
         [](UiWorld&, Parts& p) { p.group->GetRectTransform()->SetSizeDelta({50, 50}); }, right, {"panel"}},
        {"screen resized", none, [](UiWorld& ui, Parts&) { RenderSystem::Of(ui.world).SetScreenSize({640, 320}); }, centre,
         {}},
        {"group ignores a parent that lets hits through",
         [](UiWorld&, Parts& p) {
             auto* outer = p.group->Parent()->AddComponent<CanvasGroup>();
             outer->blocksRaycasts = false;
         },
         [](UiWorld&, Parts& p) { p.group->GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true); }, centre, {"b", "a"}},
        // Under a canvas drawn beneath the first, on the same spot.
        {"moved to another canvas", none,
         [](UiWorld& ui, Parts& p) {
             GameObject* other = ui.world.CreateObject("Below", nullptr, true);
             other->AddComponent<Canvas>()->sortingOrder = -1;
             p.b->gameObject()->SetParent(other, false);
         },
         centre, {"a", "panel", "b"}},
    };
    enum class Drawing { Always, Never, EveryOtherFrame };
    for (const Drawing drawing : {Drawing::Always, Drawing::Never, Drawing::EveryOtherFrame}) {
        for (const auto& c : cases) {
            const char* mode = drawing == Drawing::Always ? ", drawn" : drawing == Drawing::Never ? ", undrawn" : ", alternating";
            SCOPED_TRACE(std::string(c.name) + mode);
            UiWorld ui;
            RenderSystem& rs = RenderSystem::Of(ui.world);
            if (drawing == Drawing::Never) rs.DrawOnlyWhen([] { return false; });
            if (drawing == Drawing::EveryOtherFrame) rs.DrawOnlyWhen([frame = 0]() mutable { return frame++ % 2 == 0; });
            GameObject* panel = ui.Picture("panel", {0, 0}, {300, 300})->gameObject();
            Parts parts{nullptr, nullptr, ui.Box("group", {0, 0}, {300, 300}, panel)};
            parts.group->AddComponent<CanvasGroup>();
            parts.a = ui.Picture("a", {0, 0}, {200, 200}, parts.group);
            parts.b = ui.Picture("b", {0, 0}, {100, 100}, parts.group);
            c.before(ui, parts);
            ui.Step(2);
            c.change(ui, parts);
            for (int frame = 0; frame < 2; ++frame) {
                ui.Step();
                std::vector<std::string> hits;
                for (Component* hit : rs.RaycastAll(c.at)) hits.push_back(hit->gameObject()->Name());
                EXPECT_EQ(hits, c.hits) << "frame " << frame;
            }
        }
    }
}

TEST(Rendering, CamerasCullByLayerAndDrawIntoTheirViewport) {
    SceneWorld s;
    Camera* left = s.AddCamera();
    left->viewport = {0, 0, 0.5f, 1};
    left->cullingMask = 1 << 0;
    Camera* right = s.AddCamera();
    right->viewport = {0.5f, 0, 0.5f, 1};
    right->cullingMask = 1 << 8;
    right->depth = 1;
    s.AddBlock("default", {0, 0, 0});
    SpriteRenderer* onEight = s.AddBlock("layer-8", {1, 0, 0});
    onEight->GetGameObject().SetLayer(8);
    const DrawList& list = s.Frame();
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(s.Names(list), (std::vector<std::string>{"default", "layer-8"}));
    // Left half: 640 x 640 pixels for 6.4 units; a 1-unit block at the centre spans 100 pixels.
    EXPECT_EQ(list.ScreenBounds(list.items[0]), (Rect{270, 270, 100, 100}));
    EXPECT_EQ(list.items[1].clip, (Rect{640, 0, 640, 640}));
    EXPECT_EQ(list.ScreenBounds(list.items[1]), (Rect{640 + 270 + 100, 270, 100, 100}));
    EXPECT_EQ(list.WorldQuad(list.items[1])[0], (Vec2{0.5f, -0.5f}));
}

// A cover that lets hits pass through where another object is: hits there reach what lies
// beneath, elsewhere they stop at the cover. The hole is where that object is at hit time, and
// a hidden or missing object makes none.
TEST(Rendering, HitsPassThroughACoverWhereItsPassThroughObjectIs) {
    UiWorld ui;
    Image* under = ui.Picture("under", {0, 0}, {100, 100});
    Image* cover = ui.Picture("cover", {0, 0}, {1280, 640});
    GameObject* hole = ui.Box("hole", {0, 0}, {80, 80});
    cover->passThrough.Reset(hole);
    RenderSystem& rs = RenderSystem::Of(ui.world);
    ui.Step();
    struct Case {
        Vec2 at;
        Component* hit;
    };
    const Case cases[] = {{{640, 320}, under}, {{610, 290}, under}, {{590, 320}, cover}, {{685, 320}, cover}, {{100, 100}, cover}};
    for (const Case& c : cases) EXPECT_EQ(rs.Raycast(c.at), c.hit) << c.at.x << "," << c.at.y;
    hole->GetRectTransform()->SetAnchoredPosition({-500, 0});
    ui.Step();
    EXPECT_EQ(rs.Raycast({640, 320}), cover);
    EXPECT_EQ(rs.Raycast({140, 320}), nullptr) << "through the moved hole, where nothing lies beneath";
    hole->SetActive(false);
    EXPECT_EQ(rs.Raycast({140, 320}), cover);
    hole->SetActive(true);
    ui.world.Destroy(hole);
    ui.Step();
    EXPECT_EQ(rs.Raycast({140, 320}), cover);
}

TEST(Rendering, ACameraCanvasFillsItsCameraAndSortsWithItsSprites) {
    SceneWorld s;
    Camera* cam = s.AddCamera();
    cam->GetTransform().SetPosition({4, 2, -10});
    s.AddBlock("above", {4, 2, 0}, 1);
    s.AddBlock("below", {4, 2, 0}, -1);
    GameObject* canvasObject = s.world.CreateObject("Canvas", nullptr, true);
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    GameObject* panel = s.world.CreateObject("panel", canvasObject, true);
    panel->GetRectTransform()->SetSizeDelta({200, 100});
    panel->AddComponent<Image>();
    const DrawList& list = s.Frame();
    EXPECT_EQ(s.Names(list), (std::vector<std::string>{"below", "panel", "above"}));
    const DrawItem* item = list.ItemsOf(panel->InstanceId())[0];
    EXPECT_EQ(item->camera, 0);
    Rect b = list.ScreenBounds(*item);
    EXPECT_NEAR(b.x, 540, 0.01f);
    EXPECT_NEAR(b.y, 270, 0.01f);
    EXPECT_NEAR(b.width, 200, 0.01f);
    EXPECT_NEAR(list.WorldQuad(*item)[0].x, 4 - 1.0f, 1e-4f);  // 200 canvas units over 100 pixels per unit
    EXPECT_EQ(RenderSystem::Of(s.world).Raycast({600, 300}), panel->GetComponent<Image>());
    EXPECT_EQ(RenderSystem::Of(s.world).Raycast({100, 300}), nullptr);
}

// A camera aimed at another display draws nothing until that display is active, then draws
// its canvas into that display's list alone; the main screen's pointer no longer reaches it.
TEST(Rendering, ACameraForAnotherDisplayDrawsIntoItsOwnListOnceThatDisplayIsActive) {
    SceneWorld s;
    RenderSystem& rs = RenderSystem::Of(s.world);
    Camera* game = s.AddCamera();
    s.AddBlock("block", {0, 0, 0});
    Camera* tools = s.AddCamera();
    tools->depth = 100;
    tools->cullingMask = 0;
    tools->clear = false;
    GameObject* canvasObject = s.world.CreateObject("Canvas", nullptr, true);
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
    canvas->worldCamera = tools;
    GameObject* panel = s.world.CreateObject("panel", canvasObject, true);
    panel->GetRectTransform()->SetSizeDelta({200, 100});
    panel->AddComponent<Image>();

    // On the main screen: the tools camera sees no layer, so the block is drawn once.
    EXPECT_EQ(s.Names(s.Frame()), (std::vector<std::string>{"block", "panel"}));
    EXPECT_EQ(rs.Raycast({640, 320}), panel->GetComponent<Image>());

    EXPECT_FALSE(rs.ActivateDisplay(1)) << "one display: there is no second";
    rs.SetDisplayCount(2);
    tools->targetDisplay = 1;
    tools->clear = true;
    EXPECT_EQ(s.Names(s.Frame()), std::vector<std::string>{"block"}) << "an inactive display draws nowhere";
    EXPECT_TRUE(rs.GetDrawList(1).items.empty());
    EXPECT_EQ(rs.Raycast({640, 320}), nullptr);

    ASSERT_TRUE(rs.ActivateDisplay(1));
    EXPECT_EQ(rs.ActiveOtherDisplays(), std::vector<int>{1});
    const DrawList& main = s.Frame();
    EXPECT_EQ(s.Names(main), std::vector<std::string>{"block"});
    ASSERT_EQ(main.cameras.size(), 1u);
    const DrawList& second = rs.GetDrawList(1);
    EXPECT_EQ(s.Names(second), std::vector<std::string>{"panel"});
    ASSERT_EQ(second.cameras.size(), 1u);
    EXPECT_TRUE(second.cameras[0].clear);
    EXPECT_EQ(second.items[0].camera, 0) << "cameras are counted in their own list";
    EXPECT_EQ(rs.Cameras(), (std::vector<Camera*>{game, tools})) << "the main screen's cameras first";
    EXPECT_EQ(rs.Raycast({640, 320}), nullptr) << "the main screen's pointer does not reach the second display";
    EXPECT_TRUE(rs.GetDrawList(2).items.empty());
    EXPECT_TRUE(rs.GetDrawList(-1).items.empty());

    // Back on the main screen, the second display's list empties.
    tools->targetDisplay = 0;
    EXPECT_EQ(s.Names(s.Frame()), (std::vector<std::string>{"block", "panel"}));
    EXPECT_TRUE(rs.GetDrawList(1).items.empty());
}

TEST(Rendering, CameraConversionsRoundTrip) {
    SceneWorld s;
    Camera* cam = s.AddCamera(2.0f);
    cam->GetTransform().SetPosition({3, 1, -10});
    cam->viewport = {0.25f, 0, 0.5f, 1};
    // 640 x 640 pixels from x = 320, 4 units high: 160 pixels per unit.
    EXPECT_EQ(cam->WorldToScreenPoint({3, 1, 0}), (Vec2{640, 320}));
    EXPECT_EQ(cam->WorldToScreenPoint({4, 0, 0}), (Vec2{800, 160}));
    EXPECT_EQ(cam->ScreenToWorldPoint({800, 160}).xy(), (Vec2{4, 0}));
    EXPECT_EQ(cam->WorldToViewportPoint({5, 3, 0}), (Vec2{1, 1}));
    EXPECT_EQ(cam->ViewportToWorldPoint({0, 0}).xy(), (Vec2{1, -1}));
    EXPECT_EQ(cam->ScreenToViewportPoint({320, 0}), (Vec2{0, 0}));
    EXPECT_EQ(cam->ViewportToScreenPoint({0.5f, 0.5f}), (Vec2{640, 320}));
    EXPECT_EQ(cam->WorldRect(), (Rect{1, -1, 4, 4}));
}

TEST(Rendering, SpritesUseRectPivotAndPixelsPerUnitAndFlip) {
    SceneWorld s;
    s.AddCamera();
    SpriteRenderer* r = s.AddBlock("frame", {0, 0, 0});
    r->sprite.texture = "art/ui/sheet.png";
    r->sprite.rect = {64, 0, 64, 64};
    r->sprite.pivot = {0, 0};
    r->sprite.pixelsPerUnit = 32;
    r->flipX = true;
    r->color = {1, 1, 1, 0.5f};
    const DrawList& list = s.Frame();
    ASSERT_EQ(list.items.size(), 1u);
    const DrawItem& item = list.items[0];
    EXPECT_EQ(item.kind, DrawKind::Sprite);
    EXPECT_EQ(item.source, (Rect{64, 0, 64, 64}));
    EXPECT_FLOAT_EQ(item.color.a, 0.5f);
    EXPECT_EQ(list.WorldQuad(item)[2], (Vec2{2, 2}));  // 64 px at 32 per unit, from the pivot
    EXPECT_FLOAT_EQ(list.vertices[item.firstVertex].uv.x, 1.0f);  // flipped: left edge samples the right
}

struct BadInputCase {
    const char* label;
    const char* fragment;
    LogLevel level;
    std::function<void(SceneWorld&)> setUp;
};

class BadInput : public testing::TestWithParam<BadInputCase> {};

TEST_P(BadInput, IsReportedOnceAndDrawsAVisiblePlaceholder) {
    const BadInputCase& c = GetParam();
    LogCapture log;
    SceneWorld s;
    s.AddCamera();
    c.setUp(s);
    for (int i = 0; i < 3; ++i) s.Frame();
    const DrawList& list = s.Frame();
    int reports = 0;
    for (auto& e : log.Entries())
        if (e.message.find(c.fragment) != std::string::npos && e.level == c.level) ++reports;
    EXPECT_EQ(reports, 1) << c.label;
    // Sprites and images stand in as placeholder quads, meshes as magenta vertices.
    bool magenta = std::any_of(list.items.begin(), list.items.end(), [](const DrawItem& i) { return i.kind == DrawKind::Placeholder; });
    bool meshMagenta = std::any_of(list.vertices.begin(), list.vertices.end(), [](const DrawVertex& v) { return v.color == kPlaceholderColor; });
    EXPECT_TRUE(magenta || meshMagenta) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    testing::Values(
        BadInputCase{"missing sprite file", "art/ui/no-such.png", LogLevel::Error,
                     [](SceneWorld& s) { s.AddBlock("ghost", {0, 0, 0})->sprite.texture = "art/ui/no-such.png"; }},
        BadInputCase{"sprite rect outside its texture", "lies outside", LogLevel::Warning,
                     [](SceneWorld& s) {
                         auto* r = s.AddBlock("overhang", {0, 0, 0});
                         r->sprite.texture = "art/ui/sheet.png";
                         r->sprite.rect = {100, 0, 64, 64};
                     }},
        BadInputCase{"missing UI image", "art/ui/absent.png", LogLevel::Error,
                     [](SceneWorld& s) {
                         GameObject* canvas = s.world.CreateObject("Canvas", nullptr, true);
                         canvas->AddComponent<Canvas>();
                         s.world.CreateObject("Icon", canvas, true)->AddComponent<Image>()->sprite.texture = "art/ui/absent.png";
                     }},
        BadInputCase{"missing mesh texture", "art/ui/gone.png", LogLevel::Error, [](SceneWorld& s) {
                         auto* m = s.world.CreateObject("Mesh")->AddComponent<MeshRenderer>();
                         m->vertices = {{0, 0}, {1, 0}, {0, 1}};
                         m->triangles = {0, 1, 2};
                         m->texture = "art/ui/gone.png";
                     }}));

// Draws one sprite as it was resolved, whatever became of its texture since.
class HeldSprite : public Renderer {
public:
    ResolvedSprite sprite;
    void Collect(DrawContext& ctx) override { ctx.AddSprite(sprite, {-0.5f, -0.5f, 1, 1}, Color::White()); }
};

// A sprite without a live texture would be a plain quad of its colour, a white square: one
// that names none draws nothing, one whose texture was freed the missing-art placeholder, and
// each object's is reported once, by name, on drawn frames or not.
TEST(Rendering, ASpriteWithoutALiveTextureIsReportedOnceAndNeverAPlainQuad) {
    enum class Held { None, Freed, Live };
    struct Case {
        const char* object;
        Held texture;
        std::vector<DrawKind> drawn;
        const char* report;  // nullptr: nothing said
    };
    const Case cases[] = {
        {"Slot picture", Held::None, {}, "The sprite of 'Slot picture' names no texture; it is not drawn"},
        {"Released picture", Held::Freed, {DrawKind::Placeholder},
         "The sprite of 'Released picture' shows a texture that is gone (made:freed-for-the-render-test); it draws as "
         "the missing-art placeholder"},
        {"Live picture", Held::Live, {DrawKind::Sprite}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        LogCapture log;
        SceneWorld s;
        s.AddCamera();
        TextureCache& textures = TextureCache::Of(s.world);
        const int live = textures.Create("live-for-the-render-test", 4, 4);
        const int freed = textures.Create("freed-for-the-render-test", 4, 4);
        textures.Release(freed);
        GameObject* o = s.world.CreateObject(c.object);
        auto* held = o->AddComponent<HeldSprite>();
        held->sprite.texture = c.texture == Held::Live ? live : c.texture == Held::Freed ? freed : 0;
        held->sprite.source = {0, 0, 4, 4};
        held->sprite.size = {4, 4};
        RenderSystem& render = RenderSystem::Of(s.world);
        render.DrawOnlyWhen([] { return false; });
        s.Frame();  // unseen: said all the same
        EXPECT_EQ(log.Count(LogLevel::Error), c.report ? 1 : 0);
        render.DrawOnlyWhen(nullptr);
        for (int i = 0; i < 3; ++i) s.Frame();
        std::vector<DrawKind> drawn;
        for (const DrawItem* item : render.GetDrawList().ItemsOf(o->InstanceId())) drawn.push_back(item->kind);
        EXPECT_EQ(drawn, c.drawn);
        if (!c.report) {
            EXPECT_EQ(log.Count(LogLevel::Error), 0);
            continue;
        }
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(c.report, LogLevel::Error));
        // Another object with the same fault is named too.
        s.world.CreateObject("Second")->AddComponent<HeldSprite>()->sprite = held->sprite;
        s.Frame();
        s.Frame();
        EXPECT_EQ(log.Count(LogLevel::Error), 2);
        EXPECT_TRUE(log.Contains("'Second'", LogLevel::Error));
    }
}

TEST(Rendering, AMissingFontIsReportedOnceAndTheDefaultFaceDraws) {
    LogCapture log;
    SceneWorld s;
    s.AddCamera();
    auto* t = s.world.CreateObject("Label")->AddComponent<TextRenderer>();
    t->text = "still here";
    t->font = "NoSuchFontFamily";
    s.Frame();
    const DrawList& list = s.Frame();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("NoSuchFontFamily", LogLevel::Error));
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].kind, DrawKind::Text);
    EXPECT_NE(list.items[0].font.file.find("DejaVuSans.ttf"), std::string::npos);
}

TEST(Rendering, AKeptTextSharesItsCharactersWithEveryFrameUntilItChanges) {
    SceneWorld s;
    s.AddCamera();
    auto* t = s.world.CreateObject("Clock")->AddComponent<TextRenderer>();
    t->text = "12:00";
    const std::shared_ptr<const std::string> first = s.Frame().items.at(0).text;
    EXPECT_EQ(s.Frame().items.at(0).text, first);  // the same string, not a copy
    t->text = "12:01";
    const DrawList& list = s.Frame();
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(*list.items[0].text, "12:01");
    EXPECT_EQ(first.use_count(), 1);  // the old text is held by nothing else now

    // One stored name per font file, whatever the size.
    FontLibrary& fonts = FontLibrary::Of(engine::World::Current());
    EXPECT_EQ(fonts.Key("DejaVuSans", 12).file.data(), fonts.Key("DejaVuSans", 40).file.data());
    EXPECT_NE(fonts.Key("DejaVuSans", 12).file.data(), fonts.Key("DejaVuSans", 12, kFontBold).file.data());
}

TEST(Rendering, AnUnknownInputActionIsReportedOnce) {
    LogCapture log;
    SceneWorld s;
    InputMap& map = InputMap::Of(s.world);
    InputMap::Player* p = map.GetPlayer(0);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->GetButtonDown("Jump Twice"));
    EXPECT_FALSE(p->GetButton("Jump Twice"));
    EXPECT_FLOAT_EQ(p->GetAxis("Spin"), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("Unknown input action 'Jump Twice'", LogLevel::Error));
}

// Keys asked for by name, as the debug keys are every frame: each name reads its own key
// whatever string holds it, and a name no key has is reported once and reads as up.
TEST(Input, KeysAskedByNameReadTheirOwnKeyFrameAfterFrame) {
    LogCapture log;
    SceneWorld s;
    Input& in = Input::Of(s.world);
    const std::vector<std::string> names = {"F1", "F2", "Return", "Escape", "Left Shift", "A", "PageDown"};
    in.Script().KeyDown("Return").KeyUp("Return");
    for (int frame = 0; frame < 3; ++frame) {
        s.world.Step(1.0f / 60.0f);
        for (const std::string& name : names) {
            SCOPED_TRACE(name + ", frame " + std::to_string(frame));
            const std::string copy = name;  // another buffer, the same name
            const bool pressed = name == "Return" && frame == 0, released = name == "Return" && frame == 1;
            EXPECT_EQ(in.GetKeyDown(copy), pressed);
            EXPECT_EQ(in.GetKey(std::string_view(copy)), pressed);
            EXPECT_EQ(in.GetKeyUp(name), released);
        }
        EXPECT_FALSE(in.GetKeyDown("No Such Key Anywhere"));
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Unknown key name 'No Such Key Anywhere'", LogLevel::Warning));
}

// Whether any key went down this frame: true only in the frame of a press, not while keys are
// held or released, and again for a key pressed anew.
TEST(Input, AnyKeyDownOnlyInTheFrameOfAPress) {
    SceneWorld s;
    Input& in = Input::Of(s.world);
    in.Script().KeyDown("A").KeyDown("B").KeyUp("A");
    in.Script().KeyUp("B");
    in.Script().KeyDown("A");
    const bool expected[] = {true, true, false, false, true, false};
    for (size_t frame = 0; frame < std::size(expected); ++frame) {
        s.world.Step(1.0f / 60.0f);
        EXPECT_EQ(in.AnyKeyDown(), expected[frame]) << "frame " << frame;
    }
    EXPECT_TRUE(in.GetKey("A"));
    EXPECT_FALSE(in.GetKey("B"));
}

TEST(Input, MapReadsActionsAxesAndControllersThroughTheScript) {
    SceneWorld s;
    InputMap& map = InputMap::Of(s.world);
    Input& in = Input::Of(s.world);
    std::vector<int> connected, gone;
    map.ControllerConnected().Add([&](int id) { connected.push_back(id); });
    map.ControllerDisconnected().Add([&](int id) { gone.push_back(id); });
    InputMap::Player* p0 = map.GetPlayer("Player0");
    InputMap::Player* p1 = map.GetPlayer(1);
    in.Script().KeyDown("Return").Wait().KeyUp("Return").ConnectController(0).ConnectController(1);
    in.Script().ControllerButton(1, "a", true).ControllerAxis(0, "leftx", -0.8f).DisconnectController(1);
    s.world.Step(0.016f);
    EXPECT_TRUE(p0->GetButtonDown("Action Down"));
    EXPECT_TRUE(p0->GetButton("Action Down"));
    s.world.Step(0.016f);
    EXPECT_FALSE(p0->GetButtonDown("Action Down"));
    EXPECT_TRUE(p0->GetButton("Action Down"));
    s.world.Step(0.016f);
    EXPECT_TRUE(p0->GetButtonUp("Action Down"));
    EXPECT_FALSE(p0->GetButton("Action Down"));
    s.world.Step(0.016f);
    s.world.Step(0.016f);
    EXPECT_TRUE(p1->HasController());
    EXPECT_FALSE(p1->GetButton("Action Down"));
    s.world.Step(0.016f);
    EXPECT_TRUE(p1->GetButtonDown("Action Down"));
    EXPECT_FALSE(p0->GetButtonDown("Action Down"));  // the keyboard player's pad is another one
    s.world.Step(0.016f);
    EXPECT_FLOAT_EQ(p0->GetAxis("Move Horizontal"), -0.8f);
    s.world.Step(0.016f);
    EXPECT_EQ(connected, (std::vector<int>{0, 1}));
    EXPECT_EQ(gone, (std::vector<int>{1}));
    EXPECT_FALSE(p1->HasController());
    in.Script().KeyDown("Right");
    s.world.Step(0.016f);
    EXPECT_FLOAT_EQ(p0->GetAxis("Move Horizontal"), 1.0f);  // the key beats the stick
}

TEST(Text, RichTagsWrappingAlignmentAndPreferredSize) {
    engine::World world;  // fonts are looked for in its data folder
    TextSettings s;
    s.size = 20;
    TextLayout plain = LayOutText("one two three", s, 0);
    ASSERT_EQ(plain.runs.size(), 1u);
    EXPECT_EQ(plain.lines, 1);

    TextLayout rich = LayOutText("a <b>bold</b> <color=#FF000080>red</color> <size=40>big</size> <i>it</i> <u>x</u>", s, 0);
    std::vector<std::string> texts;
    for (auto& r : rich.runs) texts.push_back(*r.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"a ", "bold", " ", "red", " ", "big", " ", "it", " <u>x</u>"}));
    EXPECT_NE(rich.runs[1].font.file.find("DejaVuSans-Bold.ttf"), std::string::npos);
    EXPECT_NE(rich.runs[7].font.file.find("DejaVuSans-Oblique.ttf"), std::string::npos);
    EXPECT_EQ(rich.runs[3].color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(rich.runs[5].font.size, 40);
    EXPECT_GT(rich.size.y, LayOutText("x", s, 0).size.y);  // the big run makes the line taller

    // Wrapping at a width that fits two words per line, centred.
    float twoWords = LayOutText("one two", s, 0).size.x;
    s.alignment = TextAnchor::UpperCenter;
    TextLayout wrapped = LayOutText("one two one two", s, twoWords + 1);
    EXPECT_EQ(wrapped.lines, 2);
    ASSERT_EQ(wrapped.runs.size(), 2u);
    EXPECT_EQ(*wrapped.runs[0].text, "one two");
    EXPECT_NEAR(wrapped.runs[0].position.x, 0.5f, 0.01f);
    EXPECT_GT(wrapped.runs[1].position.y, 0);
    s.lineSpacing = 2;
    TextLayout spaced = LayOutText("one two one two", s, twoWords + 1);
    EXPECT_NEAR(spaced.runs[1].position.y, 2 * wrapped.runs[1].position.y, 0.01f);
    EXPECT_EQ(StripRichText("<b>hi</b> <color=#00FF00>you</color>"), "hi you");
}

TEST(Text, UiTextDrawsRunsWithOutlineAndShadowUnderTheText) {
    UiWorld ui;
    Text* t = ui.Box("Label", {0, 0}, {400, 100})->AddComponent<Text>();
    t->text = "Hi";
    t->alignment = TextAnchor::MiddleCenter;
    t->effects.outlineWidth = 2;
    t->effects.shadowOffset = {3, -3};
    t->color = {1, 1, 0, 1};
    ui.Step();
    auto items = RenderSystem::Of(ui.world).GetDrawList().ItemsOf(t->gameObject()->InstanceId());
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->color, t->effects.shadowColor);
    EXPECT_EQ(items[1]->font.outline, 2);
    EXPECT_EQ(items[2]->color, (Color{1, 1, 0, 1}));
    Rect main = RenderSystem::Of(ui.world).GetDrawList().ScreenBounds(*items[2]);
    EXPECT_NEAR(main.center().x, 640, 1.0f);
    EXPECT_NEAR(main.center().y, 320, 1.0f);
}

namespace {
std::string Describe(const TextLayout& l) {
    std::string out = std::to_string(l.lines) + " " + std::to_string(l.size.x) + "x" + std::to_string(l.size.y);
    for (const TextRun& r : l.runs)
        out += " [" + *r.text + "|" + std::string(r.font.file) + "|" + std::to_string(r.font.size) + "|" + std::to_string(r.font.style) +
               "|" + std::to_string(r.position.x) + "," + std::to_string(r.position.y) + "]";
    return out;
}
}  // namespace

// A text keeps its layout between frames; a change to any of its fields lays it out again,
// the same as laying it out afresh.
TEST(Text, AKeptLayoutFollowsEveryChangeToItsFields) {
    struct Case {
        const char* name;
        void (*change)(Text&);
        bool changesWidth;  // of the unwrapped text
    };
    const Case cases[] = {
        {"text", [](Text& t) { t.text = "one two three four five six"; }, true},
        {"font", [](Text& t) { t.font = "DejaVuSansCondensed"; }, true},
        {"fontSize", [](Text& t) { t.fontSize = 30; }, true},
        {"fontStyle", [](Text& t) { t.fontStyle = kFontItalic; }, false},
        {"alignment", [](Text& t) { t.alignment = TextAnchor::UpperRight; }, false},
        {"wrap", [](Text& t) { t.wrap = false; }, false},
        {"lineSpacing", [](Text& t) { t.lineSpacing = 2; }, false},
        {"richText", [](Text& t) { t.richText = false; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiWorld ui;
        Text* t = ui.Box("Label", {0, 0}, {150, 300})->AddComponent<Text>();
        t->text = "one two <b>three</b> four";
        t->fontSize = 20;
        ui.Step(2);
        const std::string before = Describe(t->CurrentLayout());
        const float widthBefore = t->PreferredWidth();
        c.change(*t);
        ui.Step();
        const float width = t->Rect()->GetRect().width;
        EXPECT_NE(Describe(t->CurrentLayout()), before);
        EXPECT_EQ(Describe(t->CurrentLayout()), Describe(LayOutText(t->text, t->Settings(), width)));
        TextSettings unwrapped = t->Settings();
        unwrapped.wrap = false;
        EXPECT_EQ(t->PreferredWidth(), LayOutText(t->text, unwrapped, 0).size.x);
        if (c.changesWidth) {
            EXPECT_NE(t->PreferredWidth(), widthBefore);
        }
    }
}

// A fitted text keeps its layout too, at the size it was fitted to: every change to its
// fields, its rectangle or the meaning of font names gives what a new text of the same fields
// in the same rectangle draws.
TEST(Text, AFittedTextsKeptLayoutFollowsEveryChange) {
    struct Case {
        const char* name;
        void (*change)(UiWorld&, Text&);
        bool changesLayout;
    };
    const Case cases[] = {
        {"text", [](UiWorld&, Text& t) { t.text = "A much longer name for the shop"; }, true},
        {"font", [](UiWorld&, Text& t) { t.font = "DejaVuSansCondensed"; }, true},
        {"fontSize", [](UiWorld&, Text& t) { t.fontSize = 22; }, true},
        {"fontStyle", [](UiWorld&, Text& t) { t.fontStyle = kFontBold; }, true},
        {"alignment", [](UiWorld&, Text& t) { t.alignment = TextAnchor::UpperRight; }, true},
        {"wrap", [](UiWorld&, Text& t) { t.wrap = false; }, true},
        {"lineSpacing", [](UiWorld&, Text& t) { t.lineSpacing = 0.5f; }, true},
        {"richText", [](UiWorld&, Text& t) { t.richText = false; }, true},
        {"minFontSize over the fitted size", [](UiWorld&, Text& t) { t.minFontSize = 30; }, true},
        // The width stays: only the fitted size tells the kept layout from the new one.
        {"plate lowered", [](UiWorld&, Text& t) { t.Rect()->SetSizeDelta({290, 40}); }, true},
        {"plate narrowed", [](UiWorld&, Text& t) { t.Rect()->SetSizeDelta({200, 90}); }, true},
        {"bestFit switched off", [](UiWorld&, Text& t) { t.bestFit = false; }, true},
        // Fitted from a size it was fitted below anyway: back to the first layout.
        {"bestFit switched off, the size lowered, and on again",
         [](UiWorld& ui, Text& t) {
             t.bestFit = false;
             ui.Step();
             t.fontSize = 30;
             ui.Step();
             t.bestFit = true;
         },
         false},
        {"the language's font", [](UiWorld& ui, Text&) { FontLibrary::Of(ui.world).SetDefaultFamily("DejaVuSansMono"); }, true},
        {"the same text written again", [](UiWorld&, Text& t) { t.text = std::string("Tinker's <b>Workshop</b> and Forge"); }, false},
        {"colour only", [](UiWorld&, Text& t) { t.color = Color{1, 0, 0, 1}; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiWorld ui;
        Text* t = ui.Box("Plate", {0, 0}, {290, 90})->AddComponent<Text>();
        t->text = "Tinker's <b>Workshop</b> and Forge";
        t->fontSize = 40;
        t->minFontSize = 8;
        t->bestFit = true;
        ui.Step(2);
        ASSERT_LT(t->DrawnFontSize(), 40) << "the text starts fitted below its size";
        const std::string before = Describe(t->CurrentLayout());
        c.change(ui, *t);
        ui.Step();
        Text* fresh = ui.Box("Fresh", {0, 300}, t->Rect()->SizeDelta())->AddComponent<Text>();
        fresh->text = t->text.str();
        fresh->font = t->font.str();
        fresh->fontSize = t->fontSize;
        fresh->fontStyle = t->fontStyle;
        fresh->alignment = t->alignment;
        fresh->wrap = t->wrap;
        fresh->lineSpacing = t->lineSpacing;
        fresh->richText = t->richText;
        fresh->bestFit = t->bestFit;
        fresh->minFontSize = t->minFontSize;
        ui.Step();
        EXPECT_EQ(t->DrawnFontSize(), fresh->DrawnFontSize());
        EXPECT_EQ(Describe(t->CurrentLayout()), Describe(fresh->CurrentLayout()));
        EXPECT_EQ(Describe(t->CurrentLayout()) != before, c.changesLayout);
    }
}

// The same for a text drawn in the world, which keeps its settings between frames too; a
// write that leaves every field as it was keeps the layout and the characters it shares.
TEST(Text, AWorldTextsKeptLayoutFollowsEveryChangeToItsFields) {
    struct Case {
        const char* name;
        void (*change)(TextRenderer&);
        bool laysOut;
    };
    const Case cases[] = {
        {"text", [](TextRenderer& t) { t.text = "one two three four five six"; }, true},
        {"text appended", [](TextRenderer& t) { t.text += " six"; }, true},
        {"font", [](TextRenderer& t) { t.font = "DejaVuSansCondensed"; }, true},
        {"fontSize", [](TextRenderer& t) { t.fontSize = 30; }, true},
        {"fontStyle", [](TextRenderer& t) { t.fontStyle = kFontItalic; }, true},
        {"alignment", [](TextRenderer& t) { t.alignment = TextAnchor::UpperRight; }, true},
        {"width (wraps)", [](TextRenderer& t) { t.width = 1.5f; }, true},
        {"lineSpacing", [](TextRenderer& t) { t.lineSpacing = 2; t.width = 1.5f; }, true},
        {"richText", [](TextRenderer& t) { t.richText = false; }, true},
        {"the same text written again", [](TextRenderer& t) { t.text = std::string("one two <b>three</b> four"); }, false},
        {"the same font written again", [](TextRenderer& t) { t.font = std::string(FontLibrary::kDefaultFont); }, false},
        {"colour only", [](TextRenderer& t) { t.color = Color{1, 0, 0, 1}; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneWorld s;
        s.AddCamera();
        auto* t = s.world.CreateObject("Label")->AddComponent<TextRenderer>();
        t->text = "one two <b>three</b> four";
        t->fontSize = 20;
        s.Frame();
        const std::string before = Describe(t->CurrentLayout());
        const std::shared_ptr<const std::string> firstRun = t->CurrentLayout().runs.at(0).text;
        c.change(*t);
        s.Frame();
        TextSettings fresh;
        fresh.font = t->font;
        fresh.size = t->fontSize;
        fresh.style = t->fontStyle;
        fresh.alignment = t->alignment;
        fresh.wrap = t->width > 0;
        fresh.lineSpacing = t->lineSpacing;
        fresh.richText = t->richText;
        EXPECT_EQ(Describe(t->CurrentLayout()), Describe(LayOutText(t->text, fresh, t->width * 100)));
        EXPECT_EQ(t->CurrentLayout().runs.at(0).text != firstRun, c.laysOut);
        if (c.laysOut && std::string(c.name) != "alignment") {
            EXPECT_NE(Describe(t->CurrentLayout()), before);
        }
    }
}

// Renderers and canvases keep their sorting layer's index: a new name, a new list of layers
// and a name written back as it was must each still sort right, on every frame after.
TEST(Rendering, KeptSortingLayersFollowNamesAndTheListOfLayers) {
    SceneWorld s;
    SortingLayers& layers = SortingLayers::Of(s.world);
    layers.Set({"Back", "Default", "Front"});
    s.AddCamera();
    s.AddBlock("a", {0, 0, 0}, 0);
    SpriteRenderer* b = s.AddBlock("b", {0, 0, 0}, 1, "Back");
    EXPECT_EQ(s.Names(s.Frame()), (std::vector<std::string>{"b", "a"}));
    b->sortingLayer = "Front";
    EXPECT_EQ(s.Names(s.Frame()), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(s.Names(s.Frame()), (std::vector<std::string>{"a", "b"}));
    layers.Set({"Front", "Default"});  // the same name now sorts first
    EXPECT_EQ(s.Names(s.Frame()), (std::vector<std::string>{"b", "a"}));
    b->sortingLayer = std::string("Front");  // written again unchanged
    EXPECT_EQ(s.Names(s.Frame()), (std::vector<std::string>{"b", "a"}));
    b->sortingLayer = "Default";  // then sorted by order
    EXPECT_EQ(s.Names(s.Frame()), (std::vector<std::string>{"a", "b"}));

    // A camera canvas sorts with the camera's sprites by its own layer.
    GameObject* canvasObject = s.world.CreateObject("Canvas", nullptr, true);
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
    canvas->worldCamera = Camera::Main(s.world);
    canvas->sortingLayer = "Front";
    GameObject* panel = s.world.CreateObject("panel", canvasObject, true);
    panel->GetRectTransform()->SetSizeDelta({200, 100});
    panel->AddComponent<Image>();
    EXPECT_EQ(s.Names(s.Frame()), (std::vector<std::string>{"panel", "a", "b"}));
    layers.Set({"Default", "Front"});
    EXPECT_EQ(s.Names(s.Frame()), (std::vector<std::string>{"a", "b", "panel"}));
    canvas->sortingLayer = "Default";
    canvas->sortingOrder = 1;  // with b, and farther than it
    EXPECT_EQ(s.Names(s.Frame()), (std::vector<std::string>{"a", "panel", "b"}));
}

// The layers were the process's: one world's list sorted every other world's sprites, and a
// test that set them had to put them back by hand.
TEST(Rendering, EachWorldSortsByItsOwnLayers) {
    SceneWorld front;
    SortingLayers::Of(front.world).Set({"Default", "Top"});
    SceneWorld back;
    SortingLayers::Of(back.world).Set({"Top", "Default"});
    for (SceneWorld* s : {&front, &back}) {
        s->AddCamera();
        s->AddBlock("plain", {0, 0, 0}, 0);
        s->AddBlock("top", {0, 0, 0}, 0, "Top");
    }
    EXPECT_EQ(front.Names(front.Frame()), (std::vector<std::string>{"plain", "top"}));
    EXPECT_EQ(back.Names(back.Frame()), (std::vector<std::string>{"top", "plain"}));
    SceneWorld fresh;
    EXPECT_EQ(SortingLayers::Of(fresh.world).Names(), (std::vector<std::string>{"Default"}));
}

TEST(Images, FilledSlicedAndTiledGeometry) {
    UiWorld ui;
    Image* bar = ui.Picture("Bar", {0, 0}, {200, 20});
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0.25f;
    Image* clock = ui.Picture("Clock", {0, 100}, {100, 100});
    clock->type = Image::Type::Filled;
    clock->fillAmount = 0.25f;  // Radial360 from the bottom, clockwise: the bottom-left quarter
    Image* sliced = ui.Picture("Sliced", {0, -100}, {200, 100});
    sliced->sprite = {"art/ui/panel.png", {}, {0.5f, 0.5f}, 100, {12, 12, 12, 12}};
    sliced->type = Image::Type::Sliced;
    Image* tiled = ui.Picture("Tiled", {0, -200}, {80, 40});
    tiled->sprite.texture = "art/ui/tile.png";
    tiled->type = Image::Type::Tiled;
    ui.Step();
    const DrawList& list = RenderSystem::Of(ui.world).GetDrawList();
    auto barItems = list.ItemsOf(bar->gameObject()->InstanceId());
    ASSERT_EQ(barItems.size(), 1u);
    EXPECT_EQ(list.ScreenBounds(*barItems[0]), (Rect{540, 310, 50, 20}));

    auto clockItems = list.ItemsOf(clock->gameObject()->InstanceId());
    ASSERT_EQ(clockItems.size(), 1u);
    EXPECT_EQ(clockItems[0]->kind, DrawKind::Mesh);
    EXPECT_EQ(list.ScreenBounds(*clockItems[0]), (Rect{590, 370, 50, 50}));

    EXPECT_EQ(list.ItemsOf(sliced->gameObject()->InstanceId()).size(), 9u);
    auto tiles = list.ItemsOf(tiled->gameObject()->InstanceId());
    ASSERT_EQ(tiles.size(), 6u);  // 32 px tiles: 3 across (the last cut to 16), 2 down (the last cut to 8)
    EXPECT_EQ(tiles[2]->source, (Rect{0, 0, 16, 32}));
    EXPECT_EQ(tiles[5]->source, (Rect{0, 24, 16, 8}));  // the top row's cut tile shows the picture's bottom
}

// The gallery holds the game's navigation parts too: its load is checked by the game's ui
// tests (tests/ui/GallerySceneTest.cpp).

}  // namespace
