// The map as data/scenes/main.json holds it: the markers the scripts click, their looks from
// the shipped controller, the map menu's buttons, all wired.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "MapTestWorld.h"
#include "boot/CoreComponents.h"
#include "engine/core/Scene.h"
#include "engine/io/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneLoader.h"
#include "screens/MapBackground.h"
#include "screens/ROOT_MapMenu.h"

namespace {

using State = Root::ROOT_LocationMarker::State;

// Loads the shipped scene into a world that already holds the hand-made map of MapWorld, so two
// maps exist side by side. Tests reach the scene's objects through root; the inherited map,
// markers and Marker(n) still mean the hand-made ones, while the profile, the UI manager and the
// confirmation popup serve both.
class MapSceneTest : public map_test::MapWorld {
protected:
    void SetUp() override {
        MapWorld::SetUp();
        // The shipped map has a fifth place, the second episode's harbour: the fixture's story
        // gains its level, so the marker names a location the story uses.
        UseNavbars(R"({"values": [["#chapter", "#episode", "#levels", "#navbar_title"], ["c1", "ep_1", "1_1 1_2", "a"],
               ["c1", "ep_1", "2_1 2_2", "b"], ["c1", "ep_1", "3_1", "c"], ["c1", "ep_1", "4_1", "d"],
               ["c2", "ep_2", "5_1", "e"]]})");
        // UseNavbars has just replaced the hierarchy, and the app root still points at the one
        // that was destroyed, so the pointer is set again before the scene loads.
        app->hierarchy = hierarchy.get();
        // Pages count from 0, so the fifth place is page 4. Both tables are filled so that page to
        // location and level to page agree.
        navbar.pageLocations[4] = "5_harbour";
        navbar.levelPages["5_1"] = 4;
        // The component types are registered before Build, which creates the components the scene
        // file lists.
        Root::RegisterCoreComponents();
        engine::Paths::Of(*world).SetDataFolder(GAME_TEST_DATA_DIR);
        std::ifstream in(std::string(GAME_TEST_DATA_DIR) + "/scenes/main.json");
        std::stringstream text;
        text << in.rdbuf();
        auto doc = nlohmann::json::parse(text.str());
        engine::Scene& scene = world->CreateScene("main");
        // Cleared after the fixture's own set-up, so errors found later come from building and
        // waking the scene or from the test.
        log.Clear();
        engine::SceneLoader::Build(*world, scene, doc, "main.json");
        world->FinishSceneLoad(scene);  // wakes the objects; nothing starts
        // Each test asserts this pointer before using it, so a scene without its map root fails
        // there and does not crash.
        root = scene.FindRoot("MapRoot");
    }
    engine::GameObject* root = nullptr;
};

TEST_F(MapSceneTest, TheMapLoadsWithItsMarkersAndMenu) {
    // Runs before the asserts that could end the test, so the loader's error messages are printed
    // even when the map root is missing.
    for (const auto& e : log.Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.message;
    ASSERT_NE(root, nullptr);
    engine::GameObject* background = root->Find("MapBackground");
    ASSERT_NE(background, nullptr);
    auto* sceneMap = background->GetComponent<Root::ROOT_MapManager>();
    ASSERT_NE(sceneMap, nullptr);
    EXPECT_NE(background->GetComponent<Root::MapBackground>(), nullptr);
    EXPECT_NE(sceneMap->_mapBackground.Get(), nullptr);
    // Nothing in the test sets this field, so loading must have pointed the UI manager at the
    // scene's map and not at the fixture's.
    EXPECT_EQ(ui->MapManager.Get(), sceneMap);
    EXPECT_NE(sceneMap->newLocationLabelTemplate.Get(), nullptr);
    const char* locations[] = {"1_cafe", "2_orchard", "3_arena", "4_workshop", "5_harbour"};
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        engine::GameObject* o = background->Find("LocationMarker_" + std::to_string(n));
        ASSERT_NE(o, nullptr);
        auto* marker = o->GetComponent<Root::ROOT_LocationMarker>();
        ASSERT_NE(marker, nullptr);
        // Compares the whole list, so a marker with a second location fails as well. Markers are
        // numbered from 1 and the array from 0: marker 3 is checked against 3_arena.
        EXPECT_EQ(marker->locations, std::vector<std::string>{locations[n - 1]});
        EXPECT_NE(marker->lockImageButton.Get(), nullptr);
        EXPECT_FALSE(marker->locationPreviewSprite.Empty());
        EXPECT_NE(o->GetComponent<Root::SkinableButton>(), nullptr) << "the marker itself takes the click";
    }
    auto* menu = root->Find("MapMenu")->GetComponent<Root::ROOT_MapMenu>();
    ASSERT_NE(menu, nullptr);
    // The field names and object names cross over: mainMenuButton holds the settings button, and
    // _backButton holds the one that leads to the main menu.
    EXPECT_EQ(menu->mainMenuButton->GetGameObject().Name(), "SettingsButton");
    EXPECT_EQ(menu->_backButton->GetGameObject().Name(), "MainMenuButton");
    EXPECT_EQ(menu->_storyJournalButton->GetGameObject().Name(), "StoryJournalButton");
    ASSERT_NE(menu->_levelListButton.Get(), nullptr);
    EXPECT_EQ(menu->_levelListButton->GetGameObject().Name(), "LevelListButton");
    EXPECT_NE(menu->episodeTitleText.Get(), nullptr);
}

// A new player's map with the shipped looks: the café current with its flag, the other places
// behind padlocks that tell the player so.
TEST_F(MapSceneTest, ANewPlayersMapWithTheShippedLooks) {
    ASSERT_NE(root, nullptr);
    auto* sceneMap = root->Find("MapBackground")->GetComponent<Root::ROOT_MapManager>();
    // The scene's manager has not been given the fake bar, unlike the fixture's, so it gets it
    // before Init.
    sceneMap->SetNavbar(&navbar);
    sceneMap->Init(false);
    auto part = [&](int n, const char* child) {
        return root->Find("MapBackground/LocationMarker_" + std::to_string(n) + "/" + child);
    };
    // Runs over the first four places; the harbour added in SetUp is left out.
    for (int n = 1; n <= 4; ++n) {
        auto* marker = root->Find("MapBackground/LocationMarker_" + std::to_string(n))->GetComponent<Root::ROOT_LocationMarker>();
        // The world is not stepped here, so the animator is moved by hand. Half a second lets the
        // state chosen by Init take effect before the padlock and flag are read.
        marker->MarkerAnimator()->Advance(0.5f);
        EXPECT_EQ(marker->state, n == 1 ? State::Current : State::Locked) << n;
        EXPECT_EQ(part(n, "Padlock")->ActiveSelf(), n != 1) << n;
        EXPECT_EQ(part(n, "Flag")->ActiveSelf(), n == 1) << n;
        EXPECT_EQ(marker->Button()->IsActiveAndEnabled(), n == 1) << n;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // The padlock has its own button, so it can be pressed although the marker's button is
    // disabled. The popup that answers is the fixture's.
    part(3, "Padlock")->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(confirmation->IsOpen());
}

}  // namespace

namespace {

// Drawn headless on a screen of the map's own shape, the picture's tiles cover the screen,
// each with its whole picture.
TEST_F(MapSceneTest, TheMapPictureFillsTheScreen) {
    ASSERT_NE(root, nullptr);
    // The size is set before the first step, so both frames are laid out for it. The bounds at the
    // end are compared with the same 1280 by 720.
    engine::RenderSystem::Of(*world).SetScreenSize({1280, 720});
    auto* camera = world->CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->GetTransform().SetPosition({0, 0, -10});
    world->Step(1.0f / 60.0f);
    // With an app root the background waits hidden until the map state shows it.
    root->Find("MapBackground")->SetActive(true);
    // A second frame is needed because the draw list of the first was made before the map was
    // switched on.
    world->Step(1.0f / 60.0f);
    // Draw items name their object by instance id, so the ids are collected to pick the tiles out
    // of a list that holds other things too.
    std::set<uint64_t> tiles;
    for (const auto& child : root->Find("MapBackground")->Children())
        if (child->Name().rfind("MapTile_", 0) == 0) tiles.insert(child->InstanceId());
    EXPECT_EQ(tiles.size(), 8u);
    const engine::DrawList& list = engine::RenderSystem::Of(*world).GetDrawList();
    // Each bound starts at the far opposite end, so the first vertex seen replaces it.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    size_t drawn = 0;
    for (const engine::DrawItem& item : list.items) {
        if (!tiles.count(item.object)) continue;
        ++drawn;
        // The texture range starts afresh for each tile, while the screen bounds gather over all
        // of them: every tile must run from 0 to 1 by itself, but only together do they reach the
        // screen's edges.
        float minU = 1e9f, maxU = -1e9f;
        for (uint32_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) {
            const engine::DrawVertex& v = list.vertices[i];
            minX = std::min(minX, v.screen.x), maxX = std::max(maxX, v.screen.x);
            minY = std::min(minY, v.screen.y), maxY = std::max(maxY, v.screen.y);
            minU = std::min(minU, v.uv.x), maxU = std::max(maxU, v.uv.x);
        }
        EXPECT_NEAR(minU, 0, 0.01);
        EXPECT_NEAR(maxU, 1, 0.01);
    }
    // With eight tiles found, this count means one draw item for each, provided no tile is split
    // or skipped.
    EXPECT_EQ(drawn, 8u);
    EXPECT_NEAR(minX, 0, 2);
    EXPECT_NEAR(maxX, 1280, 2);
    EXPECT_NEAR(minY, 0, 2);
    EXPECT_NEAR(maxY, 720, 2);
}

}  // namespace
