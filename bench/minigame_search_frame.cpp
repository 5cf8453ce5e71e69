// One frame of the spot-the-difference minigame waiting for taps, of the choose minigame with
// five objects growing, and of the hack-and-slash fight with a wave of three enemies walking
// up to the operative: the world's step and the run's own. Aim: under 0.1 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "minigames/HackNSlashCharacter.h"
#include "minigames/HackNSlashRoom.h"
#include "minigames/HiddenDifference.h"
#include "minigames/MinigameChoose.h"
#include "minigames/MinigameHackNSlash.h"
#include "minigames/MinigameSearchDifferences.h"
#include "ui/ClickCallback.h"

namespace {

// Each benchmark builds its world by hand, with a minigame component and the pieces it needs, runs
// one step, then calls Init and OnStart before handing over to Frames, which holds the timing
// loop. Pressable makes the tappable pieces for the first two. The same world serves every
// iteration, so progress carries over from frame to frame, and the set-ups pick growing times,
// distances and speeds that keep the scene in its opening phase however long the loop runs.
constexpr float kFrame = 1.0f / 60;

// The piece goes on last, so the collider and the click callback are already on the object when it
// is added.
template <class Piece>
Piece* Pressable(engine::World& world, engine::GameObject& parent, float x) {
    engine::GameObject* o = world.CreateObject("Piece", &parent);
    o->SetLayer(9);
    o->GetTransform().SetPosition({x, 0, 0});
    o->AddComponent<engine::BoxCollider2D>()->size = {0.8f, 0.8f};
    o->AddComponent<Root::ClickCallback>();
    return o->AddComponent<Piece>();
}

template <class Kind>
void Frames(benchmark::State& state, engine::World& world, Kind& game) {
    for (auto _ : state) {
        world.Step(kFrame);
        game.OnUpdate(kFrame);
    }
}

void BM_DifferencesFrame(benchmark::State& state) {
    auto world = std::make_unique<engine::World>();
    auto* game = world->CreateObject("Kitchen")->AddComponent<Root::MinigameSearchDifferences>();
    game->minigameWithoutPopup = true;
    for (int i = 0; i < 3; ++i) {
        // With i from 0 to 2 the differences stand at x = -4, -3, -2 and their counterparts at 1,
        // 2, 3. The boxes are 0.8 wide, which leaves a gap of 0.2 between neighbours.
        auto* difference = Pressable<Root::HiddenDifference>(*world, game->GetGameObject(), -4.0f + i);
        difference->originalEquivalentButton.Reset(Pressable<Root::MinigameElementButton>(*world, game->GetGameObject(), 1.0f + i));
        game->differencesToHide.emplace_back(difference);
    }
    world->Step(kFrame);
    game->Init(Root::MinigameParameters{});
    game->OnStart();
    Frames(state, *world, *game);
}
BENCHMARK(BM_DifferencesFrame)->Unit(benchmark::kMicrosecond);

void BM_ChooseFrameWhileGrowing(benchmark::State& state) {
    auto world = std::make_unique<engine::World>();
    auto* game = world->CreateObject("Garden")->AddComponent<Root::MinigameChoose>();
    game->minigameWithoutPopup = true;
    game->shownDifferencesCount = 5;
    // At 1/60 a frame, it takes 60 million frames to add up to 1e6.
    game->timeToGrow = 1e6f;  // they grow for the whole measurement
    game->ammountOfStatesToGrow = 3;
    for (int i = 0; i < 5; ++i) game->differencesToHide.emplace_back(Pressable<Root::GrowingObject>(*world, game->GetGameObject(), -4.0f + 2 * i));
    world->Step(kFrame);
    game->Init(Root::MinigameParameters{});
    game->OnStart();
    Frames(state, *world, *game);
}
BENCHMARK(BM_ChooseFrameWhileGrowing)->Unit(benchmark::kMicrosecond);

void BM_HackNSlashFrameWithAWaveWalkingUp(benchmark::State& state) {
    auto world = std::make_unique<engine::World>();
    engine::GameObject* object = world->CreateObject("Fight");
    auto* game = object->AddComponent<Root::MinigameHackNSlash>();
    engine::GameObject* roomObject = world->CreateObject("Hall", object);
    auto* room = roomObject->AddComponent<Root::HackNSlashRoom>();
    Root::HackNSlashRoom::EnemyWave wave;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* e = world->CreateObject("Enemy", roomObject);
        e->GetTransform().SetPosition({1e5f, static_cast<float>(i), 0});  // walking all the while
        e->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
        auto* enemy = e->AddComponent<Root::HackNSlashEnemy>();
        enemy->movementSpeed = 0.001f;
        wave.enemies.emplace_back(enemy);
    }
    // push_back stores a copy, so the wave has to be complete here: an enemy added to the local
    // afterwards would not reach the room.
    room->enemyWaves.push_back(wave);
    // The hero is created without a parent, so switching off the fight leaves her object active.
    object->SetActive(false);
    engine::GameObject* hero = world->CreateObject("Mia");
    hero->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
    auto* fighter = hero->AddComponent<Root::HackNSlashOperative>();
    world->Step(kFrame);
    game->Init(Root::MinigameParameters{});
    // Game and operative each hold a reference to the other, and both are set before OnStart.
    game->operative.Reset(fighter);
    fighter->minigame.Reset(game);
    game->OnStart();
    world->Step(kFrame);  // the wave comes out
    Frames(state, *world, *game);
    // Read after the loop, so a list that had shrunk during the run would show as fewer than 3.
    state.counters["enemies"] = static_cast<double>(room->enemyWaves[0].enemies.size());
}
BENCHMARK(BM_HackNSlashFrameWithAWaveWalkingUp)->Unit(benchmark::kMicrosecond);

}  // namespace
