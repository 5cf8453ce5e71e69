// What the shell asks of the guidance's managers: the UI manager refuses a pause during a
// tutorial chain.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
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

}  // namespace
