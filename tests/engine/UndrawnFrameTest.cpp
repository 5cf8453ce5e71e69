// Frames nobody sees (headless, no picture due): no draw items, but the same layout, pointer
// hits, loads and reports as a drawn frame, and a picture when one is due that matches a world
// that drew every frame.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace enginetest;

namespace {

// A button picture, a text in a script the default face lacks (so its layout is counted), a
// picture whose file is missing, and a panel that slides each frame. A failed load is reported
// once a process, so each test names a missing file of its own.
struct Screen : UiWorld {
    Image* button = Picture("button", {-300, 0}, {200, 100});
    Text* label = Box("label", {200, 100}, {300, 60})->AddComponent<Text>();
    Image* broken = Picture("broken", {0, -200}, {50, 50});
    Image* panel = Picture("panel", {0, 0}, {100, 100});

    explicit Screen(const std::string& missing = "art/ui/undrawn-missing.png") {
        label->text = "\xE6\x97\xA5";  // 日
        broken->sprite.texture = missing;
        panel->color = {0.2f, 0.4f, 0.6f, 1};
        world.AddSystem(FramePhase::Update, [this] {
            RectTransform* r = panel->Rect();
            r->SetAnchoredPosition(r->AnchoredPosition() + Vec2{3, 1});
        });
    }
};

TEST(UndrawnFrames, MakeNoItemsYetKeepHitsLayoutsAndLoads) {
    LogCapture log;
    Screen s("art/ui/undrawn-missing-looked-for.png");
    FontLibrary& fonts = FontLibrary::Of(s.world);
    const long long missingBefore = fonts.MissingGlyphs();
    RenderSystem& render = RenderSystem::Of(s.world);
    render.DrawOnlyWhen([] { return false; });
    s.Step(3);
    EXPECT_FALSE(render.Drew());
    EXPECT_TRUE(render.GetDrawList().items.empty());
    EXPECT_TRUE(render.GetDrawList().vertices.empty());
    EXPECT_EQ(render.Raycast({340, 320}), s.button) << "the button takes hits where it stands";
    EXPECT_EQ(render.Raycast({640, 320}), s.panel) << "so does the panel, where it has slid to";
    EXPECT_EQ(render.Raycast({590, 320}), nullptr);
    EXPECT_TRUE(log.Contains("art/ui/undrawn-missing-looked-for.png", LogLevel::Error)) << "the picture was looked for";
    EXPECT_GT(fonts.MissingGlyphs(), missingBefore) << "the text was laid out";
}

// Parts that take no hits are not placed on an unseen frame, yet still load: a picture looks
// for its file, and a text is laid out for its own rectangle (the layout kept is the one a
// drawn frame asks for, so asking again lays nothing out), wrapped or fitted.
TEST(UndrawnFrames, PartsThatTakeNoHitsStillLoadAndLayOutForTheirRectangle) {
    for (const bool bestFit : {false, true}) {
        SCOPED_TRACE(bestFit ? "fitted" : "wrapped");
        LogCapture log;
        const std::string missing = std::string("art/ui/undrawn-no-hits-") + (bestFit ? "fitted" : "wrapped") + ".png";
        Screen s(missing);
        s.broken->raycastTarget = false;
        s.label->raycastTarget = false;
        s.label->text = "\xE6\x97\xA5 \xE6\x97\xA5 \xE6\x97\xA5 \xE6\x97\xA5 \xE6\x97\xA5 \xE6\x97\xA5";  // wraps in 300
        s.label->fontSize = 60;
        s.label->bestFit = bestFit;
        FontLibrary& fonts = FontLibrary::Of(s.world);
        RenderSystem& render = RenderSystem::Of(s.world);
        render.DrawOnlyWhen([] { return false; });
        s.Step(2);
        EXPECT_TRUE(log.Contains(missing, LogLevel::Error)) << "the picture was looked for";
        EXPECT_EQ(render.Raycast({640, 120}), nullptr) << "where the picture stands, nothing takes hits";
        const long long laidOut = fonts.MissingGlyphs();
        const TextLayout& layout = s.label->CurrentLayout();
        EXPECT_EQ(fonts.MissingGlyphs(), laidOut) << "the unseen frame laid the text out for its rectangle";
        EXPECT_GT(layout.size.y, 0);
        EXPECT_LE(layout.size.x, 300.5f);
    }
}

// A frame nobody sees walks only the graphics, the hit targets and the masks above them, with
// which parts take hits worked out once per change of the tree. Random trees of groups, masks,
// pictures and texts, changed at random between frames (hit flags, groups' gates, moves,
// sizes, parts switched off, masks added), must give the same hits at every point of a grid
// as the same tree in a world that draws every frame.
TEST(UndrawnFrames, HitsOfRandomTreesMatchAWorldThatDrawsWhateverChanges) {
    struct Node {
        int parent;  // -1: the canvas
        Vec2 pos, size;
        bool image, text, group, mask, hits, blocks, alone;
    };
    struct Change {
        int node, kind;
        float a, b;
    };
    struct Side {
        UiWorld ui;
        std::vector<GameObject*> objects;
        void Build(const std::vector<Node>& nodes) {
            for (size_t i = 0; i < nodes.size(); ++i) {
                const Node& n = nodes[i];
                GameObject* o = ui.Box("n" + std::to_string(i), n.pos, n.size, n.parent < 0 ? nullptr : objects[static_cast<size_t>(n.parent)]);
                if (n.group) {
                    auto* g = o->AddComponent<CanvasGroup>();
                    g->blocksRaycasts = n.blocks;
                    g->SetIgnoreParentGroups(n.alone);
                }
                if (n.mask) o->AddComponent<RectMask>();
                if (n.image) o->AddComponent<Image>()->raycastTarget = n.hits;
                if (n.text) {
                    auto* t = o->AddComponent<Text>();
                    t->text = "ab";
                    t->raycastTarget = !n.hits;
                }
                objects.push_back(o);
            }
        }
        void Apply(const Change& c) {
            GameObject* o = objects[static_cast<size_t>(c.node)];
            switch (c.kind) {
                case 0:
                    if (auto* g = o->GetComponent<Graphic>()) g->raycastTarget = !g->raycastTarget;
                    break;
                case 1:
                    if (auto* g = o->GetComponent<CanvasGroup>()) g->blocksRaycasts = !g->blocksRaycasts;
                    break;
                case 2:
                    if (auto* g = o->GetComponent<CanvasGroup>()) g->SetIgnoreParentGroups(!g->IgnoresParentGroups());
                    break;
                case 3: o->GetRectTransform()->SetAnchoredPosition({c.a, c.b}); break;
                case 4: o->GetRectTransform()->SetSizeDelta({c.a + 200, c.b + 200}); break;
                case 5: o->SetActive(!o->ActiveSelf()); break;
                case 6:
                    if (auto* m = o->GetComponent<RectMask>()) m->SetEnabled(!m->Enabled());
                    else o->AddComponent<RectMask>();
                    break;
                default:
                    if (auto* g = o->GetComponent<Graphic>()) g->SetEnabled(!g->Enabled());
                    break;
            }
        }
        std::vector<std::string> HitsAt(Vec2 p) {
            std::vector<std::string> names;
            for (Component* c : RenderSystem::Of(ui.world).RaycastAll(p)) names.push_back(c->gameObject()->Name());
            return names;
        }
    };
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
        auto between = [&](float lo, float hi) { return lo + (hi - lo) * static_cast<float>(random() % 1000) / 999.0f; };
        std::vector<Node> nodes;
        for (int i = 0; i < 40; ++i) {
            const int parent = i == 0 || chance(20) ? -1 : static_cast<int>(random() % static_cast<unsigned>(i));
            nodes.push_back({parent, {between(-300, 300), between(-200, 200)}, {between(40, 500), between(40, 400)}, chance(60),
                             chance(20), chance(30), chance(15), chance(70), chance(70), chance(25)});
        }
        Side drawn, undrawn;
        RenderSystem::Of(undrawn.ui.world).DrawOnlyWhen([] { return false; });
        drawn.Build(nodes);
        undrawn.Build(nodes);
        for (int round = 0; round < 24; ++round) {
            drawn.ui.Step();
            undrawn.ui.Step();
            ASSERT_TRUE(RenderSystem::Of(drawn.ui.world).Drew());
            ASSERT_FALSE(RenderSystem::Of(undrawn.ui.world).Drew());
            for (float x = 40; x < 1280; x += 80)
                for (float y = 20; y < 640; y += 60) ASSERT_EQ(undrawn.HitsAt({x, y}), drawn.HitsAt({x, y})) << "round " << round << " at " << x << "," << y;
            // One or two at a time, so that no other change makes the tree new for it.
            for (int k = 0, n = 1 + static_cast<int>(random() % 2); k < n; ++k) {
                const Change c{static_cast<int>(random() % nodes.size()), static_cast<int>(random() % 8), between(-300, 300), between(-200, 200)};
                drawn.Apply(c);
                undrawn.Apply(c);
            }
        }
    }
}

TEST(UndrawnFrames, AFrameDueAPictureMatchesAWorldThatDrewEveryFrame) {
    Screen undrawn, drawn;
    int frame = 0;
    RenderSystem& render = RenderSystem::Of(undrawn.world);
    render.DrawOnlyWhen([&frame] { return frame == 7; });
    for (frame = 0; frame < 10; ++frame) {
        undrawn.Step();
        drawn.Step();
        EXPECT_EQ(render.Drew(), frame == 7) << frame;
        if (frame != 7) continue;
        const DrawList& a = render.GetDrawList();
        const DrawList& b = RenderSystem::Of(drawn.world).GetDrawList();
        ASSERT_EQ(a.items.size(), b.items.size());
        ASSERT_FALSE(a.items.empty());
        for (size_t i = 0; i < a.items.size(); ++i) {
            EXPECT_EQ(a.items[i].kind, b.items[i].kind) << i;
            EXPECT_EQ(a.items[i].vertexCount, b.items[i].vertexCount) << i;
            EXPECT_EQ(a.ScreenQuad(a.items[i]), b.ScreenQuad(b.items[i])) << i;
            EXPECT_EQ(a.items[i].color, b.items[i].color) << i;
        }
    }
    // Without a rule, every frame draws (tests and windows).
    render.DrawOnlyWhen(nullptr);
    undrawn.Step();
    EXPECT_TRUE(render.Drew());
    EXPECT_FALSE(render.GetDrawList().items.empty());
}

// Sprites in the world load on an unseen frame only where a camera of the frame sees their
// layer, as drawing them would: a camera of a display not shown draws nothing, so its
// sprites wait until that display is.
TEST(UndrawnFrames, SpritesLoadWhereACameraOfTheFrameSeesThem) {
    LogCapture log;
    World world;
    Paths::Of(world).SetDataFolder(GAME_TEST_DATA_DIR);
    auto camera = [&](int mask, int display) {
        auto* c = world.CreateObject("Camera")->AddComponent<Camera>();
        c->cullingMask = mask;
        c->targetDisplay = display;
    };
    camera(1 << 0, 0);
    camera((1 << 0) | (1 << 3), 0);  // the default layer seen twice
    camera(1 << 8, 1);
    struct Case {
        int layer;
        const char* file;
        bool loadedAtOnce;  // else only once display 1 shows
    };
    const Case cases[] = {
        {0, "art/undrawn-seen-twice.png", true},
        {3, "art/undrawn-second-camera.png", true},
        {8, "art/undrawn-other-display.png", false},
        {20, "art/undrawn-no-camera.png", false},
    };
    for (const Case& c : cases) {
        GameObject* o = world.CreateObject(c.file);
        o->SetLayer(c.layer);
        o->AddComponent<SpriteRenderer>()->sprite.texture = c.file;
    }
    RenderSystem& render = RenderSystem::Of(world);
    render.DrawOnlyWhen([] { return false; });
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
    for (const Case& c : cases) EXPECT_EQ(log.Contains(c.file, LogLevel::Error), c.loadedAtOnce) << c.file;

    render.SetDisplayCount(2);
    ASSERT_TRUE(render.ActivateDisplay(1));
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(log.Contains("art/undrawn-other-display.png", LogLevel::Error));
    EXPECT_FALSE(log.Contains("art/undrawn-no-camera.png")) << "what no camera sees is never loaded";
    EXPECT_TRUE(render.GetDrawList().items.empty());
    EXPECT_TRUE(render.GetDrawList(1).items.empty());
}

// A sprite or UI picture renamed while nobody looks loads its new file on that unseen frame,
// and the next picture shows it, whether the name is written, copied from another sprite or
// the whole sprite is replaced.
TEST(UndrawnFrames, PicturesRenamedWhileNobodyLooksShowTheirNewFileWhenDrawn) {
    struct Rename {
        const char* what;
        void (*change)(engine::Sprite& sprite, const char* file);
    };
    const Rename renames[] = {
        {"name written", [](engine::Sprite& s, const char* file) { s.texture = file; }},
        {"name copied from another sprite", [](engine::Sprite& s, const char* file) { s.texture = engine::Sprite{file}.texture; }},
        {"whole sprite replaced", [](engine::Sprite& s, const char* file) { s = engine::Sprite{file}; }},
    };
    for (const Rename& rename : renames) {
        LogCapture log;
        UiWorld ui;
        auto* camera = ui.world.CreateObject("Camera")->AddComponent<Camera>();
        camera->cullingMask = 1;
        auto* world = ui.world.CreateObject("sprite")->AddComponent<SpriteRenderer>();
        world->sprite.texture = "art/ui/star.png";
        Image* picture = ui.Picture("picture", {0, 0}, {100, 100});
        picture->sprite.texture = "art/ui/star.png";
        bool due = false;
        RenderSystem& render = RenderSystem::Of(ui.world);
        render.DrawOnlyWhen([&due] { return due; });
        ui.Step(2);
        // A file of its own per case: a failed load is reported once a process.
        const std::string missing = std::string("art/undrawn-renamed-") + std::to_string(&rename - renames) + ".png";
        rename.change(world->sprite, missing.c_str());
        rename.change(picture->sprite, missing.c_str());
        ui.Step();
        EXPECT_FALSE(render.Drew()) << rename.what;
        EXPECT_TRUE(log.Contains(missing, LogLevel::Error)) << rename.what << ": looked for on the unseen frame";

        rename.change(world->sprite, "art/ui/knob.png");
        rename.change(picture->sprite, "art/ui/knob.png");
        ui.Step();
        due = true;
        ui.Step();
        ASSERT_TRUE(render.Drew());
        const int knob = TextureCache::Of(ui.world).Load("art/ui/knob.png");
        int shown = 0;
        for (const DrawItem& item : render.GetDrawList().items) {
            EXPECT_EQ(item.kind, DrawKind::Sprite) << rename.what;
            EXPECT_EQ(item.texture, knob) << rename.what;
            EXPECT_EQ(item.source.width, 48) << rename.what;
            ++shown;
        }
        EXPECT_EQ(shown, 2) << rename.what << ": the sprite and the picture";
    }
}

}  // namespace
