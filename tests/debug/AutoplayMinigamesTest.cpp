// With the autoplay switch on, a minigame that starts is played half a second of game time
// later: a kind that plays itself plays, any other ends not interrupted; with the switch off,
// or once the run has ended, nothing happens.
#include <string>
#include <vector>

#include "core/AutoplayMinigamePlayer.h"
#include "core/ROOT_DebugManager.h"
#include "debug/AutoplayMinigames.h"
#include "minigames/MinigameWorld.h"

namespace minigame_test {
namespace {

// A kind with its own play: it notes the call and wins after a frame.
class SelfPlaying : public TestMinigame {
public:
    int autoplays = 0;
    engine::Routine AutoPlayToFinish() override {
        ++autoplays;
        co_await OnMinigameFinishWithDelay();
    }
};

class AutoplayMinigamesTest : public MinigameWorld {
protected:
    void SetUp() override {
        MinigameWorld::SetUp();
        debug = world->CreateObject("Debug")->AddComponent<Root::ROOT_DebugManager>();
        debug->Init();
        Root::Service<Root::AutoplayMinigamePlayer>().play = &Root::AutoplayMinigames::Play;
        Times(30, 20, 10, 50);
    }
    Root::ROOT_DebugManager* debug = nullptr;
};

TEST_F(AutoplayMinigamesTest, AStartedRunIsPlayedHalfASecondLaterWhileTheSwitchIsOn) {
    struct Case {
        bool autoplay;
        bool ownPlay;
        bool endedByHand;
        std::vector<std::string> outcome;
    };
    const std::vector<Case> cases{{true, true, false, {"success"}},
                                  {true, false, false, {"success"}},
                                  {false, true, false, {}},
                                  {true, true, true, {"fail"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.autoplay << c.ownPlay << c.endedByHand);
        outcomes.clear();
        debug->autoplay = c.autoplay;
        engine::GameObject* object = world->CreateObject("Game");
        object->SetActive(false);
        minigame = c.ownPlay ? object->AddComponent<SelfPlaying>() : object->AddComponent<TestMinigame>();
        minigame->finishDelay = 0.1f;
        reward->ConnectMinigame(*minigame);
        Launch();
        Tick(0.4f, 1.0f / 50);
        EXPECT_FALSE(minigame->finished);
        if (c.endedByHand) minigame->OnCloseMiniGameByX();
        Tick(0.4f, 1.0f / 50);
        EXPECT_EQ(outcomes, c.outcome);
        EXPECT_EQ(minigame->finished, c.autoplay);
        EXPECT_FALSE(minigame->Interrupted() && !c.endedByHand);
        if (auto* own = dynamic_cast<SelfPlaying*>(minigame)) {
            EXPECT_EQ(own->autoplays, c.autoplay && !c.endedByHand ? 1 : 0);
        }
        if (!minigame->finished) minigame->OnCloseMiniGameByX();
    }
}

// The player is handed to the run's world; a world made after it starts with none, so its
// minigames are not autoplayed by the first one's choice.
TEST_F(AutoplayMinigamesTest, AnotherWorldHasNoPlayerUntilItIsHandedOne) {
    EXPECT_EQ(Root::Service<Root::AutoplayMinigamePlayer>().play, &Root::AutoplayMinigames::Play);
    {
        engine::World other;
        EXPECT_EQ(Root::Service<Root::AutoplayMinigamePlayer>().play, nullptr);
    }
    EXPECT_EQ(Root::Service<Root::AutoplayMinigamePlayer>().play, &Root::AutoplayMinigames::Play);
}

}  // namespace
}  // namespace minigame_test
