/*
 * Checks what M3_DebugManager records when it completes a level, with the fixture's gameplay core
 * in place and again after that core is destroyed. The profile is set to Hard, so a result of
 * Medium cannot have come from the current difficulty.
 */
#include <gtest/gtest.h>

#include "core/Difficulty.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/match3/M3_DebugManager.h"
#include "mechanics/match3/M3_LevelFixture.h"
#include "progress/ROOT_LevelData.h"

namespace {

class M3DebugManagerTest : public Match3Test::M3LevelFixture {
protected:
    // Steps one frame so that the component has started. The test destroys it at the end of each
    // pass, so the passes do not share one.
    Match3::M3_DebugManager* AddDebugManager() {
        auto* debug = world->CreateObject("Debug")->AddComponent<Match3::M3_DebugManager>();
        world->Step(1.0f / 60.0f);
        return debug;
    }
};

TEST_F(M3DebugManagerTest, ALevelCompletedByTheToolsIsWonAtMediumWithOrWithoutARunningDuel) {
    profile->SetCurrentDifficulty(Root::Difficulty::Hard);
    // The order matters: the second pass destroys the fixture's core, and nothing brings it back.
    // Each pass takes its own level, so the first one's stars cannot satisfy the second.
    for (const bool duelRuns : {true, false}) {
        SCOPED_TRACE(duelRuns);
        const char* level = duelRuns ? "3_1" : "3_2";
        if (!duelRuns) {
            world->Destroy(&core->GetGameObject());
            world->Step(1.0f / 60.0f);
        }
        Match3::M3_DebugManager* debug = AddDebugManager();
        // A negative entry means no result yet, so the value read after the call must come from
        // it.
        ASSERT_LT(profile->GetLevelData(level)->stars.front(), 0);
        debug->GatherRewardsOnLevelDebugUnlock(level);
        EXPECT_EQ(profile->GetLevelData(level)->stars.front(), static_cast<int>(Root::Difficulty::Medium));
        // The grant is the tools' alone: a later duel's result is the level manager's again.
        auto* m3Profile = dynamic_cast<Match3::M3_PlayerProfile*>(Model().PlayerProfile.get());
        ASSERT_NE(m3Profile, nullptr);
        EXPECT_FALSE(m3Profile->debugCompletion);
        world->Step(1.0f / 60.0f);
        // A core lent for the call goes with it; a running duel's stays.
        EXPECT_EQ(world->FindObjectOfType<Match3::M3_GameplayCore>(true) != nullptr, duelRuns);
        world->Destroy(&debug->GetGameObject());
    }
}

}  // namespace
