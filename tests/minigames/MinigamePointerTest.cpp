// The player's pointer reaches a minigame's elements through the popup: the press is mapped
// from the popup's picture through the popup camera onto the colliders of the minigame layer.
#include "minigames/MinigameClickButton.h"
#include "minigames/MinigamePUMP.h"
#include "minigames/MinigamePointerWorld.h"

namespace minigame_test {
namespace {

class MinigamePointerTest : public MinigamePointerWorld {
protected:
    // A pressable piece of the minigame at a world point.
    engine::GameObject* Piece(Root::ROOT_Minigame& game, const std::string& name, engine::Vec2 at) {
        return &MinigamePointerWorld::Piece(game.GetGameObject(), name, at)->GetGameObject();
    }

    void Launch(Root::ROOT_Minigame& game) {
        Root::MinigameParameters parameters;
        parameters.OnMinigameFinishFail = [this] { outcomes.push_back("fail"); };
        parameters.OnMinigameFinishSuccess = [this] { outcomes.push_back("success"); };
        game.Init(parameters);
        game.OnStart();
    }
};

TEST_F(MinigamePointerTest, ATapOnTheBellEndsAClickButtonRunAndATapBesideItDoesNot) {
    auto* bell = world->CreateObject("Bell game")->AddComponent<Root::MinigameClickButton>();
    Piece(*bell, "Bell", {1, 1});
    bell->GetGameObject().SetActive(false);
    Launch(*bell);
    TapAt({-2, -1});
    EXPECT_FALSE(bell->finished);
    TapAt({1.3f, 0.8f});
    EXPECT_TRUE(bell->finished);
    EXPECT_FALSE(bell->Interrupted());
}

TEST_F(MinigamePointerTest, FourTapsOnThePumpFillIt) {
    auto* pump = world->CreateObject("Balloon")->AddComponent<Root::MinigamePUMP>();
    engine::GameObject* fill = world->CreateObject("Fill", &pump->GetGameObject());
    fill->GetTransform().SetLocalScale({2, 2, 1});
    pump->fill.Reset(fill);
    pump->fillPercentPerPush = 25;
    Piece(*pump, "Pump", {0, -2});
    pump->GetGameObject().SetActive(false);
    for (int run = 0; run < 2; ++run) {
        Launch(*pump);
        for (int tap = 0; tap < 3; ++tap) TapAt({0, -2});
        EXPECT_FALSE(pump->_complete) << run;
        TapAt({0.2f, -2.1f});
        EXPECT_TRUE(pump->_complete) << run;
        Step(40);
        EXPECT_TRUE(pump->finished) << run;
    }
}

}  // namespace
}  // namespace minigame_test
