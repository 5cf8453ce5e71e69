// A maker whose station carries a restock reward plays the station's minigame before it
// restocks, and restocks only for a won run.
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/TM_RestockReward.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "mechanics/time_management/model/MinigameLauncher.h"
#include "mechanics/time_management/guidance/TM_GuidanceForModel.h"
#include "mechanics/time_management/model/TM_ModelHints.h"
#include "minigames/MinigameWorld.h"

namespace minigame_test {
namespace {

using TimeManagement::ItemMaker;
using TimeManagement::MinigameLauncher;
using TimeManagement::TM_RestockReward;

class RestockMakerTest : public MinigameWorld {
protected:
    void SetUp() override {
        MinigameWorld::SetUp();
        TimeManagement::InstallLevelContext(*world, TimeManagement::GameLevelContext(*world));
        StartLevel();
        engine::GameObject* crates = world->CreateObject("CrateRestocker");
        station = crates->AddComponent<MinigameLauncher>();
        station->singleMinigame.Reset(minigame);
        restock = crates->AddComponent<TM_RestockReward>();
        restock->minigameStar1Threshold = 30;
        restock->minigameStar2Threshold = 20;
        restock->minigameStar3Threshold = 10;
        station->reward.Reset(restock);
        maker = crates->AddComponent<ItemMaker>();
        restock->itemMaker.Reset(maker);
        maker->Init();
    }
    // The work is over with one prepared action that writes itself down.
    void EndWork() {
        maker->_makerActions = {[this] { ++restocks; }};
        maker->OnActionEnd(nullptr);
    }

    MinigameLauncher* station = nullptr;
    TM_RestockReward* restock = nullptr;
    ItemMaker* maker = nullptr;
    int restocks = 0;
};

TEST_F(RestockMakerTest, TheMinigameRunsFirstAndAWonRunRestocks) {
    EndWork();
    EXPECT_EQ(restocks, 0);
    EXPECT_EQ(levelManager->CurrGameplay(), minigame);
    EXPECT_TRUE(core->IsPaused());
    minigame->score = 10;
    minigame->StartRoutine(minigame->OnMinigameFinishWithDelay());
    Frames(120);
    EXPECT_EQ(restocks, 1);
}

TEST_F(RestockMakerTest, AClosedRunRestocksNothing) {
    EndWork();
    minigame->OnMinigameFinish(true);
    Frames(120);
    EXPECT_EQ(restocks, 0);
    EXPECT_EQ(levelManager->CurrGameplay(), core);
}

TEST_F(RestockMakerTest, AnotherRewardOrAStationThatCannotStartRestocksAtOnce) {
    // A coin reward: no minigame before the restock.
    station->reward.Reset(reward);
    EndWork();
    EXPECT_EQ(restocks, 1);
    EXPECT_EQ(levelManager->CurrGameplay(), core);
    // The restock reward on a station without its minigame: the work is not lost.
    station->reward.Reset(restock);
    station->singleMinigame.Reset(nullptr);
    EndWork();
    EXPECT_EQ(restocks, 2);
    EXPECT_EQ(levelManager->CurrGameplay(), core);
}

// Hints that know nothing of the guidance's reward types.
class UnknowingHints : public TimeManagement::TM_ModelHints {
public:
    TimeManagement::OperativeTarget* HintOperativeTarget(TimeManagement::TM_Order&, TimeManagement::Item&, int&, bool&) override {
        return nullptr;
    }
    bool IsRestockReward(const Root::ROOT_MinigameReward*) override { return false; }
};

TEST_F(RestockMakerTest, HintsThatDoNotKnowTheRewardLetTheMakerRestockAtOnce) {
    UnknowingHints hints;
    TimeManagement::TM_LevelContext context = TimeManagement::GameLevelContext(*world);
    TimeManagement::InstallLevelContext(*world, {context.level, context.crowd, context.staff, context.items, context.score, context.balance,
                                                 context.events, context.orders, hints});
    EndWork();
    EXPECT_EQ(restocks, 1);
}

}  // namespace
}  // namespace minigame_test
