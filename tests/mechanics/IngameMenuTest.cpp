// The base in-game menu's HUD sizing and the placing of its objectives panels.
#include "support/GameplayWorld.h"
#include "engine/core/Transform.h"
#include "mechanics/example/E_HUD.h"
#include "mechanics/example/E_IngameMenu.h"
#include "mechanics/gameplay/ROOT_ObjectivesUI.h"

namespace {

// Build creates the children before any menu component exists, so a test must call Build first,
// then add the menu to menuObject, then activate that object. The menu has its HUDs and its panel
// once it is active.
class IngameMenuTest : public testsupport::GameplayWorld {
protected:
    // A menu with both HUDs and an objectives panel; inactive, so nothing initialises yet.
    void Build() {
        menuObject = world->CreateObject("IngameMenu", nullptr, true);
        menuObject->SetActive(false);
        auto hud = [this](const char* name, engine::Vec2 size) {
            engine::GameObject* o = world->CreateObject(name, menuObject, true);
            o->GetRectTransform()->SetSizeDelta(size);
            return o->AddComponent<Example::E_HUD>();
        };
        vertical = hud("HUD Vertical", {300, 720});
        horizontal = hud("HUD Horizontal", {1280, 110});
        engine::GameObject* panelObject = world->CreateObject("Objectives", menuObject, true);
        // This is the default place that the offset test measures from.
        panelObject->GetRectTransform()->SetAnchoredPosition({40, -60});
        panel = panelObject->AddComponent<Root::ROOT_ObjectivesUI>();
    }

    engine::GameObject* menuObject = nullptr;
    Example::E_HUD* vertical = nullptr;
    Example::E_HUD* horizontal = nullptr;
    Root::ROOT_ObjectivesUI* panel = nullptr;
};

TEST_F(IngameMenuTest, FindsItsHudsByNameAndItsPanelWhenCreated) {
    Build();
    auto* menu = menuObject->AddComponent<Example::E_IngameMenu>();
    menuObject->SetActive(true);
    EXPECT_EQ(menu->HudVertical(), vertical);
    EXPECT_EQ(menu->HudHorizontal(), horizontal);
    EXPECT_EQ(menu->objectives(), panel);
}

TEST_F(IngameMenuTest, ResizingWaitsForTheMenuToBeInitialisedAndStartsFromTheOriginalSize) {
    Build();
    auto* menu = menuObject->AddComponent<Example::E_IngameMenu>();
    menu->ResizeHUDs(50, 20);  // not initialised: nothing changes
    // A resize that had gone through would show here as {350, 0}.
    EXPECT_EQ(vertical->GetGameObject().GetRectTransform()->SizeDelta(), (engine::Vec2{300, 720}));

    menuObject->SetActive(true);
    ASSERT_TRUE(menu->Initialized());
    menu->ResizeHUDs(50, 20);
    // The same call twice shows that the sizes start from the remembered originals: 300 + 50 = 350
    // and 110 + 20 = 130. Adding to the current size would give 400 and 150. On the other axis
    // each HUD's size delta becomes 0.
    menu->ResizeHUDs(50, 20);
    EXPECT_EQ(vertical->GetGameObject().GetRectTransform()->SizeDelta(), (engine::Vec2{350, 0}));
    EXPECT_EQ(horizontal->GetGameObject().GetRectTransform()->SizeDelta(), (engine::Vec2{0, 130}));
}

TEST_F(IngameMenuTest, ObjectivesOffsetsAreFromTheDefaultPlaceNotCumulative) {
    Build();
    auto* menu = menuObject->AddComponent<Example::E_IngameMenu>();
    menuObject->SetActive(true);
    Frames(1);  // the start remembers the default place
    menu->SetObjectivesUIOffset({10, 5});
    // Repeating the offset must not move the panel further: 40 + 10 = 50 and -60 + 5 = -55, where
    // a cumulative offset would end at {60, -50}.
    menu->SetObjectivesUIOffset({10, 5});
    EXPECT_EQ(panel->AnchoredPosition(), (engine::Vec2{50, -55}));
    // The slide destination has to move along with the panel, as the same point with z 0.
    EXPECT_EQ(panel->objectiveSlideDestination, (engine::Vec3{50, -55, 0}));
}

TEST_F(IngameMenuTest, OnlyTheTemplatesOwnHudCanBeCurrent) {
    Build();
    auto* plain = world->CreateObject("HUD Vertical", menuObject, true)->AddComponent<Root::ROOT_HUD>();
    world->Destroy(&vertical->GetGameObject());
    // The frame lets the destroy take effect, so that the name "HUD Vertical" leads to the plain
    // HUD alone when the menu looks for it.
    Frames(1);
    auto* menu = menuObject->AddComponent<Example::E_IngameMenu>();
    menuObject->SetActive(true);
    ASSERT_EQ(menu->HudVertical(), plain);
    menu->ShowHudVerticalLeft();
    // The plain HUD is found by name and returned by HudVertical, but it is not an E_HUD, so
    // showing it leaves no current HUD. The horizontal one is an E_HUD and does become current.
    EXPECT_EQ(menu->currentHUD(), nullptr);
    menu->ShowHudHorizontalBottom();
    EXPECT_EQ(menu->currentHUD(), horizontal);
}

}  // namespace
