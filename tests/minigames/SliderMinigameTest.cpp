// The slider: the token slides the way a popup pad points until an obstacle stops it on the
// cell before; the goal wins, open space sends it off the view and back to the start. Played
// on the shipped template (six columns by five rows, column 0 at the right, row 0 at the top).
#include "boot/CoreComponents.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"
#include "minigames/CrushableObject.h"
#include "minigames/GridBuilder.h"
#include "minigames/MinigameSlider.h"
#include "minigames/MinigameWorld.h"

namespace minigame_test {
namespace {

// Plays the shipped slider template with the popup's pads and follows the token by grid cell.
// SetUp makes the camera and pads, loads the template and hooks listeners that write each move,
// bump, crush and click into heard. Run starts a game and empties that record, Pad presses and
// steps until the slide is over, and TokenCell turns the token's position back into an index.
// Frames are stepped by hand: the world first, then the game while it is active.
constexpr float kFrame = 1.0f / 64;
constexpr int kRows = 5;
// Cells are numbered down each column, then on to the next: Cell(5, 4) is 29, the last, and
// Cell(2, 0) is 10. Rows are not checked, so row 5 would land on the next column's top.
int Cell(int column, int row) { return column * kRows + row; }

class SliderTest : public MinigameWorld {
protected:
    void SetUp() override {
        MinigameWorld::SetUp();
        Root::RegisterCoreComponents();
        engine::SceneFiles::Of(*world).SetTemplateFolder(std::string(GAME_TEST_DATA_DIR) + "/templates");
        engine::RenderSystem::Of(*world).SetScreenSize({1024, 768});
        engine::GameObject* cam = world->CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 0, -10});
        // Half the view's height. At 1024 by 768 the half width is 5.12, and the token has to
        // leave this view when it is lost.
        cam->AddComponent<engine::Camera>()->orthographicSize = 3.84f;
        popup->leftButton.Reset(MakeButton("Left", &popup->GetGameObject()));
        popup->rightButton.Reset(MakeButton("Right", &popup->GetGameObject()));
        engine::LogCapture capture;
        engine::GameObject* object = engine::SceneLoader::InstantiateTemplate(*world, "Minigame_Slider");
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
        // A fatal failure in SetUp keeps the test's own body from running on a null game.
        ASSERT_NE(object, nullptr);
        object->SetActive(false);  // as the registry leaves it
        game = object->GetComponent<Root::MinigameSlider>();
        ASSERT_NE(game, nullptr);
        grid = object->GetComponent<Root::GridBuilder>();
        reward->minigameStar1Threshold = 600;
        reward->minigameStar2Threshold = 400;
        reward->minigameStar3Threshold = 200;
        reward->scorePerStar = 10;
        reward->ConnectMinigame(*game);
        // The listeners are added once, on the one instance, so a game started several times is
        // not heard double.
        game->onSliderMove.Add([this](engine::GameObject*) { heard.push_back("move"); });
        game->onSliderBump.Add([this](engine::GameObject*) { heard.push_back("bump"); });
        game->onCrushableCrush.Add([this](engine::GameObject* o) { heard.push_back("crush " + o->Name()); });
        game->onClickEvent.Add([this](engine::GameObject*) { heard.push_back("click"); });
        Frames(1);
    }

    void Run() {
        Root::MinigameParameters parameters;
        parameters.minigameReward = reward;
        parameters.OnMinigameFinishSuccess = [this] { outcomes.push_back("success"); };
        parameters.OnMinigameFinishFail = [this] { outcomes.push_back("fail"); };
        game->Init(parameters);
        game->OnStart();
        // Emptied after the start, so counts cover just this run's pads.
        heard.clear();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            world->Step(kFrame);
            if (game->IsActive) game->OnUpdate(kFrame);
        }
    }
    // A pad of the popup pressed, then time for the slide to end.
    void Pad(const engine::Weak<engine::Button>& button, int frames = 120) {
        Press(button);
        Step(frames);
    }
    // The cell the token stands on, -1 for none.
    int TokenCell() const { return grid->GetElementIndexByPosition(game->slider->GetTransform().Position()); }
    // Matches whole entries, so a crush has to be asked for with the object's name.
    int Count(const std::string& what) const { return static_cast<int>(std::count(heard.begin(), heard.end(), what)); }

    Root::MinigameSlider* game = nullptr;
    Root::GridBuilder* grid = nullptr;
    std::vector<std::string> heard;
};

TEST_F(SliderTest, UpRightUpReachesTheStarAndWinsTwiceAlike) {
    engine::LogCapture capture;
    for (int run = 0; run < 2; ++run) {
        Run();
        EXPECT_EQ(TokenCell(), Cell(5, 4)) << run;
        Pad(popup->upButton);  // stopped under the wall at (5, 1)
        EXPECT_EQ(TokenCell(), Cell(5, 2)) << run;
        Pad(popup->rightButton);  // stopped before the crate at (1, 2)
        // Columns count from the right, so sliding right goes from 5 down to 2, one short of the
        // crate in column 1.
        EXPECT_EQ(TokenCell(), Cell(2, 2)) << run;
        EXPECT_EQ(Count("crush Minigame_Slider_Crate"), 1) << run;
        // One bump for the wall and one for the crate; the wall gives no crush.
        EXPECT_EQ(Count("bump"), 2) << run;
        Pad(popup->upButton, 40);  // onto the star at (2, 0)
        EXPECT_EQ(TokenCell(), Cell(2, 0)) << run;
        EXPECT_EQ(Count("move"), 3) << run;
        EXPECT_EQ(Count("bump"), 2) << run;  // the goal is no bump
        // The win takes time after the token has arrived, so the finish is looked for later than
        // the cell.
        Step(80);
        EXPECT_TRUE(game->finished) << run;
        EXPECT_FALSE(game->Interrupted()) << run;
    }
    EXPECT_EQ(outcomes, (std::vector<std::string>{"success", "success"}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error) + capture.Count(engine::LogLevel::Warning), 0);
}

TEST_F(SliderTest, TheGoalAndTheCratesAreMadeOnceHoweverOftenItStarts) {
    for (int run = 0; run < 3; ++run) {
        Run();
        // Each run is ended before the next start, which must reuse the goal and the crate already
        // made.
        game->OnMinigameFinish(true);
    }
    int goals = 0, crates = 0;
    for (const auto& child : game->GetGameObject().Children()) {
        // Each comparison adds 1 for a match and 0 otherwise.
        goals += child->Name() == "Minigame_Slider_Goal";
        crates += child->Name() == "Minigame_Slider_Crate";
    }
    EXPECT_EQ(goals, 1);
    EXPECT_EQ(crates, 1);
}

TEST_F(SliderTest, OpenSpaceSendsTheTokenOffTheViewAndBackToTheStart) {
    Run();
    const engine::Vec3 start = game->slider->GetTransform().Position();
    Press(popup->leftButton);  // nothing to the left of column 5
    Step(10);
    // Ten frames in, the token is on its way out: flagged as lost, moved left, still at its row's
    // height.
    EXPECT_TRUE(game->sliderScript->Lost);
    EXPECT_LT(game->slider->GetTransform().Position().x, start.x - 0.5f);
    EXPECT_NEAR(game->slider->GetTransform().Position().y, start.y, 1e-4f);
    // Time to leave the view and come back; being lost costs the position but does not end the
    // run.
    Step(200);
    EXPECT_FALSE(game->sliderScript->Lost);
    EXPECT_FALSE(game->sliderScript->Moving);
    EXPECT_EQ(TokenCell(), Cell(5, 4));
    EXPECT_FALSE(game->finished);
    // The token must answer pads again after its return.
    Pad(popup->upButton);
    EXPECT_EQ(TokenCell(), Cell(5, 2));
}

TEST_F(SliderTest, PadsDuringASlideAndTowardsAnAdjacentObstacleMoveNothing) {
    Run();
    Press(popup->upButton);
    Step(2);
    // If this press were kept for later, the token would end up in column 2 instead of under the
    // wall.
    Press(popup->rightButton);  // ignored: still sliding
    Step(120);
    EXPECT_EQ(TokenCell(), Cell(5, 2));
    heard.clear();
    Pad(popup->upButton);  // the wall is right above
    EXPECT_EQ(TokenCell(), Cell(5, 2));
    // The click is heard, but there is neither a move nor a bump, since the token had no cell to
    // cross.
    EXPECT_EQ(heard, (std::vector<std::string>{"click"}));
}

TEST_F(SliderTest, AnObstacleOffTheGridStopsNothingAndTheTokenStays) {
    Run();
    // A stray obstacle in the list, standing left of the grid beside the token.
    engine::GameObject* stray = world->CreateObject("Stray", &game->GetGameObject());
    // The slide looks for obstacles on this layer, so the stray must be on it to be met at all.
    stray->SetLayer(engine::Physics2D::NameToLayer(Root::MinigameSlider::kRayLayer));
    stray->GetTransform().SetPosition({-3.7f, -2, 0});
    stray->AddComponent<engine::BoxCollider2D>()->size = {0.2f, 0.2f};
    game->CrushableObsticles.emplace_back(stray);
    engine::LogCapture capture;
    Pad(popup->leftButton);
    EXPECT_EQ(TokenCell(), Cell(5, 4));
    // Without the stray this same pad loses the token. Here something is hit, but no cell lies
    // before it, so the slide is dropped with one warning.
    EXPECT_FALSE(game->sliderScript->Lost);
    EXPECT_FALSE(game->sliderScript->Moving);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
}

TEST_F(SliderTest, IndexesOffTheGridAreReported) {
    // Valid indexes run from 0 to 29. A spawn of 99 or a target of -1 ends the run at its start as
    // a failure; a crate at 30 is reported as well, but the game can still be played.
    struct Case {
        int spawn, target;
        std::vector<int> crates;
        bool playable;
    } cases[] = {
        {99, Cell(2, 0), {Cell(1, 2)}, false},
        {Cell(5, 4), -1, {Cell(1, 2)}, false},
        {Cell(5, 4), Cell(2, 0), {Cell(1, 2), 30}, true},
    };
    for (const Case& c : cases) {
        outcomes.clear();
        game->PlayerSpawnPositionIndex = c.spawn;
        game->TargetPositionIndex = c.target;
        game->CrushableObsticlePositionIndexes = c.crates;
        engine::LogCapture capture;
        Run();
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1) << c.spawn << " " << c.target;
        EXPECT_EQ(game->finished, !c.playable) << c.spawn << " " << c.target;
        if (!c.playable) {
            EXPECT_TRUE(game->Interrupted());
            EXPECT_EQ(outcomes, (std::vector<std::string>{"fail"}));
            continue;
        }
        // Autoplay proves the playable case can still be won.
        game->ShowMinigameResultAndFinish();
        Step(120);
        EXPECT_TRUE(game->finished);
        EXPECT_EQ(outcomes, (std::vector<std::string>{"success"}));
    }
}

TEST_F(SliderTest, AutoplayGlidesStraightToTheGoalAndWins) {
    Run();
    game->ShowMinigameResultAndFinish();
    EXPECT_TRUE(game->blockInput);
    // Checked once autoplay has begun, as the token glides at this speed and not by pads.
    EXPECT_EQ(game->sliderScript->speed, 10);
    Press(popup->leftButton);  // no pad counts now
    Step(50);
    // The ignored pad would have sent the token left, off the view, so standing on the goal shows
    // it had no effect.
    EXPECT_EQ(TokenCell(), Cell(2, 0));
    Step(80);
    EXPECT_TRUE(game->finished);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"success"}));
}

TEST_F(SliderTest, ThreeBumpsCrackTheCrateThroughAndItNoLongerBlocks) {
    Run();
    Pad(popup->upButton);
    // The crate is the last entry in the list of obstacles.
    auto* crate = game->CrushableObsticles.back()->GetComponent<Root::CrushableObject>();
    ASSERT_NE(crate, nullptr);
    for (int bump = 0; bump < 3; ++bump) {
        Pad(popup->rightButton);
        EXPECT_EQ(TokenCell(), Cell(2, 2)) << bump;
        // The stage counts the cracks still to come: 2, 1 and 0 after the three bumps.
        EXPECT_EQ(crate->currentStageOfCrush, 2 - bump) << bump;
        // A restart brings the token back to the start but leaves the crate's cracks, so damage
        // adds up within a run.
        game->OnMinigameRestart();
        Pad(popup->upButton);
    }
    // At stage 0 the crate is switched off, which takes it out of the token's way.
    EXPECT_FALSE(crate->GetGameObject().ActiveSelf());
    Press(popup->rightButton);  // the row is open now
    Step(10);
    EXPECT_TRUE(game->sliderScript->Lost);
    // A new start puts it back whole.
    game->OnMinigameFinish(true);
    Run();
    EXPECT_TRUE(crate->GetGameObject().ActiveSelf());
    EXPECT_EQ(crate->currentStageOfCrush, Root::MinigameSlider::crushesCanTake);
}

TEST_F(SliderTest, ACrushableCracksOnlyWhileCracksRemainAndResetsOnlyWhenHit) {
    auto* crushable = world->CreateObject("Ice")->AddComponent<Root::CrushableObject>();
    crushable->Init(0);
    crushable->Crush();
    // With no cracks to take, a crush neither marks the object nor brings the stage below zero.
    EXPECT_FALSE(crushable->hasCrushed);
    EXPECT_EQ(crushable->currentStageOfCrush, 0);
    crushable->Init(2);
    crushable->ResetObject();  // never hit: nothing to reset
    EXPECT_EQ(crushable->currentStageOfCrush, 2);
    crushable->Crush();
    crushable->Crush();
    // The third crush on an object that takes two must change nothing; the stage stays at 0.
    crushable->Crush();
    EXPECT_TRUE(crushable->hasCrushed);
    EXPECT_EQ(crushable->currentStageOfCrush, 0);
    crushable->ResetObject();
    EXPECT_FALSE(crushable->hasCrushed);
    // The reset returns to the number given to the last Init.
    EXPECT_EQ(crushable->currentStageOfCrush, 2);
}

TEST_F(SliderTest, CellsAreFoundByTheNearestPositionWithinHalfACell) {
    const engine::Vec3 cell = grid->GetElementPosition(Cell(3, 2));
    struct Case {
        engine::Vec2 offset;
        int expected;
    } cases[] = {
        {{0, 0}, Cell(3, 2)},           {{1e-5f, -1e-5f}, Cell(3, 2)}, {{0.45f, 0.45f}, Cell(3, 2)},
        {{0.55f, 0}, Cell(2, 2)},       {{0, 0.55f}, Cell(3, 1)},      {{-1, 0}, Cell(4, 2)},
        {{20, 0}, -1},
    };
    // Moving right or up lowers the column or row: 0.55 to the right of (3, 2) is nearer (2, 2),
    // while 0.45 still belongs to the cell. The depth of 5 must not matter, and a point 20 away is
    // near no cell.
    for (const Case& c : cases)
        EXPECT_EQ(grid->GetElementIndexByPosition({cell.x + c.offset.x, cell.y + c.offset.y, 5}), c.expected)
            << c.offset.x << " " << c.offset.y;
    // The directions are 0 up, 1 down, 2 left and 3 right. Cell(0, 4) is index 4, so simply adding
    // one to go down would give 5, the top of column 1.
    EXPECT_EQ(grid->Neighbour(Cell(3, 0), 0), -1);  // above the top row
    EXPECT_EQ(grid->Neighbour(Cell(0, 4), 1), -1);  // below the bottom row, not the next column's top
    EXPECT_EQ(grid->Neighbour(Cell(0, 2), 3), -1);
    EXPECT_EQ(grid->Neighbour(Cell(5, 2), 2), -1);
    EXPECT_EQ(grid->Neighbour(Cell(3, 2), 2), Cell(4, 2));
}

TEST_F(SliderTest, TheCellNumbersAreHiddenAtTheStartAndWallsFollowTheSwitch) {
    // Switched on first, so that finding them hidden after Run is the start's doing.
    grid->SetNumbersActive(true);
    game->invisibleWallsIndexes = {Cell(5, 1)};
    game->enableWalls = false;
    Run();
    for (const Root::GridElement& e : grid->elements)
        EXPECT_FALSE(e.Tr->GetGameObject().Children().front()->ActiveSelf());
    // A shorter wait than usual, so that the token is still out when Lost is read.
    Pad(popup->upButton, 30);  // the wall at (5, 1) is off: the token flies off the top
    EXPECT_TRUE(game->sliderScript->Lost);
}

}  // namespace
}  // namespace minigame_test
