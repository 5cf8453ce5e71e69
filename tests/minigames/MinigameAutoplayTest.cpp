// The autoplay's play of a minigame run.
#include "core/ROOT_DebugManager.h"
#include "minigames/MinigameWorld.h"

namespace minigame_test {
namespace {

class MinigameAutoplayTest : public MinigameWorld {};

// With the autoplay on, a run plays itself half a second of game time after its start; the
// base's play ends it not interrupted. Without the autoplay it waits for the player.
TEST_F(MinigameAutoplayTest, TheAutoplayEndsARunHalfASecondAfterItsStart) {
    auto* debug = world->CreateObject("Debug")->AddComponent<Root::ROOT_DebugManager>();
    for (const bool autoplay : {true, false}) {
        debug->autoplay = autoplay;
        told.clear();
        Launch();
        Frames(27);  // 0.45 s
        EXPECT_TRUE(minigame->IsActive) << autoplay;
        Frames(6);
        EXPECT_EQ(minigame->finished, autoplay) << autoplay;
        if (autoplay) {
            EXPECT_FALSE(minigame->Interrupted());
            EXPECT_EQ(told, (std::vector<std::string>{"started Darts", "finished Darts"}));
        } else {
            minigame->OnMinigameFinish(true);
        }
    }
}

// A run the player closed before the autoplay's moment is left closed.
TEST_F(MinigameAutoplayTest, TheAutoplayLeavesARunThatEndedBeforeItsMoment) {
    world->CreateObject("Debug")->AddComponent<Root::ROOT_DebugManager>()->autoplay = true;
    Launch();
    Frames(3);
    minigame->OnMinigameFinish(true);
    told.clear();
    Frames(40);
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(minigame->Interrupted());
}

}  // namespace
}  // namespace minigame_test
