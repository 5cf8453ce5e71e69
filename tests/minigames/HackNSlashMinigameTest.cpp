// The hack-and-slash fight: the operative is steered by the input map's move axes and
// "Attack", rooms release their waves in turn, enemies walk up and strike every three
// seconds, the camera follows between rooms, and the end runs the minigame's finish.
#include <algorithm>
#include <map>

#include "boot/CoreComponents.h"
#include "core/CONSTANTS.h"
#include "core/ROOT_CameraManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/Switches.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "minigames/HackNSlashCharacter.h"
#include "minigames/HackNSlashRoom.h"
#include "minigames/MinigameHackNSlash.h"
#include "minigames/MinigameWorld.h"
#include "ui/ConfirmationPopup.h"

namespace minigame_test {
namespace {

constexpr float kFrame = 1.0f / 64;

// A launcher that knows the story's spawned actors by name.
class SpawningLauncher : public testsupport::FakeLevelLauncher {
public:
    std::map<std::string, engine::GameObject*> spawned;
    engine::GameObject* SpawnedActor(const std::string& name, bool& listed) const override {
        const auto it = spawned.find(name);
        listed = it != spawned.end();
        return listed ? it->second : nullptr;
    }
};

class HackNSlashTest : public MinigameWorld {
protected:
    void SetUp() override {
        MinigameWorld::SetUp();
        engine::GameObject* cam = world->CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 5.12f;
        cameras = world->CreateObject("Cameras")->AddComponent<Root::ROOT_CameraManager>();
        cameras->gameplayCamera.Reset(camera);
        cameras->CurrentAspect = 16.0f / 9.0f;
        spawner = world->CreateObject("Launcher")->AddComponent<SpawningLauncher>();
        hero = world->CreateObject("Mia");
        hero->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
        Trigger(*hero, 1.5f);
        spawner->spawned["Mia"] = hero;
        game = world->CreateObject("Fight")->AddComponent<Root::MinigameHackNSlash>();
        game->onSuccess.Add([this] { ++successes; });
        game->GetGameObject().SetActive(false);  // as the registry leaves a minigame
        Frames(1);
    }

    static void Trigger(engine::GameObject& object, float radius) {
        auto* range = object.AddComponent<engine::CircleCollider2D>();
        range->radius = radius;
        range->isTrigger = true;
    }

    Root::HackNSlashRoom* Room(const std::string& name, float x) {
        engine::GameObject* object = world->CreateObject(name, &game->GetGameObject());
        object->GetTransform().SetPosition({x, 0, 0});
        auto* room = object->AddComponent<Root::HackNSlashRoom>();
        engine::GameObject* entrance = world->CreateObject("Entrance", object);
        room->entranceDoor.Reset(entrance->AddComponent<engine::BoxCollider2D>());
        engine::GameObject* exit = world->CreateObject("Exit", object);
        room->exitDoor.Reset(exit->AddComponent<engine::BoxCollider2D>());
        room->wallsParent.Reset(world->CreateObject("Walls", object));
        return room;
    }

    // A wave of enemies placed at the points, inside the room.
    std::vector<Root::HackNSlashEnemy*> Wave(Root::HackNSlashRoom& room, std::vector<engine::Vec2> at) {
        Root::HackNSlashRoom::EnemyWave wave;
        std::vector<Root::HackNSlashEnemy*> made;
        for (engine::Vec2 p : at) {
            engine::GameObject* o = world->CreateObject("Enemy" + std::to_string(room.enemyWaves.size()) + "_" +
                                                        std::to_string(made.size()), &room.GetGameObject());
            o->GetTransform().SetPosition({p.x, p.y, 0});
            o->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
            Trigger(*o, 1.5f);
            auto* enemy = o->AddComponent<Root::HackNSlashEnemy>();
            wave.enemies.emplace_back(enemy);
            made.push_back(enemy);
        }
        room.enemyWaves.push_back(wave);
        return made;
    }

    // A still enemy far from the operative keeps the room from being won.
    void Guard(Root::HackNSlashRoom& room) { Wave(room, {{-8, -4}})[0]->movementSpeed = 0; }

    void Run(std::vector<std::string> actors = {"Mia"}, Root::TimelineEvent* te = nullptr) {
        Frames(1);
        Root::MinigameParameters parameters;
        parameters.te = te;
        parameters.actors = std::move(actors);
        parameters.OnMinigameFinishSuccess = [this] { outcomes.push_back("success"); };
        parameters.OnMinigameFinishFail = [this] { outcomes.push_back("fail"); };
        game->Init(parameters);
        if (!levelManager) game->OnStart();
        fighter = hero->GetComponent<Root::HackNSlashOperative>();
    }

    // Frames as the level ticks them: the world, then the run.
    void Step(float seconds) {
        for (float t = 0; t < seconds - kFrame / 2; t += kFrame) {
            world->Step(kFrame);
            if (!levelManager && !game->finished) game->OnUpdate(kFrame);
        }
    }
    engine::ScriptedInput& Keys() { return engine::Input::Of(*world).Script(); }
    static bool On(const engine::Weak<engine::Collider2D>& c) { return c->Enabled(); }

    engine::Camera* camera = nullptr;
    Root::ROOT_CameraManager* cameras = nullptr;
    SpawningLauncher* spawner = nullptr;
    engine::GameObject* hero = nullptr;
    Root::MinigameHackNSlash* game = nullptr;
    Root::HackNSlashOperative* fighter = nullptr;
    int successes = 0;
};

TEST_F(HackNSlashTest, TheSecondWaveComesWhenTheFirstDiesAndTheExitOpensAfterItTwiceAlike) {
    Root::HackNSlashRoom* room = Room("Hall", 0);
    const auto first = Wave(*room, {{1, 0}});
    const auto second = Wave(*room, {{1, 0.5f}});
    // Their blows keep the operative busy for a moment but take no health here.
    first[0]->damage = second[0]->damage = 0;
    for (int run = 0; run < 2; ++run) {
        outcomes.clear();
        successes = 0;
        hero->GetTransform().SetPosition({0, 0, 0});
        Run();
        ASSERT_NE(fighter, nullptr);
        fighter->damage = 3;  // one blow fells an enemy
        EXPECT_TRUE(room->wallsParent->ActiveSelf());
        EXPECT_TRUE(On(room->entranceDoor));
        EXPECT_TRUE(On(room->exitDoor));
        Step(kFrame * 2);
        EXPECT_TRUE(first[0]->active) << run;
        EXPECT_FALSE(second[0]->GetGameObject().ActiveSelf()) << run;

        // The first blow lands once the hit the enemy dealt on arrival is over.
        Keys().KeyDown("J");
        Step(0.75f);
        EXPECT_FALSE(first[0]->GetGameObject().ActiveSelf()) << run;
        EXPECT_TRUE(second[0]->GetGameObject().ActiveSelf()) << run;
        EXPECT_TRUE(second[0]->active);
        EXPECT_TRUE(On(room->exitDoor));
        // The next blow comes three seconds after the first.
        Step(2.5f);
        EXPECT_TRUE(second[0]->GetGameObject().ActiveSelf()) << run;
        Step(0.5f);
        Keys().KeyUp("J");
        Step(kFrame * 2);
        EXPECT_FALSE(second[0]->GetGameObject().ActiveSelf()) << run;
        EXPECT_FALSE(On(room->exitDoor)) << run;
        EXPECT_TRUE(game->finished) << run;
        EXPECT_EQ(successes, 1) << run;
        EXPECT_EQ(outcomes, std::vector<std::string>{"success"}) << run;
        EXPECT_FALSE(fighter->active);
    }
}

TEST_F(HackNSlashTest, AnEnemyStrikesEveryThreeSecondsAndTheThirdHitAsksToRetry) {
    Root::HackNSlashRoom* room = Room("Hall", 0);
    const auto wave = Wave(*room, {{5, 0}});
    Run();
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->health, 3);
    // Each change of health, with the time it came and whether the retry question was open.
    struct Hit {
        float at;
        int health;
        bool asked;
    };
    std::vector<Hit> hits;
    int last = fighter->health;
    for (int frame = 0; frame < 64 * 8; ++frame) {  // the third hit comes near 6.4 s
        Step(kFrame);
        if (fighter->health == last) continue;
        last = fighter->health;
        hits.push_back({frame * kFrame, last, ui->confirmationPopup.Get() && ui->confirmationPopup->IsOpen()});
        // It walked up until the operative came into its range.
        if (hits.size() == 1) {
            EXPECT_LT(wave[0]->GetTransform().Position().x, 4.0f);
        }
    }
    ASSERT_EQ(hits.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(hits[i].health, 2 - static_cast<int>(i));
        EXPECT_EQ(hits[i].asked, i == 2) << i;
        if (i > 0) {
            EXPECT_NEAR(hits[i].at - hits[i - 1].at, 3.0f, 2 * kFrame) << i;
        }
    }
    EXPECT_LE(fighter->health, 0);
    ASSERT_NE(ui->confirmationPopup.Get(), nullptr);
    EXPECT_TRUE(ui->confirmationPopup->IsOpen());
    EXPECT_EQ(std::string(ui->confirmationPopup->titleText->text), "ui_level_failed");
    // Nothing else stops: the fight goes on under the question.
    EXPECT_FALSE(game->finished);
}

TEST_F(HackNSlashTest, HoldingAttackWithNobodyInRangeStillStrikesEveryThreeSeconds) {
    Guard(*Room("Hall", 0));
    Run();
    ASSERT_NE(fighter, nullptr);
    Keys().KeyDown("J");
    Step(kFrame * 2);
    const double first = fighter->lastAttackTime;
    EXPECT_GT(first, -1.0);
    EXPECT_TRUE(fighter->isBusy);
    Step(2.9f);
    EXPECT_DOUBLE_EQ(fighter->lastAttackTime, first);
    Step(0.2f);
    EXPECT_NEAR(fighter->lastAttackTime - first, 3.0, 2 * kFrame);
}

TEST_F(HackNSlashTest, TheOperativeWalksWithTheAxesButNotOutOfTheCameraView) {
    Guard(*Room("Hall", 0));
    Run();
    ASSERT_NE(fighter, nullptr);
    const float right = 5.12f * 16 / 9;
    Keys().KeyDown("Right");
    Step(0.5f);
    EXPECT_NEAR(hero->GetTransform().Position().x, 2.5f, 0.1f);
    EXPECT_EQ(fighter->currentDirection, Root::Node::Dir::E);
    Step(4);
    EXPECT_LT(hero->GetTransform().Position().x, right);
    EXPECT_GT(hero->GetTransform().Position().x, right - 0.1f);
    Keys().KeyUp("Right").KeyDown("Left").KeyDown("Up");
    Step(0.2f);
    EXPECT_EQ(fighter->currentDirection, Root::Node::Dir::W);
    // Depth follows height.
    EXPECT_GT(hero->GetTransform().Position().y, 0.0f);
    EXPECT_FLOAT_EQ(hero->GetTransform().Position().z, hero->GetTransform().Position().y);
}

TEST_F(HackNSlashTest, ACompletedRoomUnlocksTheNextWhichStartsOnceTheCameraHasFollowedTheOperativeThere) {
    Root::HackNSlashRoom* hall = Room("Hall", 0);
    Root::HackNSlashRoom* yard = Room("Yard", 12);
    Wave(*yard, {{13, 0}});
    Run();
    ASSERT_NE(fighter, nullptr);
    Step(kFrame * 2);  // the hall has no waves: it is complete at once
    EXPECT_FALSE(hall->isActive);
    EXPECT_EQ(game->currentRoom.Get(), yard);
    EXPECT_FALSE(game->cameraLocked);
    EXPECT_TRUE(yard->wallsParent->ActiveSelf());
    EXPECT_FALSE(yard->isActive);
    Keys().KeyDown("Right");
    Step(3);
    EXPECT_GT(camera->GetTransform().Position().x, 0.5f);
    for (int i = 0; i < 64 * 10 && !yard->isActive; ++i) Step(kFrame);
    EXPECT_TRUE(yard->isActive);
    EXPECT_TRUE(game->cameraLocked);
    EXPECT_TRUE(On(yard->entranceDoor));
    EXPECT_GE(camera->GetTransform().Position().x, 12 - yard->activationDistance - 0.2f);
}

// The fight walks the level's camera and its worker away into the rooms: after it the level
// goes on with the view and the worker where they were, whether the fight was won through
// both rooms or ended where it stood.
TEST_F(HackNSlashTest, AfterTheFightTheLevelHasItsViewAndItsOperativeBack) {
    cameras->Init();
    Frames(1);
    const engine::Vec3 view = camera->GetTransform().Position();
    Room("Hall", 0);
    Root::HackNSlashRoom* yard = Room("Yard", 12);
    Wave(*yard, {{13, 0}});
    const engine::Vec3 start{-2, 0.5f, 0.5f};
    for (bool fought : {true, false}) {
        hero->GetTransform().SetPosition(start);
        Run();
        ASSERT_NE(fighter, nullptr);
        float farthest = view.x;
        if (fought) {
            fighter->health = 100;
            fighter->damage = 3;
            Keys().KeyDown("J").KeyDown("Right");
            for (int frame = 0; frame < 64 * 40 && !game->finished; ++frame) {
                Step(kFrame);
                farthest = std::max(farthest, camera->GetTransform().Position().x);
            }
            Keys().KeyUp("J").KeyUp("Right");
            EXPECT_EQ(successes, 1);
            EXPECT_GT(farthest, 9.0f) << "the camera never went to the second room";
        } else {
            game->ShowMinigameResultAndFinish();
            Step(0.1f);
            EXPECT_FALSE(cameras->IsMoving) << "a view that never moved is not moved back";
        }
        ASSERT_TRUE(game->finished) << fought;
        const engine::Vec3 at = hero->GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, start.x) << fought;
        EXPECT_FLOAT_EQ(at.y, start.y) << fought;
        EXPECT_FLOAT_EQ(at.z, start.z) << fought;
        Step(1.1f);
        EXPECT_NEAR(camera->GetTransform().Position().x, view.x, 1e-3f) << fought;
        EXPECT_NEAR(camera->GetTransform().Position().y, view.y, 1e-3f) << fought;
        EXPECT_FALSE(cameras->IsMoving) << fought;
        successes = 0;
    }
}

// A story actor has no colliders of its own: without the lent ones no enemy would find it and
// it could strike none. After the fight they are off, so they catch no taps in the level.
TEST_F(HackNSlashTest, AnOperativeWithoutCollidersIsLentABodyAndAReachForTheFightOnly) {
    engine::GameObject* tom = world->CreateObject("Tom");
    spawner->spawned["Tom"] = tom;
    Root::HackNSlashRoom* room = Room("Hall", 0);
    Root::HackNSlashEnemy* enemy = Wave(*room, {{2.5f, 0}})[0];
    Guard(*room);  // the room stays open however the blows go
    for (int run = 0; run < 2; ++run) {
        tom->GetTransform().SetPosition({0, 0, 0});
        Run({"Tom"});
        auto* fighter = tom->GetComponent<Root::HackNSlashOperative>();
        ASSERT_NE(fighter, nullptr);
        ASSERT_EQ(tom->GetComponents<engine::Collider2D>().size(), 2u) << run;
        for (engine::Collider2D* collider : tom->GetComponents<engine::Collider2D>()) EXPECT_TRUE(collider->Enabled()) << run;
        // The enemy walks up and strikes; once that hit is over, the operative strikes back.
        Step(0.75f);
        EXPECT_LT(fighter->health, 3) << "no enemy found the operative, run " << run;
        Keys().KeyDown("J");
        Step(0.25f);
        Keys().KeyUp("J");
        EXPECT_LT(enemy->health, 3) << "the operative reached no enemy, run " << run;
        game->ShowMinigameResultAndFinish();
        Step(0.1f);
        ASSERT_TRUE(game->finished);
        EXPECT_EQ(tom->GetComponents<engine::Collider2D>().size(), 2u) << run;
        for (engine::Collider2D* collider : tom->GetComponents<engine::Collider2D>()) EXPECT_FALSE(collider->Enabled()) << run;
    }
    // An operative with colliders of its own is lent none.
    Run({"Mia"});
    EXPECT_EQ(hero->GetComponents<engine::Collider2D>().size(), 2u);
}

TEST_F(HackNSlashTest, WithoutAnOperativeTheErrorIsLoggedAndTheRunEndsAtOnceNotWon) {
    Root::Reach<Root::Switches>().DebugMode(true);
    Room("Hall", 0);
    struct Case {
        std::vector<std::string> actors;
        std::string error;
    } cases[] = {{{}, "Minigame Hack N Slash has to have defined operative"},
                 {{"Tom"}, "Minigame Hack N Slash operative has to be spawned"}};
    for (const Case& c : cases) {
        Root::ROOT_DebugManager::timelineErrorLog().clear();
        outcomes.clear();
        told.clear();
        successes = 0;
        Run(c.actors);
        bool logged = false;
        for (const std::string& line : Root::ROOT_DebugManager::timelineErrorLog()) logged |= line.find(c.error) != std::string::npos;
        EXPECT_TRUE(logged) << c.error;
        EXPECT_TRUE(game->finished) << c.error;
        EXPECT_EQ(successes, 0);
        EXPECT_EQ(outcomes, std::vector<std::string>{"fail"}) << c.error;
        EXPECT_EQ(told, (std::vector<std::string>{"started Fight", "finished Fight"})) << c.error;
        Step(1);  // nothing is left reading the missing operative
    }
}

TEST_F(HackNSlashTest, AutoplayEndsTheFightNotInterruptedAndStopsTheOperative) {
    Guard(*Room("Hall", 0));
    Run();
    ASSERT_NE(fighter, nullptr);
    game->ShowMinigameResultAndFinish();
    Step(0.1f);
    EXPECT_TRUE(game->finished);
    EXPECT_FALSE(game->Interrupted());
    EXPECT_FALSE(fighter->active);
    EXPECT_EQ(told, (std::vector<std::string>{"started Fight", "finished Fight"}));
}

TEST_F(HackNSlashTest, InALevelTheWonEndFinishesTheScriptRowAndGivesTheTickBack) {
    StartLevel();
    // The level's launcher is this fixture's, which knows the spawned operative.
    world->Destroy(&launcher->GetGameObject());
    Frames(1);
    launcher = nullptr;
    Room("Hall", 0);
    ScriptRow* row = world->CreateObject("row")->AddComponent<ScriptRow>();
    Run({"Mia"}, row);
    EXPECT_EQ(levelManager->CurrGameplay(), game);
    Frames(3);  // the level ticks the run: the empty hall ends it
    EXPECT_TRUE(game->finished);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
    EXPECT_EQ(told, (std::vector<std::string>{"started Fight", "finished Fight"}));
    EXPECT_EQ(levelManager->CurrGameplay(), core);
    EXPECT_TRUE(row->Finished);
}

// The shipped two rooms of two waves, fought through twice by a sturdy operative that holds
// "Attack" and walks right.
TEST_F(HackNSlashTest, TheShippedRoomsAreFoughtThroughTwice) {
    Root::RegisterCoreComponents();
    engine::SceneFiles::Of(*world).SetTemplateFolder(std::string(GAME_TEST_DATA_DIR) + "/templates");
    engine::LogCapture capture;
    engine::GameObject* object = engine::SceneLoader::InstantiateTemplate(*world, "Minigame_HackNSlash");
    ASSERT_NE(object, nullptr);
    object->SetActive(false);
    game = object->GetComponent<Root::MinigameHackNSlash>();
    game->onSuccess.Add([this] { ++successes; });
    auto* sturdy = hero->AddComponent<Root::HackNSlashOperative>();
    sturdy->health = 100;
    sturdy->damage = 3;
    Frames(1);
    for (int run = 0; run < 2; ++run) {
        outcomes.clear();
        successes = 0;
        hero->GetTransform().SetPosition({-3, 0, 0});
        camera->GetTransform().SetPosition({0, 0, -10});
        Run();
        ASSERT_EQ(game->rooms.size(), 2u);
        Keys().KeyDown("J").KeyDown("Right");
        for (int second = 0; second < 90 && !game->finished; ++second) Step(1);
        Keys().KeyUp("J").KeyUp("Right");
        Step(kFrame * 2);
        EXPECT_TRUE(game->finished) << run;
        EXPECT_EQ(successes, 1) << run;
        EXPECT_EQ(outcomes, std::vector<std::string>{"success"}) << run;
        EXPECT_GT(camera->GetTransform().Position().x, 9.0f) << run;
    }
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace minigame_test
