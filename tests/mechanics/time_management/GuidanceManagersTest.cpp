// What the shell asks of the guidance's managers: the UI manager refuses a pause during a
// tutorial chain, and the tutorial manager lends the core's handlers and trigger events.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/time_management/guidance/TM_TutorialManager.h"
#include "mechanics/time_management/guidance/TM_UIManager.h"
#include "story/ROOT_TutorialManager.h"

namespace {

using namespace TimeManagement;

TEST(GuidanceManagers, TheGamePausesUnlessATutorialChainRuns) {
    engine::World world;
    auto* ui = world.CreateObject("Mechanic_TM")->AddComponent<TM_UIManager>();
    EXPECT_TRUE(ui->CanPauseGame());  // no tutorials at all
    auto* tutorials = world.CreateObject("Tutorials")->AddComponent<Root::ROOT_TutorialManager>();
    EXPECT_TRUE(ui->CanPauseGame());
    tutorials->TutorialChainActive = true;
    EXPECT_FALSE(ui->CanPauseGame());
    tutorials->TutorialChainActive = false;
    EXPECT_TRUE(ui->CanPauseGame());
}

TEST(GuidanceManagers, TheTutorialManagerUsesTheCoresTriggersAndHandlers) {
    engine::World world;
    auto* mine = world.CreateObject("Mechanic_TM")->AddComponent<TM_TutorialManager>();
    EXPECT_EQ(mine->TriggerEventManager(), nullptr);
    EXPECT_FALSE(mine->ObjectActionHandler());

    auto* core = world.CreateObject("Tutorials")->AddComponent<Root::ROOT_TutorialManager>();
    core->InitTriggerEventManager();
    ASSERT_NE(core->TriggerEventManager, nullptr);
    EXPECT_EQ(mine->TriggerEventManager(), core->TriggerEventManager.get());
    EXPECT_TRUE(mine->ObjectActionHandler());
    EXPECT_TRUE(mine->ObjectClearHandler());
    // No kinds of its own: the core makes every tutorial.
    EXPECT_EQ(mine->GetTutorialInstanceByID("tut_ShowElementOnOrder"), nullptr);
}

}  // namespace
