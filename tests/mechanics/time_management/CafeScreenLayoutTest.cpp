// The café as a player sees it on each screen shape: the camera frames the room with its own
// configuration, the in-game menu shows the HUD that configuration picks, and nothing of the
// HUD or of the inventory strip is drawn over the places the player taps and watches (the
// door guests come in by, the oven, the counters and the spots in front of them, the tables,
// the critters' holes), each of which stays on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ROOT_CameraConfig.h"
#include "core/ROOT_CameraManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/time_management/guidance/TM_HUD.h"
#include "mechanics/time_management/guidance/TM_IngameMenu.h"
#include "support/GameplayWorld.h"
#include "support/LayoutCheck.h"

namespace {

using TimeManagement::TM_IngameMenu;

// Passes the camera manager's HUD calls to the café's menu, as the game's own menu does.
class MenuForwarder : public engine::Component, public Root::ICameraHudLayout {
public:
    TM_IngameMenu* menu = nullptr;
    void ResizeHUDs(int width, int height) override {
        if (menu) menu->ResizeHUDs(width, height);
    }
    void SetMenusUIOffsets(const Root::AspectRatioSettings*) override {}
    void SetMenusCutscenesOffsets(const Root::AspectRatioSettings*) override {}
    void ShowHudHorrizontalBottom(float) override {
        if (!menu) return;
        menu->ShowHudHorizontalBottom();
        menu->SetHudVisibility(true);
    }
    void ShowHudVerticalLeft(float) override {
        if (!menu) return;
        menu->ShowHudVerticalLeft();
        menu->SetHudVisibility(true);
    }
};

struct Screen {
    int width, height;
};

class CafeScreenLayout : public testsupport::GameplayWorld {
protected:
    void SetUp() override {
        GameplayWorld::SetUp();
        engine::GameObject* eye = world->CreateObject("Main Camera");
        eye->SetTag("MainCamera");
        eye->GetTransform().SetPosition({0, 0, -10});
        camera = eye->AddComponent<engine::Camera>();
        cameras = world->CreateObject("Cameras")->AddComponent<Root::ROOT_CameraManager>();
        world->CreateObject("GlobalCameraConfig")->AddComponent<Root::ROOT_CameraConfig>()->Init();
        forwarder = world->CreateObject("GameMenu")->AddComponent<MenuForwarder>();
        SetScreen({1280, 720});
        cameras->Init();
        ASSERT_NO_FATAL_FAILURE(LoadShippedScene(Location(), false));
        menu = world->FindObjectOfType<TM_IngameMenu>(true);
        ASSERT_NE(menu, nullptr);
        forwarder->menu = menu;
    }
    virtual const char* Location() const { return "1_cafe"; }
    void SetScreen(Screen s) {
        engine::RenderSystem::Of(*world).SetScreenSize({static_cast<float>(s.width), static_cast<float>(s.height)});
    }
    // The start of gameplay's camera at this screen, settled, with the worker carrying two
    // things so the strip shows its slots.
    void PlayAt(Screen s) {
        SetScreen(s);
        cameras->InitIngameCalculation(true);
        for (const char* slot : {"Slot_01", "Slot_02"})
            if (engine::GameObject* o = world->FindByName(slot)) o->SetActive(true);
        Frames(3);
    }
    engine::Rect OnScreen(engine::Rect world_) const {
        const engine::Vec2 a = camera->WorldToScreenPoint({world_.xMin(), world_.yMin(), 0});
        const engine::Vec2 b = camera->WorldToScreenPoint({world_.xMax(), world_.yMax(), 0});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    // Where the place is drawn (its picture) or tapped (its tap area), in screen pixels.
    bool PlaceRect(const std::string& name, engine::Rect& out) {
        engine::GameObject* place = world->FindByName(name, true);  // the stock hides while no mechanic plays
        if (!place) return false;
        if (auto* sprite = place->GetComponent<engine::SpriteRenderer>()) {
            const engine::Rect local = sprite->LocalBounds();
            const engine::Vec3 p = place->GetTransform().Position();
            out = OnScreen({p.x + local.x, p.y + local.y, local.width, local.height});
            return true;
        }
        if (auto* box = place->GetComponent<engine::BoxCollider2D>()) {
            out = OnScreen(box->Bounds());
            return true;
        }
        return false;
    }

    engine::Camera* camera = nullptr;
    Root::ROOT_CameraManager* cameras = nullptr;
    MenuForwarder* forwarder = nullptr;
    TM_IngameMenu* menu = nullptr;
};

// The places the player taps and watches; the wall's pictures (menu board, shelf, window)
// are the room's backdrop.
const std::vector<std::string> kPlaces = {
    "Door",       "Oven",           "Register",      "CoffeeMachine",      "CakeStand",           "JuiceFridge",
    "JuiceCrate", "Counter",       "Counter_1",      "Counter_2",     "Queue_1",            "Queue_2",             "TableQueue", "Table",
    "TableChair", "TableChairRight", "BackTable",    "BackTableChairLeft", "BackTableChairRight", "Plant",
};

// What the worker carries shows whole on every screen, on the HUD's bar and over none of the
// wall's pictures: at the top edge its frames stood on bare wallpaper or the menu board.
TEST_F(CafeScreenLayout, TheCarriedItemsStripShowsWholeOnTheHudAndClearOfTheWallsPictures) {
    std::vector<Screen> screens = {{800, 600}, {1024, 768}};
    for (engine::Vec2 s : testsupport::LayoutCheck::Screens()) screens.push_back({static_cast<int>(s.x), static_cast<int>(s.y)});
    engine::GameObject* strip = world->FindByName("Inventory");
    ASSERT_NE(strip, nullptr);
    for (Screen s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        PlayAt(s);
        TimeManagement::TM_HUD* hud = menu->CurrentTMHUD();
        ASSERT_NE(hud, nullptr);
        const auto bar = hud->GetGameObject().GetRectTransform()->WorldCorners();  // bottom-left first, top-right third
        for (const char* slot : {"Slot_01", "Slot_02"}) {
            const engine::GameObject* o = world->FindByName(slot, true);
            ASSERT_NE(o, nullptr);
            for (engine::Vec2 c : o->GetRectTransform()->WorldCorners()) {
                EXPECT_GE(c.y, bar[0].y) << slot << " below the bar";
                EXPECT_LE(c.y, bar[2].y) << slot << " above the bar";
                EXPECT_GE(c.x, 0) << slot;
                EXPECT_LE(c.x, static_cast<float>(s.width)) << slot;
                EXPECT_GE(c.y, 0) << slot;
                EXPECT_LE(c.y, static_cast<float>(s.height)) << slot;
            }
        }
        for (const char* picture : {"MenuBoard", "Shelf", "Window"}) {
            engine::Rect rect;
            ASSERT_TRUE(PlaceRect(picture, rect)) << picture;
            const auto covered = testsupport::LayoutCheck::Covering(*strip, rect, picture);
            EXPECT_TRUE(covered.empty()) << testsupport::LayoutCheck::Describe(covered);
        }
    }
}

TEST_F(CafeScreenLayout, TheHudAndTheStripLeaveThePlayingFieldFreeOnEveryScreen) {
    std::vector<Screen> screens;
    for (engine::Vec2 s : testsupport::LayoutCheck::Screens()) screens.push_back({static_cast<int>(s.x), static_cast<int>(s.y)});
    // The tablets, the widest in-game aspect and a phone held upright.
    for (Screen s : std::vector<Screen>{{1024, 768}, {1280, 800}, {2960, 1440}, {720, 1280}}) screens.push_back(s);
    engine::GameObject* strip = world->FindByName("Inventory");
    ASSERT_NE(strip, nullptr);
    for (Screen s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        PlayAt(s);
        TimeManagement::TM_HUD* hud = menu->CurrentTMHUD();
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(hud->GetGameObject().Name(), "HUD Horizontal") << "a HUD down the left would cover the door";
        EXPECT_TRUE(hud->GetGameObject().ActiveInHierarchy());
        const engine::Rect screen{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
        for (const std::string& name : kPlaces) {
            SCOPED_TRACE(name);
            engine::Rect place;
            ASSERT_TRUE(PlaceRect(name, place)) << "no such place in the café";
            // Mostly on the screen: a door cut at its frame still shows where guests come in.
            const float w = std::min(place.xMax(), screen.xMax()) - std::max(place.xMin(), screen.xMin());
            const float h = std::min(place.yMax(), screen.yMax()) - std::max(place.yMin(), screen.yMin());
            EXPECT_GE(std::max(w, 0.0f) * std::max(h, 0.0f), 0.75f * place.width * place.height) << "off the screen";
            for (const engine::GameObject* ui : {&hud->GetGameObject(), strip}) {
                const auto covered = testsupport::LayoutCheck::Covering(*ui, place, name);
                EXPECT_TRUE(covered.empty()) << testsupport::LayoutCheck::Describe(covered);
            }
        }
    }
}

// On the 4:3 screens the view holds the whole room: the door wholly inside the left edge, the
// wall up to the top edge (no bare band above the strip's frames) and the room's backdrop
// behind every pixel, also where the taller view meets the HUD below the floor.
TEST_F(CafeScreenLayout, OnA4To3ScreenTheViewHoldsTheWholeRoom) {
    for (Screen s : std::vector<Screen>{{800, 600}, {1024, 768}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        PlayAt(s);
        engine::Rect door, wall, backdrop;
        ASSERT_TRUE(PlaceRect("Door", door));
        ASSERT_TRUE(PlaceRect("Wall", wall));
        ASSERT_TRUE(PlaceRect("1_cafe", backdrop));
        const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
        EXPECT_GE(door.xMin(), 0) << "the left edge cuts the door";
        EXPECT_LE(door.xMax(), w);
        EXPECT_GE(wall.yMax(), h - 0.5f) << "a band shows above the wall";
        EXPECT_LE(wall.xMin(), 0);
        EXPECT_GE(wall.xMax(), w);
        EXPECT_LE(backdrop.xMin(), 0);
        EXPECT_LE(backdrop.yMin(), 0) << "the view shows below the room";
        EXPECT_GE(backdrop.xMax(), w);
        EXPECT_GE(backdrop.yMax(), h);
    }
}

// On every screen shape the floor runs from the wall down past the screen's bottom edge: no strip
// of wallpaper shows between the floor and the HUD, whose bar is see-through at its top.
TEST_F(CafeScreenLayout, TheFloorReachesTheBottomOfTheScreenOnEveryShape) {
    for (Screen s : std::vector<Screen>{{800, 600}, {1024, 768}, {1280, 720}, {2400, 1080}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        PlayAt(s);
        engine::Rect floor, front, wall;
        ASSERT_TRUE(PlaceRect("Floor", floor));
        ASSERT_TRUE(PlaceRect("FloorFront", front));
        ASSERT_TRUE(PlaceRect("Wall", wall));
        EXPECT_GE(floor.yMax(), wall.yMin() - 0.5f) << "a gap between the wall and the floor";
        EXPECT_GE(front.yMax(), floor.yMin() - 0.5f) << "a gap between the two rows of floor";
        EXPECT_LE(std::min(floor.yMin(), front.yMin()), 0.0f) << "wallpaper shows below the floor";
        EXPECT_LE(front.xMin(), floor.xMin() + 0.5f) << "the second row is narrower than the floor";
        EXPECT_GE(front.xMax(), floor.xMax() - 0.5f) << "the second row is narrower than the floor";
    }
}

// Past the widest in-game aspect the view keeps its size and grows sideways: on every shape the
// wall, both rows of floor and the wallpaper's colour behind them run unbroken from the left edge
// of the screen to the right one, so no bare band shows at the sides (20:9 showed two).
TEST_F(CafeScreenLayout, TheRoomRunsFromEdgeToEdgeOnEveryShape) {
    struct Row {
        const char* middle;
        const char* sides;  // the names of its left and right pieces, after "Left" and "Right"
    };
    const Row rows[] = {{"1_cafe", "BackdropSide"}, {"Wall", "WallSide"}, {"Floor", "FloorSide"}, {"FloorFront", "FloorFrontSide"}};
    for (Screen s : std::vector<Screen>{{800, 600}, {1280, 720}, {1920, 1080}, {2400, 1080}, {2960, 1440}, {2560, 1080}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        PlayAt(s);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.middle);
            engine::Rect left, middle, right;
            ASSERT_TRUE(PlaceRect(std::string(row.sides) + "Left", left));
            ASSERT_TRUE(PlaceRect(row.middle, middle));
            ASSERT_TRUE(PlaceRect(std::string(row.sides) + "Right", right));
            EXPECT_LE(left.xMin(), 0.0f) << "a band at the left edge";
            EXPECT_GE(right.xMax(), static_cast<float>(s.width)) << "a band at the right edge";
            EXPECT_GE(left.xMax(), middle.xMin() - 0.5f) << "a gap left of the room";
            EXPECT_LE(right.xMin(), middle.xMax() + 0.5f) << "a gap right of the room";
            for (const engine::Rect& piece : {left, right}) {
                EXPECT_NEAR(piece.yMin(), middle.yMin(), 0.5f) << "the sides stand off the room's row";
                EXPECT_NEAR(piece.yMax(), middle.yMax(), 0.5f) << "the sides stand off the room's row";
            }
        }
    }
}

// The harbour's quay, framed by the same cameras: its sea and its planks run on past both sides
// of its pictures on the widest shapes too.
class HarbourScreenLayout : public CafeScreenLayout {
protected:
    const char* Location() const override { return "5_harbour"; }
};

TEST_F(HarbourScreenLayout, TheSeaAndTheQuayRunFromEdgeToEdgeOnEveryShape) {
    for (Screen s : std::vector<Screen>{{800, 600}, {1280, 720}, {1920, 1080}, {2400, 1080}, {2960, 1440}, {2560, 1080}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        PlayAt(s);
        for (const char* sides : {"BackdropSide", "QuaySide", "QuayFootSide"}) {
            SCOPED_TRACE(sides);
            engine::Rect left, right;
            ASSERT_TRUE(PlaceRect(std::string(sides) + "Left", left));
            ASSERT_TRUE(PlaceRect(std::string(sides) + "Right", right));
            EXPECT_LE(left.xMin(), 0.0f) << "a band at the left edge";
            EXPECT_GE(right.xMax(), static_cast<float>(s.width)) << "a band at the right edge";
            // Between them stands the quay's own picture, as wide as each of them.
            EXPECT_NEAR(right.xMin() - left.xMax(), left.width, 0.5f) << "a gap beside the quay's picture";
            EXPECT_NEAR(left.yMin(), right.yMin(), 0.5f);
        }
    }
}

// Under the quay its planks go on to the screen's bottom edge and into both bottom corners: at
// 4:3 the sea showed as a strip between the quay and the HUD, and at 20:9 the corners were bare.
TEST_F(HarbourScreenLayout, ThePlanksGoOnUnderTheQuayToTheBottomCorners) {
    for (Screen s : std::vector<Screen>{{800, 600}, {1280, 720}, {1920, 1080}, {2400, 1080}, {2960, 1440}, {2560, 1080}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        PlayAt(s);
        engine::Rect quay, foot, left, right;
        ASSERT_TRUE(PlaceRect("Quay", quay));
        ASSERT_TRUE(PlaceRect("QuayFoot", foot));
        ASSERT_TRUE(PlaceRect("QuayFootSideLeft", left));
        ASSERT_TRUE(PlaceRect("QuayFootSideRight", right));
        EXPECT_NEAR(foot.yMax(), quay.yMin(), 0.5f) << "a gap between the quay and the planks under it";
        EXPECT_NEAR(foot.xMin(), quay.xMin(), 0.5f);
        EXPECT_NEAR(foot.width, quay.width, 0.5f);
        for (const engine::Rect& r : {foot, left, right}) EXPECT_LE(r.yMin(), 0.0f) << "a band above the bottom edge";
    }
}

// The check itself finds a HUD over the field: the left HUD, forced at 16:9 where the global
// configuration would pick it, lies over the door.
TEST_F(CafeScreenLayout, TheLeftHudWouldCoverTheDoor) {
    PlayAt({1280, 720});
    menu->ShowHudVerticalLeft();
    menu->SetHudVisibility(true);
    Frames(2);
    TimeManagement::TM_HUD* hud = menu->CurrentTMHUD();
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(hud->GetGameObject().Name(), "HUD Vertical");
    engine::Rect door;
    ASSERT_TRUE(PlaceRect("Door", door));
    EXPECT_FALSE(testsupport::LayoutCheck::Covering(hud->GetGameObject(), door, "Door").empty());
}

}  // namespace
