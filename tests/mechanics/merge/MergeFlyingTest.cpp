// Flying objects: waves from the level's settings, crossing the screen, caught or lost.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentTestSupport.h"
#include "content/ROOT_LevelSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/core/Transform.h"
#include "mechanics/merge/MRG_FlyingManager.h"
#include "mechanics/merge/MRG_LevelManager.h"
#include "mechanics/merge/MRG_MainManager.h"
#include "mechanics/merge/MRG_MoveOnScreenManager.h"
#include "mechanics/merge/MRG_NodeData_Flying.h"
#include "mechanics/merge/MergeBoardFixture.h"
#include "mechanics/merge/MergeFlyingSettings.h"
#include "mechanics/merge/MergeLevelFixture.h"
#include "mechanics/merge/MergeTestSupport.h"

namespace {

using namespace Merge;
using MergeTest::BoardFixture;
using MergeTest::Export;

using MergeTest::FeatherSettings;
using MergeTest::FlyingPieces;

// The rows are added below a board size of 3 by 1, so an empty list gives a level that names no
// flying piece at all.
Root::ROOT_LevelSettings Settings(const std::vector<std::vector<std::string>>& rows) {
    return MergeTest::FlyingLevelSettings(rows);
}

// Waves are driven by stepping frames, 60 to a second, after Init has been given a level's
// settings. The manager's list holds its objects weakly, so a test that wants to look at one must
// take its own shared pointer, and must drop it again before checking that the object is gone.
class Flying : public BoardFixture {
protected:
    // The screen spans (-4, 4) to (4, -4); pieces are one unit wide.
    void SetUp() override {
        BoardFixture::SetUp();
        auto config = std::make_shared<MRG_ConfigSpreadsheet>("merge-config");
        config->Set(std::make_unique<MRG_PiecesSheet>(FlyingPieces(), "Pieces"));
        // Set after the base set-up, so that this sheet with the feathers is the one in force
        // whatever the base put there.
        MergeTest::MergeModel().ConfigSpreadsheet = config;
        borders->TopLeftScreen = {-4, 4};
        borders->BottomRightScreen = {4, -4};
        engine::GameObject* managers = world->CreateObject("FlyingManagers");
        flying = managers->AddComponent<MRG_FlyingManager>();
        mover = managers->AddComponent<MRG_MoveOnScreenManager>();
        // The list keeps raw pointers, which do not hold a piece alive. They may be compared with
        // a known piece but not followed.
        caughtSub = bus->CatchFlyingObject.Add([this](MRG_NodeData* piece) { caught.push_back(piece); });
        // A fixed seed makes the random amounts and places the same on every run.
        engine::Random::Of(engine::World::Current()).Seed(1);
    }

    void TearDown() override {
        // The handler captures this fixture, so it is taken off the bus before the base tears
        // anything down.
        bus->CatchFlyingObject.Remove(caughtSub);
        BoardFixture::TearDown();
    }

    // Entries whose object has died are skipped, so this can be shorter than FlyingObjects. The
    // returned pointers keep the objects alive for as long as the caller holds them.
    std::vector<std::shared_ptr<MRG_NodeData_Flying>> Objects() const {
        std::vector<std::shared_ptr<MRG_NodeData_Flying>> alive;
        for (const auto& held : flying->FlyingObjects)
            if (auto o = held.lock()) alive.push_back(o);
        return alive;
    }

    // The piece must still have its visual: an object lost on a full board has a null
    // ClickableNode.
    static engine::Vec2 WorldXY(const MRG_NodeData& piece) {
        const engine::Vec3 p = piece.ClickableNode()->GetTransform().Position();
        return {p.x, p.y};
    }

    // Steps until the object has entered the screen; false when it never does.
    bool FlyOntoScreen(const MRG_NodeData_Flying& object, int maxFrames = 60 * 20) {
        // The flag is read before each step, so an object already on the screen costs no frame.
        // The default limit is 1200 frames, or 20 seconds.
        for (int i = 0; i < maxFrames && !object.AppearsOnScreen; ++i) Frames(1);
        return object.AppearsOnScreen;
    }

    // One object of one wave, on the screen.
    std::shared_ptr<MRG_NodeData_Flying> OneOnScreen() {
        // At a frequency of 1000 seconds no second wave can come during a test, so the one object
        // stays the only one.
        Root::ROOT_LevelSettings settings = FeatherSettings("1", "1000");
        flying->Init(&settings);
        Frames(1);
        std::vector<std::shared_ptr<MRG_NodeData_Flying>> objects = Objects();
        // Any other count also returns null, which is why callers assert on the pointer before
        // using it.
        if (objects.size() != 1u) return nullptr;
        if (!FlyOntoScreen(*objects[0])) return nullptr;
        return objects[0];
    }

    MRG_FlyingManager* flying = nullptr;
    MRG_MoveOnScreenManager* mover = nullptr;
    std::vector<MRG_NodeData*> caught;
    engine::Subscription caughtSub;
};

TEST_F(Flying, SettingsMissingAKeyAreReportedAndTheLevelPlaysWithoutWaves) {
    const std::vector<std::vector<std::string>> all = {{"flyingObjectType", "feather"},
                                                       {"flyingObjectSpeed", "2"},
                                                       {"flyingObjectAmount", "2"},
                                                       {"flyingObjectFrequency", "5"}};
    // Starts at 1 because the type, at index 0, decides whether a level has waves at all. Leaving
    // it out is no error, as the test of a level without a flying piece shows.
    for (size_t missing = 1; missing < all.size(); ++missing) {
        SCOPED_TRACE(all[missing][0]);
        std::vector<std::vector<std::string>> rows = all;
        // Works on a fresh copy each time, so exactly one key is missing per pass.
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(missing));
        Root::ROOT_LevelSettings settings = Settings(rows);
        board->ClearBoard();
        Lay({{"apple1", "", ""}});
        // Created inside the loop, so a message from an earlier pass cannot satisfy this one.
        engine::LogCapture log;
        flying->Init(&settings);
        EXPECT_TRUE(log.Contains("Missing flying object setting")) << all[missing][0];
        EXPECT_TRUE(log.Contains(all[missing][0]));
        EXPECT_FALSE(flying->IsFlyingAvaiable());
        // Both calls must be harmless on a level without waves. A working wave would show within
        // the first frame, so 60 frames are ample to prove that none was started.
        flying->ReleaseObjects();
        flying->ToggleFlying();
        Frames(60);
        EXPECT_TRUE(flying->FlyingObjects.empty());
        EXPECT_TRUE(VisualsUnder(board->flyingObjectsParent).empty());
        // The board itself plays on.
        EXPECT_EQ(Ids()[0], "apple1 . .");
    }
}

TEST_F(Flying, AFlyingPieceThatIsNoFlyingPieceIsReportedAndNothingFlies) {
    // Two ways to be wrong: "apple1" is in the Pieces sheet but has the type NORMAL, while
    // "nothing" is not in the sheet.
    for (const char* id : {"apple1", "nothing"}) {
        SCOPED_TRACE(id);
        Root::ROOT_LevelSettings settings = Settings({{"flyingObjectType", id},
                                                      {"flyingObjectSpeed", "2"},
                                                      {"flyingObjectAmount", "2"},
                                                      {"flyingObjectFrequency", "5"}});
        engine::LogCapture log;
        flying->Init(&settings);
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
        EXPECT_FALSE(flying->IsFlyingAvaiable());
        Frames(30);
        EXPECT_TRUE(flying->FlyingObjects.empty());
    }
}

TEST_F(Flying, ALevelWithoutAFlyingPieceHasNoWavesAndTheSwitchesDoNothing) {
    Root::ROOT_LevelSettings settings = Settings({});
    engine::LogCapture log;
    flying->Init(&settings);
    // No flying type is a valid level, so unlike a missing speed or amount it must not log an
    // error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(flying->IsFlyingAvaiable());
    flying->ToggleFlying();
    // With no waves to switch, the toggle leaves the flag as it was; on a level with waves the
    // same call would turn it to false.
    EXPECT_TRUE(flying->isFlyingEnabled);
    flying->ReleaseObjects();
    Frames(60);
    EXPECT_TRUE(flying->FlyingObjects.empty());
    EXPECT_FALSE(flying->flyingRoutine.IsRunning());
}

TEST_F(Flying, AWaveComesAtOnceThenOneEveryFrequencyInRealTimeLeftOfAndAboveTheScreen) {
    Root::ROOT_LevelSettings settings = FeatherSettings("1-3", "10");
    flying->Init(&settings);
    // The target lies one unit, a piece's width, beyond the bottom right corner (4, -4) on both
    // axes, which gives (5, -5).
    EXPECT_EQ(flying->targetPosition.x, 5.0f);
    EXPECT_EQ(flying->targetPosition.y, -5.0f);
    // The game clock stands still: waves still come, the objects wait to move.
    world->GetTime().SetTimeScale(0);
    std::vector<int> waves;
    size_t seen = 0;
    // Runs 1530 frames, or 25.5 seconds: long enough for waves near frames 0, 600 and 1200, and
    // too short for a fourth near 1800.
    for (int frame = 0; frame < 60 * 25 + 30; ++frame) {
        Frames(1);
        // The objects stand still, so none leaves the list, and its growth in a frame is the size
        // of the new wave.
        const size_t now = flying->FlyingObjects.size();
        if (now != seen) {
            const int count = static_cast<int>(now - seen);
            waves.push_back(frame);
            EXPECT_GE(count, 1);
            EXPECT_LE(count, 3);
            for (size_t i = seen; i < now; ++i) {
                auto object = flying->FlyingObjects[i].lock();
                ASSERT_NE(object, nullptr);
                const engine::Vec2 at = WorldXY(*object);
                // The area grows with the wave. One object lies between x -7 and -4 and y 5 and 7;
                // three may spread out to x -13 and y 13.
                EXPECT_LE(at.x, -4.0f);
                EXPECT_GE(at.x, -4.0f - 3.0f * static_cast<float>(count));
                EXPECT_GE(at.y, 5.0f);
                EXPECT_LE(at.y, 4.0f + 3.0f * static_cast<float>(count));
                EXPECT_TRUE(object->IsOutOfBoard);
                EXPECT_FALSE(object->AppearsOnScreen);
            }
            seen = now;
        }
    }
    // At the first frame, then ten seconds (600 frames) apart.
    ASSERT_EQ(waves.size(), 3u);
    EXPECT_EQ(waves[0], 0);
    // Two frames of slack allow for rounding when frame times are added up; the waves need not
    // fall on an exact frame.
    EXPECT_NEAR(waves[1] - waves[0], 600, 2);
    EXPECT_NEAR(waves[2] - waves[1], 600, 2);
    // Nothing moved while paused; then each glides at twice its screen speed to the target.
    auto first = flying->FlyingObjects.front().lock();
    ASSERT_NE(first, nullptr);
    const engine::Vec2 before = WorldXY(*first);
    world->GetTime().SetTimeScale(1);
    Frames(60);
    const engine::Vec2 after = WorldXY(*first);
    const float moved = std::hypot(after.x - before.x, after.y - before.y);
    // The 60 frames make one second, so the distance is the level's speed of 2 times the piece's
    // ScreenVelocity.
    EXPECT_NEAR(moved, 2.0f * first->ClickableNode()->ScreenVelocity, 0.05f);
    const float toTargetBefore = std::hypot(5.0f - before.x, -5.0f - before.y);
    const float toTargetAfter = std::hypot(5.0f - after.x, -5.0f - after.y);
    // The distance to the target shrinks by as much as the object moved only if it flies straight
    // at the target; a curved or slanted path would shrink it by less.
    EXPECT_NEAR(toTargetBefore - toTargetAfter, moved, 0.01f);
}

TEST_F(Flying, TheSameSeedGivesTheSameWaves) {
    auto run = [this] {
        // Seeded inside the run, so both runs draw from the same starting state rather than the
        // second going on where the first stopped.
        engine::Random::Of(engine::World::Current()).Seed(42);
        Root::ROOT_LevelSettings settings = FeatherSettings("1-3", "2-4");
        // The objects stand still, so none is lost before it is counted.
        world->GetTime().SetTimeScale(0);
        Frames(1);
        flying->Init(&settings);
        Frames(60 * 12);
        std::vector<float> xs;
        for (const auto& object : Objects()) xs.push_back(WorldXY(*object).x);
        return xs;
    };
    const std::vector<float> first = run();
    // Guards the comparison below: two empty lists would also be equal.
    EXPECT_GE(first.size(), 4u);
    // The second run's Init clears the first run's objects, so the two lists do not mix.
    EXPECT_EQ(run(), first);
}

TEST_F(Flying, ATappedObjectLandsOnTheNearestEmptyCellAndMergesLikeAnyPiece) {
    // The top left cell is the only empty one, so the landing place is certain, and with two
    // feathers beside it the landed one completes a group of three.
    Lay({{"", "feather", "feather"}, {"apple1", "apple1", "apple1"}});
    auto object = OneOnScreen();
    ASSERT_NE(object, nullptr);
    // The flying look's part that goes once the object has landed.
    engine::GameObject* look =
        world->CreateObject(MRG_NodeData_Flying::OBJECT_NAME_TO_DISABLE, &object->ClickableNode()->GetGameObject(), true);
    object->OnOutOfBoardtemTap();
    // Between the tap and the landing the object is static and keeps its flying look, but it has
    // already left the manager's list. The checks after the frames below show the static flag
    // cleared once it is on the board.
    EXPECT_TRUE(object->isStatic);
    EXPECT_TRUE(look->ActiveSelf());
    EXPECT_TRUE(flying->FlyingObjects.empty());
    Frames(120);
    ASSERT_EQ(caught.size(), 1u);
    EXPECT_EQ(caught[0], object.get());
    EXPECT_EQ(Node(0, 0), object.get());
    EXPECT_FALSE(object->IsOutOfBoard);
    EXPECT_FALSE(object->isStatic);
    EXPECT_TRUE(object->IsMergable);
    EXPECT_EQ(object->ClickableNode()->GetGameObject().Parent(), board->boardParent.Get());
    EXPECT_FALSE(look->ActiveSelf());
    // The landing merges nothing by itself; a merge check afterwards takes it.
    EXPECT_EQ(Ids()[0], "feather feather feather");
    EXPECT_TRUE(rule->Merge(object.get(), object.get()));
    Frames(2);
    // Merging the landed piece must not count as a second catch.
    EXPECT_EQ(caught.size(), 1u);
    EXPECT_NE(Ids()[0].find("feather2"), std::string::npos);
}

TEST_F(Flying, ThroughThePointerATapCatchesAnObject) {
    Lay({{"apple1", "", "apple1"}});
    auto object = OneOnScreen();
    ASSERT_NE(object, nullptr);
    MRG_ClickableNode* visual = object->ClickableNode();
    // The press hands the object to the mover, and the release with no move in between counts as a
    // tap. The catch starts at the release, and the only empty cell, (1, 0), receives the object.
    visual->OnPointerDown();
    EXPECT_EQ(mover->CurrentNode(), object.get());
    visual->OnPointerUp();
    EXPECT_EQ(mover->CurrentNode(), nullptr);
    Frames(120);
    ASSERT_EQ(caught.size(), 1u);
    EXPECT_EQ(Node(1, 0), object.get());
    EXPECT_EQ(Ids()[0], "apple1 feather apple1");
}

TEST_F(Flying, AnObjectDraggedAndLetGoOutsideTheBoardIsCaughtTheSameWay) {
    Lay({{"apple1", "", "apple1"}});
    auto object = OneOnScreen();
    ASSERT_NE(object, nullptr);
    // The release of a drag is called directly, with no tap. It must lead to the same catch and
    // the same single empty cell.
    object->PointerUpOnNodeMove({0, 0});
    Frames(120);
    ASSERT_EQ(caught.size(), 1u);
    EXPECT_EQ(Node(1, 0), object.get());
}

TEST_F(Flying, ACatchWithTheBoardFullLosesTheObjectAndRaisesNothing) {
    Lay({{"apple1", "apple1"}});
    auto object = OneOnScreen();
    ASSERT_NE(object, nullptr);
    // Watches the object without owning it, so the test can tell whether anything else still does.
    std::weak_ptr<MRG_NodeData_Flying> held = object;
    object->OnOutOfBoardtemTap();
    // With no cell to land on, the visual is let go within the tap itself, not some frames later.
    EXPECT_EQ(object->ClickableNode(), nullptr);
    // The test's own pointer must go first, or the object could never expire.
    object.reset();
    Frames(2);
    EXPECT_TRUE(held.expired());
    EXPECT_TRUE(caught.empty());
    EXPECT_TRUE(flying->FlyingObjects.empty());
    EXPECT_TRUE(VisualsUnder(board->flyingObjectsParent).empty());
    EXPECT_EQ(Ids()[0], "apple1 apple1");
}

TEST_F(Flying, AnObjectIsLostOnlyOnceItHasCrossedTheScreen) {
    Lay({{"", "", ""}});
    Root::ROOT_LevelSettings settings = FeatherSettings("1", "1000");
    flying->Init(&settings);
    Frames(1);
    ASSERT_EQ(Objects().size(), 1u);
    // The vector from Objects() ends with this statement, so only the weak pointer remains and the
    // test does not prolong the object's life.
    std::weak_ptr<MRG_NodeData_Flying> held = Objects()[0];
    // Outside, not yet on the screen: kept.
    EXPECT_TRUE(held.lock()->IsItemOutOfScreen());
    Frames(10);
    EXPECT_EQ(flying->FlyingObjects.size(), 1u);
    // The pointer made by lock() lasts for the whole call, so the reference stays valid while the
    // frames run.
    ASSERT_TRUE(FlyOntoScreen(*held.lock()));
    // Held by the pointer as it leaves, the mover lets go.
    mover->SetCurrentNode(held.lock(), true);
    // Stops as soon as the list is empty; the limit of 30 seconds only keeps a failure from
    // running forever.
    for (int i = 0; i < 60 * 30 && !flying->FlyingObjects.empty(); ++i) Frames(1);
    EXPECT_TRUE(flying->FlyingObjects.empty());
    EXPECT_EQ(mover->CurrentNode(), nullptr);
    Frames(2);
    EXPECT_TRUE(held.expired());
    EXPECT_TRUE(VisualsUnder(board->flyingObjectsParent).empty());
    // Being lost is not being caught, so the bus must stay silent.
    EXPECT_TRUE(caught.empty());
}

TEST_F(Flying, TheFirstWaveWaitsForTheMechanicsManagersAndThenComesAtOnce) {
    // Switched off, so its own start-up does not run: the test says when it is done.
    engine::GameObject* mechanic = world->CreateObject("Mechanic_MRG");
    // The manager is added only after its object is inactive, so it cannot mark itself as loaded
    // during the frames below.
    mechanic->SetActive(false);
    auto* main = mechanic->AddComponent<MRG_MainManager>();
    Root::ROOT_LevelSettings settings = FeatherSettings("1", "10");
    flying->Init(&settings);
    Frames(60);
    // A second has passed since Init and the wave is still held back, because isManagersLoaded is
    // false.
    EXPECT_TRUE(flying->FlyingObjects.empty());
    main->isManagersLoaded = true;
    Frames(2);
    // The first wave follows the flag directly and does not wait out the frequency of 10 seconds.
    EXPECT_EQ(flying->FlyingObjects.size(), 1u);
}

TEST_F(Flying, ToggleStopsTheWavesAndItsRestartBeginsWithAWaveAtOnce) {
    // With the clock stopped no object can cross the screen and be lost, so the count changes only
    // by new waves.
    world->GetTime().SetTimeScale(0);
    Root::ROOT_LevelSettings settings = FeatherSettings("1", "10");
    flying->Init(&settings);
    Frames(1);
    ASSERT_EQ(flying->FlyingObjects.size(), 1u);
    flying->ToggleFlying();
    EXPECT_FALSE(flying->isFlyingEnabled);
    EXPECT_FALSE(flying->flyingRoutine.IsRunning());
    // Eleven seconds is longer than the frequency of 10, so a routine still running would have
    // added a wave.
    Frames(60 * 11);
    EXPECT_EQ(flying->FlyingObjects.size(), 1u);
    flying->ToggleFlying();
    Frames(1);
    // The restart does not resume the old wait: its first frame brings a wave, as after Init.
    EXPECT_EQ(flying->FlyingObjects.size(), 2u);
}

TEST_F(Flying, PausingTheLevelHoldsBackTheNextWaveAndTheGameplaysEndStopsThem) {
    engine::GameObject* base = world->CreateObject("Mechanic_MRG");
    auto* levelManager = base->AddComponent<MRG_LevelManager>();
    world->GetTime().SetTimeScale(0);
    Root::ROOT_LevelSettings settings = FeatherSettings("1", "2");
    flying->Init(&settings);
    Frames(1);
    ASSERT_EQ(flying->FlyingObjects.size(), 1u);
    // The argument says whether the game runs: false pauses it and true resumes it.
    levelManager->PauseGame(false);
    EXPECT_FALSE(flying->isFlyingEnabled);
    // Five seconds would hold two more waves at a frequency of 2, and none may come.
    Frames(60 * 5);
    EXPECT_EQ(flying->FlyingObjects.size(), 1u);
    levelManager->PauseGame(true);
    EXPECT_TRUE(flying->isFlyingEnabled);
    Frames(1);
    EXPECT_EQ(flying->FlyingObjects.size(), 2u);
    levelManager->FinishGameplay();
    EXPECT_FALSE(flying->isFlyingEnabled);
    EXPECT_FALSE(flying->flyingRoutine.IsRunning());
    Frames(60 * 5);
    // The end of the gameplay stops new waves but leaves the objects already out in the list.
    EXPECT_EQ(flying->FlyingObjects.size(), 2u);
}

TEST_F(Flying, ANewLevelClearsTheLastOnesObjects) {
    Root::ROOT_LevelSettings settings = FeatherSettings("3", "1000");
    flying->Init(&settings);
    Frames(1);
    ASSERT_EQ(flying->FlyingObjects.size(), 3u);
    Root::ROOT_LevelSettings none = Settings({});
    // Init clears the earlier objects even when the new level has no waves of its own to start.
    flying->Init(&none);
    Frames(1);
    EXPECT_TRUE(flying->FlyingObjects.empty());
    EXPECT_TRUE(VisualsUnder(board->flyingObjectsParent).empty());
    EXPECT_FALSE(flying->flyingRoutine.IsRunning());
}

}  // namespace

namespace {

// The level flow starts the flying objects with the level's own settings once the board is in.
class FlyingLevelFlow : public merge_test::MergeLevelFixture {
protected:
    // Writes the sheets to scratch data first and then runs the load to its end, so the files must
    // all be there before LoadLevelSheets starts. The caller's flying rows go below the board size
    // in the settings.
    void Load(content_test::ScratchData& data, const std::vector<std::vector<std::string>>& flyingRows) {
        std::vector<std::vector<std::string>> settings{{"#object", "#1"}, {"boardWidth", "2"}, {"boardHeight", "1"}};
        settings.insert(settings.end(), flyingRows.begin(), flyingRows.end());
        data.Write("orchard_gameplay/LevelSettings.json", MergeTest::Export(settings));
        // The first row is the header of columns; the one row below it, a piece and an empty cell,
        // matches the board of 2 by 1.
        data.Write("orchard_gameplay/1.json", MergeTest::Export({{"A", "B"}, {"apple1", ""}}));
        data.Write("orchard_gameplay/LevelSoftFails.json", MergeTest::Export({{"#item", "#1"}, {"apple1", "2"}}));
        data.Write("orchard_gameplay/LevelModifiers.json", MergeTest::Export({{"#object", "#parameter", "#1"}}));
        MergeTest::RunToEnd(*world, levelManager->LoadLevelSheets("2_1", "orchard_gameplay", "1", true));
    }
};

TEST_F(FlyingLevelFlow, PreparingTheGameplayReadsTheLevelsFlyingSettings) {
    // The manager has to be in the world before the gameplay is prepared. The test never calls
    // Init itself, so settings found in it later must have come through the level flow.
    auto* flying = world->CreateObject("Flying")->AddComponent<Merge::MRG_FlyingManager>();
    content_test::ScratchData data(*world, "merge_flow_flying");
    Load(data, {{"flyingObjectType", "feather"},
                {"flyingObjectSpeed", "3"},
                {"flyingObjectAmount", "1-2"},
                {"flyingObjectFrequency", "8-12"}});
    PlayToGameplay();
    ASSERT_TRUE(flying->IsFlyingAvaiable());
    EXPECT_EQ(flying->flyingData.id, "feather");
    EXPECT_EQ(flying->flyingData.velocity, 3);
    // Ranges are kept as text, while the speed is already a number.
    EXPECT_EQ(flying->flyingData.amount, "1-2");
    EXPECT_EQ(flying->flyingData.frequency, "8-12");
    LeaveGameplay();
    // Leaving must also stop the routine, or waves would go on after the level is over.
    EXPECT_FALSE(flying->isFlyingEnabled);
    EXPECT_FALSE(flying->flyingRoutine.IsRunning());
}

TEST_F(FlyingLevelFlow, ALevelMissingAFlyingSettingIsReportedAndStillPlays) {
    auto* flying = world->CreateObject("Flying")->AddComponent<Merge::MRG_FlyingManager>();
    content_test::ScratchData data(*world, "merge_flow_flying_missing");
    Load(data, {{"flyingObjectType", "feather"}, {"flyingObjectSpeed", "3"}, {"flyingObjectAmount", "1"}});
    // The capture starts after the load, so the message checked below comes from preparing the
    // gameplay.
    engine::LogCapture log;
    PlayToGameplay();
    EXPECT_TRUE(log.Contains("flyingObjectFrequency"));
    EXPECT_FALSE(flying->IsFlyingAvaiable());
    // The error must not break off the preparation: the managers are still marked as loaded and
    // play begins.
    EXPECT_TRUE(levelManager->MergeManagersLoaded);
    EXPECT_TRUE(levelManager->IsDuringGameplay());
}

}  // namespace
