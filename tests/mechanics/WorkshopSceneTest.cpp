// The workshop's level scene as the template plays it: its gameplay core, and a HUD whose
// buttons scripts click by name, hidden until gameplay starts. On every screen shape the
// room's wall stands behind the whole of each camera view the level takes.
#include <string>
#include <vector>

#include "core/ROOT_CameraConfig.h"
#include "core/ROOT_CameraManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GameplayWorld.h"
#include "engine/ui/Selectable.h"
#include "mechanics/example/E_GameplayCore.h"
#include "mechanics/example/E_HUD.h"
#include "mechanics/example/E_IngameMenu.h"

namespace {

// Each test gets the shipped scene freshly loaded and reaches both HUDs through the menu kept
// here.
class WorkshopSceneTest : public testsupport::GameplayWorld {
protected:
    void SetUp() override {
        GameplayWorld::SetUp();
        // A fatal assertion inside a helper only leaves that helper, so the wrapper is needed to
        // stop SetUp as well when the scene fails to load.
        ASSERT_NO_FATAL_FAILURE(LoadShippedScene("4_workshop", true));
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
        menu = world->FindObjectOfType<Example::E_IngameMenu>();
        ASSERT_NE(menu, nullptr);
    }

    // Compares with the hierarchy's active state, so a button under a hidden parent counts as
    // hidden whatever its own flag says. A missing button ends the helper before it is
    // dereferenced, and the buttons after it go unchecked.
    static void ExpectButtons(Example::E_HUD& hud, bool visible) {
        for (auto [name, button] : {std::pair{"completeButton", hud.completeButton.Get()},
                                    std::pair{"softFailButton", hud.softFailButton.Get()},
                                    std::pair{"hardFailButton", hud.hardFailButton.Get()}}) {
            ASSERT_NE(button, nullptr) << name;
            EXPECT_EQ(button->GetGameObject().Name(), name);
            EXPECT_EQ(button->GetGameObject().ActiveInHierarchy(), visible) << name;
        }
    }

    // Not owned: the component belongs to the loaded scene. SetUp's assertion keeps a test body
    // from running while this is null.
    Example::E_IngameMenu* menu = nullptr;
};

TEST_F(WorkshopSceneTest, HoldsTheGameplayCoreAndRegistersItsMenu) {
    EXPECT_NE(world->FindObjectOfType<Example::E_GameplayCore>(true), nullptr);
    EXPECT_EQ(Model().IngameMenu.Get(), menu);
    EXPECT_TRUE(menu->Initialized());
    ASSERT_NE(menu->HudHorizontal(), nullptr);
    ASSERT_NE(menu->HudVertical(), nullptr);
}

TEST_F(WorkshopSceneTest, TheHudShowsItsNamedButtonsOnlyOnceGameplayStarts) {
    // The cast gives null both for a missing HUD and for one of another class, so the assertion
    // below covers either case.
    auto* horizontal = dynamic_cast<Example::E_HUD*>(menu->HudHorizontal());
    ASSERT_NE(horizontal, nullptr);
    ExpectButtons(*horizontal, false);

    menu->StartGameplay(false);
    Frames(1);
    EXPECT_EQ(menu->currentHUD(), horizontal);
    ExpectButtons(*horizontal, true);
    EXPECT_FALSE(menu->HudVertical()->GetGameObject().ActiveSelf());

    // Hiding the HUD must not bring up the other orientation in its place, hence the check of
    // both.
    menu->SetHudVisibility(false);
    EXPECT_FALSE(horizontal->GetGameObject().ActiveSelf());
    EXPECT_FALSE(menu->HudVertical()->GetGameObject().ActiveSelf());
}

// The workshop keeps the global camera configuration: its in-game view at the widest aspect,
// its cutscene view at 4:3 and the base view between them once showed a dark band past the
// wall's top and right edges. The wall (the scene's own backdrop) must cover every pixel.
class WorkshopView : public testsupport::GameplayWorld {};

// Projects the wall's lower left and upper right corners to pixels and asks that they lie on or
// beyond the screen's own corners. At 800x600 the first must be at most (0, 0) and the second at
// least (800, 600).
TEST_F(WorkshopView, TheWallFillsEveryViewOnEveryShape) {
    engine::World& world = *this->world;
    engine::GameObject* eye = world.CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform().SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    auto* cameras = world.CreateObject("Cameras")->AddComponent<Root::ROOT_CameraManager>();
    world.CreateObject("GlobalCameraConfig")->AddComponent<Root::ROOT_CameraConfig>()->Init();
    cameras->Init();
    ASSERT_NO_FATAL_FAILURE(LoadShippedScene("4_workshop", false));
    engine::GameObject* wall = world.FindByName("4_workshop");
    ASSERT_NE(wall, nullptr);
    auto* sprite = wall->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);

    // The in-game and base selections share one signature, so a member pointer lets a loop run
    // them. The cutscene selection takes a further flag and is called by itself after the loop.
    struct View {
        const char* name;
        void (Root::ROOT_CameraManager::*select)(bool, std::function<void()>);
    };
    const View views[] = {{"in-game", &Root::ROOT_CameraManager::InitIngameCalculation},
                          {"base", &Root::ROOT_CameraManager::InitBaseCalculation}};
    // The shapes run from 4:3 (800x600) to 20:9 (2400x1080). Two ratios come in two sizes each, so
    // a result that depends on pixels and not on shape shows up too.
    for (engine::Vec2 size : std::vector<engine::Vec2>{{800, 600}, {1024, 768}, {1280, 720}, {1920, 1080}, {2400, 1080}, {2960, 1440}}) {
        engine::RenderSystem::Of(world).SetScreenSize(size);
        auto check = [&](const char* view) {
            // The same four expectations run for 6 sizes times 3 views, so the trace has to tell
            // which of the 18 rounds failed.
            SCOPED_TRACE(std::string(view) + " at " + std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)));
            Frames(3);
            const engine::Rect local = sprite->LocalBounds();
            const engine::Vec3 p = wall->GetTransform().Position();
            // The corners are the wall's position plus its local bounds; no scale or rotation is
            // applied here.
            const engine::Vec2 lo = camera->WorldToScreenPoint({p.x + local.xMin(), p.y + local.yMin(), 0});
            const engine::Vec2 hi = camera->WorldToScreenPoint({p.x + local.xMax(), p.y + local.yMax(), 0});
            EXPECT_LE(lo.x, 0.0f) << "a band at the left";
            EXPECT_LE(lo.y, 0.0f) << "a band at the bottom";
            EXPECT_GE(hi.x, size.x) << "a band at the right";
            EXPECT_GE(hi.y, size.y) << "a band at the top";
        };
        for (const View& v : views) {
            (cameras->*v.select)(true, nullptr);
            check(v.name);
        }
        cameras->InitCutsceneCalculation(true, nullptr, true);
        check("cutscene");
    }
}

}  // namespace
