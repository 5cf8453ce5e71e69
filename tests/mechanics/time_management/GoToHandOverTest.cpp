// A go-to place that opens a further minigame in the level: the further run takes the shared
// popup, the tick and the input, and when it ends the go-to has them back and plays on, so
// the places still open can be sent to.
#include "core/ROOT_CameraManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "mechanics/time_management/shell/GoToMinigame.h"
#include "minigames/MinigameWorld.h"
#include "ui/ClickCallback.h"
#include "ui/InputManager.h"

namespace minigame_test {
namespace {

// The tests are written once and run for both go-to classes. Because the base class depends on the
// template parameter, the test bodies have to reach inherited members through this->.
template <class Game>
class GoToHandOverTest : public MinigameWorld {
protected:
    void SetUp() override {
        MinigameWorld::SetUp();
        engine::GameObject* cameraObject = world->CreateObject("Popup Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        // Starts switched off, so the later check that the camera is active shows that running the
        // minigames turned it on.
        cameraObject->SetActive(false);
        world->CreateObject("Cameras")->AddComponent<Root::ROOT_CameraManager>()->minigamePopupCamera1024x768.Reset(camera);
        input = world->CreateObject("InputManager")->AddComponent<Root::InputManager>();
        StartLevel();

        engine::GameObject* floor = world->CreateObject("Errands");
        // The go-to stands at x = 10 and the further minigame at x = 40, so the camera's x alone
        // tells which of them the popup is showing.
        floor->GetTransform().SetPosition({10, 0, 0});
        game = floor->AddComponent<Game>();
        // The further minigame stands apart, as the café's stand in their row.
        engine::GameObject* pumpObject = world->CreateObject("Pump");
        pumpObject->GetTransform().SetPosition({40, 0, 0});
        pump = pumpObject->AddComponent<TestMinigame>();
        // Inactive until the go-to opens it.
        pumpObject->SetActive(false);
        for (const char* name : {"Register", "Fridge"}) {
            // The buttons are children of the go-to's object, so they count as active in the
            // hierarchy only while that object is active too.
            engine::GameObject* b = world->CreateObject(std::string("Go") + name, floor);
            b->AddComponent<Root::ClickCallback>();
            typename Game::Target target;
            target.button.Reset(b->AddComponent<Root::MinigameElementButton>());
            game->targets.push_back(target);
        }
        // Only the first place opens a further minigame. The second has none, so reaching it
        // completes directly.
        game->targets[0].minigamePopup.Reset(pump);
        Launch();
    }
    // Started as a script row's run starts: nested into the level's gameplay.
    void Launch() {
        // A failed ASSERT below leaves only this helper, not the test that called it; the failure
        // is still recorded.
        game->Init(Root::MinigameParameters{});
        ASSERT_EQ(levelManager->CurrGameplay(), game);
        ASSERT_TRUE(popup->IsOpen());
    }
    // A place reached, as its worker's arrival starts it.
    void Reach(size_t i) { game->StartRoutine(game->OnReachTarget(i, false)); }
    float CameraX() const { return camera->GetTransform().Position().x; }

    engine::Camera* camera = nullptr;
    Root::InputManager* input = nullptr;
    Game* game = nullptr;
    TestMinigame* pump = nullptr;
};

using Kinds = ::testing::Types<TimeManagement::TM_MinigameGoTo, MinigameGoTo>;
TYPED_TEST_SUITE(GoToHandOverTest, Kinds);

TYPED_TEST(GoToHandOverTest, TheFurtherRunTakesThePopupAndTheTickAndGivesBothBackToTheGoTo) {
    // The second pass launches the same go-to and the same pump again, so anything left over from
    // the first run, such as a place still marked as done, would show up here. SetUp has already
    // made the first launch.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        if (run > 0) this->Launch();
        this->Reach(0);
        this->Frames(2);
        ASSERT_TRUE(this->pump->IsActive);
        EXPECT_EQ(this->levelManager->CurrGameplay(), this->pump);
        EXPECT_TRUE(this->popup->IsOpen());
        EXPECT_FLOAT_EQ(this->CameraX(), 40) << "the popup shows the further minigame";
        EXPECT_EQ(this->input->CurrentView.Get(), this->pump);
        // Sampled after the pump has started, so the comparison five frames later proves that
        // ticks keep arriving.
        const int ticks = this->pump->ticks;
        this->Frames(5);
        EXPECT_GT(this->pump->ticks, ticks) << "the level ticks the further minigame";
        EXPECT_FALSE(this->game->finished);

        // Ending the pump must hand popup, camera, input view and tick back without ending the
        // go-to, which still has its second place open.
        this->pump->OnMinigameFinish(false);
        this->Frames(2);
        EXPECT_FALSE(this->game->finished);
        EXPECT_EQ(this->levelManager->CurrGameplay(), this->game);
        EXPECT_TRUE(this->popup->IsOpen()) << "the go-to plays in the popup again";
        EXPECT_TRUE(this->camera->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(this->CameraX(), 10);
        EXPECT_EQ(this->input->CurrentView.Get(), this->game);
        EXPECT_TRUE(this->game->targets[1].button.Get()->GetGameObject().ActiveInHierarchy())
            << "the open place can still be sent to";

        // With the first place done, this is the last open one, so the go-to finishes as a
        // completed run and the level's own gameplay becomes current again.
        this->Reach(1);
        this->Frames(2);
        EXPECT_TRUE(this->game->finished);
        EXPECT_FALSE(this->game->Interrupted());
        EXPECT_FALSE(this->popup->IsOpen());
        EXPECT_EQ(this->levelManager->CurrGameplay(), this->core);
    }
    // Each run is told once, the further one inside the go-to's.
    const std::vector<std::string> once{"started Errands", "started Pump", "finished Pump", "finished Errands"};
    // The record is not cleared between the passes, so the expected list is the four messages
    // twice over, eight in all.
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(this->told, twice);
}

TYPED_TEST(GoToHandOverTest, ASkipWhileTheFurtherRunPlaysBreaksItOffAndGivesTheLevelItsTickBack) {
    this->Reach(0);
    this->Frames(2);
    ASSERT_TRUE(this->pump->IsActive);
    // The skip is given to the go-to, not to the pump. The go-to counts as finished, while the
    // pump it had open is finished and marked as interrupted.
    this->game->OnMinigameSkip();
    EXPECT_TRUE(this->game->finished);
    EXPECT_FALSE(this->game->Interrupted());
    EXPECT_TRUE(this->pump->finished);
    EXPECT_TRUE(this->pump->Interrupted());
    EXPECT_FALSE(this->pump->GetGameObject().ActiveSelf());
    // The routine started by Reach was still waiting on the pump when the skip came. These frames
    // give it the chance to resume, which must not open the popup again.
    this->Frames(3);
    EXPECT_EQ(this->levelManager->CurrGameplay(), this->core);
    EXPECT_FALSE(this->popup->IsOpen()) << "nothing reopens the popup of an ended go-to";
}

}  // namespace
}  // namespace minigame_test
