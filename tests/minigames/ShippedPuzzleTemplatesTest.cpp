// The shipped templates of the puzzle kinds load without a report and are won twice alike by
// the player's pointer and by autoplay.
#include <functional>

#include "boot/CoreComponents.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"
#include "minigames/MinigameBuildPath.h"
#include "minigames/MinigameGears.h"
#include "minigames/MinigameRotatePuzzle.h"
#include "minigames/PuzzlePointerWorld.h"

namespace minigame_test {
namespace {

// Wins shipped puzzle templates on one instance twice over, either with pointer drags and taps at
// world positions or with the game's autoplay. WinTwice places the template, connects it to the
// reward, and for each run clears the outcomes, starts the game, makes the test's moves and steps
// four seconds for the end to come. At turns object paths into pointer positions at the moment of
// the call, so a test can pick up a piece wherever earlier moves left it.
class ShippedPuzzleTemplatesTest : public PuzzlePointerWorld {
protected:
    void SetUp() override {
        PuzzlePointerWorld::SetUp();
        Root::RegisterCoreComponents();
        engine::SceneFiles::Of(*world).SetTemplateFolder(std::string(GAME_TEST_DATA_DIR) + "/templates");
    }

    // The reward is set up and connected here, once per template, so both runs of WinTwice share
    // that connection.
    Root::ROOT_Minigame* Place(const std::string& name) {
        engine::GameObject* object = engine::SceneLoader::InstantiateTemplate(*world, name);
        if (!object) return nullptr;
        object->SetActive(false);  // as the registry leaves it
        Frames(1);
        Root::ROOT_Minigame* game = object->GetComponent<Root::ROOT_Minigame>();
        // Star times as a level's balance gives them: a won run pays.
        reward->minigameStar1Threshold = 60;
        reward->minigameStar2Threshold = 40;
        reward->minigameStar3Threshold = 20;
        reward->scorePerStar = 100;
        if (game) reward->ConnectMinigame(*game);
        return game;
    }

    // World position of a child, read afresh on each call. A wrong path is reported and gives the
    // zero point, so the test goes on to its other checks.
    engine::Vec2 At(Root::ROOT_Minigame& game, const std::string& path) {
        engine::GameObject* o = game.GetGameObject().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetTransform().Position().xy() : engine::Vec2{};
    }

    // Each run is played, then its end is let come; both runs end won.
    void WinTwice(const std::string& name, const std::function<void(Root::ROOT_Minigame&)>& play) {
        engine::LogCapture capture;
        Root::ROOT_Minigame* game = Place(name);
        ASSERT_NE(game, nullptr) << name;
        for (int run = 0; run < 2; ++run) {
            // Cleared for each run, so the comparison below demands exactly one success: a missing
            // end, a failure or a second report all break it.
            outcomes.clear();
            // Play is the fixture's and begins the run; play, in lower case, is the argument with
            // the test's moves.
            Play(*game);
            play(*game);
            StepSeconds(4);
            EXPECT_TRUE(game->finished) << name << " run " << run;
            EXPECT_EQ(outcomes, std::vector<std::string>{"success"}) << name << " run " << run;
        }
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0) << name;
    }
};

TEST_F(ShippedPuzzleTemplatesTest, GearsAreWonByDraggingTheTwoLooseGearsOntoTheirPlaces) {
    WinTwice("Minigame_Gears", [this](Root::ROOT_Minigame& g) {
        // The spare first: it meshes on the first place but is no gear of the train.
        DragBetween(At(g, "Gears/Spare"), At(g, "Places/Place1"));
        Press(popup->PlayButton);
        // Pressing play with a wrong gear on the place must leave the engine off and the run open
        // for more moves.
        EXPECT_FALSE(static_cast<Root::MinigameGears&>(g).engineStarted);
        // Clears the first place for the large gear. Both ends are worked out before the drag
        // begins, so the target is an offset from where the spare stands now.
        DragBetween(At(g, "Gears/Spare"), At(g, "Gears/Spare") + engine::Vec2{0.6f, 0.3f});
        DragBetween(At(g, "Gears/Large"), At(g, "Places/Place1"));
        DragBetween(At(g, "Gears/Small"), At(g, "Places/Place2"));
        Press(popup->PlayButton);
        EXPECT_TRUE(static_cast<Root::MinigameGears&>(g).engineStarted);
    });
}

TEST_F(ShippedPuzzleTemplatesTest, GearsAutoplayWins) {
    // One call has to carry the run to its success within the four seconds WinTwice steps.
    WinTwice("Minigame_Gears", [](Root::ROOT_Minigame& g) { g.ShowMinigameResultAndFinish(); });
}

TEST_F(ShippedPuzzleTemplatesTest, BuildPathIsWonByTappingEachPipeOfTheWayRound) {
    WinTwice("Minigame_BuildPath", [this](Root::ROOT_Minigame& g) {
        auto& path = static_cast<Root::MinigameBuildPath&>(g);
        int taps = 0;
        for (const Root::BuildPathElement& e : path.elements) {
            ASSERT_NE(e.Tr.Get(), nullptr);
            EXPECT_FALSE(e.Tr->GetGameObject().Find("Number")->ActiveSelf());
            // IsWrong is asked again before each tap, so a pipe already right is left alone.
            // Tapping stops for good once the path is complete, even if later elements still count
            // as wrong.
            for (int turn = 0; turn < 4 && e.IsWrong() && !path._minigameComplete; ++turn, ++taps) TapAt(e.Tr->Position().xy());
        }
        EXPECT_TRUE(path._minigameComplete);
        // The loop alone would allow four taps for each element; this holds the total to 21, three
        // for each of seven pipes.
        EXPECT_LE(taps, 3 * 7);
    });
}

TEST_F(ShippedPuzzleTemplatesTest, BuildPathAutoplayWins) {
    WinTwice("Minigame_BuildPath", [](Root::ROOT_Minigame& g) { g.ShowMinigameResultAndFinish(); });
}

TEST_F(ShippedPuzzleTemplatesTest, RotatePuzzleIsWonByTappingEachTileUpright) {
    WinTwice("Minigame_RotatePuzzle", [this](Root::ROOT_Minigame& g) {
        auto& puzzle = static_cast<Root::MinigameRotatePuzzle&>(g);
        // Checked first because the tiles are indexed below; a failure leaves this lambda, not the
        // whole test.
        ASSERT_EQ(puzzle.elementButtons.size(), 6u);
        int taps = 0;
        auto tapRightHalf = [&](engine::Transform& t) {
            TapAt(t.Position().xy() + engine::Vec2{0.5f, 0});
            // Time for the turn to play out, so that the next IsUpright reads a settled rotation.
            StepSeconds(0.3f);
            ++taps;
        };
        // At most four taps a tile, which is one whole turn; a tile that starts upright gets none.
        for (const auto& weak : puzzle.elementButtons)
            for (int turn = 0; turn < 4 && !puzzle.IsUpright(weak->GetTransform().Rotation()); ++turn)
                tapRightHalf(weak->GetTransform());
        // A scramble that left every tile upright is finished by one whole turn.
        if (taps == 0)
            for (int turn = 0; turn < 4; ++turn) tapRightHalf(puzzle.elementButtons[0]->GetTransform());
        // The lock on rotation shows the puzzle took itself as solved, before the finish is waited
        // for.
        EXPECT_FALSE(puzzle._allowRotation);
    });
}

TEST_F(ShippedPuzzleTemplatesTest, RotatePuzzleAutoplayEnds) {
    WinTwice("Minigame_RotatePuzzle", [](Root::ROOT_Minigame& g) { g.ShowMinigameResultAndFinish(); });
}

}  // namespace
}  // namespace minigame_test
