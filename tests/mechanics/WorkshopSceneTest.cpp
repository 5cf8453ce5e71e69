// The workshop's level scene as the template plays it: its gameplay core, and a HUD whose
// buttons scripts click by name, hidden until gameplay starts.
#include <string>

#include "support/GameplayWorld.h"
#include "engine/ui/Selectable.h"
#include "mechanics/example/E_GameplayCore.h"
#include "mechanics/example/E_HUD.h"
#include "mechanics/example/E_IngameMenu.h"

namespace {

class WorkshopSceneTest : public testsupport::GameplayWorld {
protected:
    void SetUp() override {
        GameplayWorld::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadShippedScene("4_workshop", true));
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
        menu = world->FindObjectOfType<Example::E_IngameMenu>();
        ASSERT_NE(menu, nullptr);
    }

    static void ExpectButtons(Example::E_HUD& hud, bool visible) {
        for (auto [name, button] : {std::pair{"completeButton", hud.completeButton.Get()},
                                    std::pair{"softFailButton", hud.softFailButton.Get()},
                                    std::pair{"hardFailButton", hud.hardFailButton.Get()}}) {
            ASSERT_NE(button, nullptr) << name;
            EXPECT_EQ(button->GetGameObject().Name(), name);
            EXPECT_EQ(button->GetGameObject().ActiveInHierarchy(), visible) << name;
        }
    }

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
    auto* horizontal = dynamic_cast<Example::E_HUD*>(menu->HudHorizontal());
    ASSERT_NE(horizontal, nullptr);
    ExpectButtons(*horizontal, false);

    menu->StartGameplay(false);
    Frames(1);
    EXPECT_EQ(menu->currentHUD(), horizontal);
    ExpectButtons(*horizontal, true);
    EXPECT_FALSE(menu->HudVertical()->GetGameObject().ActiveSelf());

    menu->SetHudVisibility(false);
    EXPECT_FALSE(horizontal->GetGameObject().ActiveSelf());
    EXPECT_FALSE(menu->HudVertical()->GetGameObject().ActiveSelf());
}

}  // namespace
