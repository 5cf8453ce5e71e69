// The aim: items shot from the gun through the real pointer land in the holders on the
// turning circle; three matching a goal's recipe count for it, all goals made wins; limited
// shots running out offer a new start. Played on the shipped template.
#include <memory>

#include "boot/CoreComponents.h"
#include "core/ROOT_CameraManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"
#include "minigames/GunScript.h"
#include "minigames/ItemInput.h"
#include "minigames/MinigameAim.h"
#include "minigames/MinigameWorld.h"
#include "minigames/ObjectClockWiseRotator.h"
#include "minigames/ObjectHolder.h"
#include "minigames/ObjectToCreate.h"
#include "minigames/WastedObjectCollector.h"
#include "ui/ConfirmationPopup.h"
#include "ui/InputManager.h"
#include "ui/InputPlayer.h"
#include "ui/ROOT_PlayerUIController.h"

namespace minigame_test {
namespace {

// A 64th of a second is exact in binary floating point, so 64 steps add up to one second without
// drift. Frame counts convert directly: 70 frames are 1.09 s and 80 frames are 1.25 s.
constexpr float kFrame = 1.0f / 64;
// The values are used as indices into the gun's templates and Pools, so their order has to follow
// the order of the gun's template list. Lemon comes last because only the first three kinds are
// ever drawn into the bullet queue.
enum Kind { Bean, Milk, Sugar, Lemon };

// Drives the minigame along the same route as a player: scripted pointer input reaches the player
// controller, and the minigame's tick then reads the result. Tests change the minigame's settings
// first, call Run, then usually Settle, and only then shoot. Tests that need no aiming call
// ShootGun or the holder's trigger directly.
class AimTest : public MinigameWorld {
protected:
    void SetUp() override {
        MinigameWorld::SetUp();
        Root::RegisterCoreComponents();
        // The folder has to be set before InstantiateTemplate further down, which finds
        // Minigame_Aim by name alone.
        engine::SceneFiles::Of(*world).SetTemplateFolder(std::string(GAME_TEST_DATA_DIR) + "/templates");
        engine::RenderSystem::Of(*world).SetScreenSize({1024, 768});
        // The popup's picture covers the screen; its camera sees 100 pixels a unit.
        engine::GameObject* picture = world->CreateObject("Picture", &popup->GetGameObject(), true);
        picture->SetSiblingIndex(0);
        picture->GetRectTransform()->SetSizeDelta({1024, 768});
        engine::GameObject* cam = world->CreateObject("Popup Camera");
        cam->GetTransform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        // Half the view's height in units: 768 pixels / 2 / 3.84 gives the 100 pixels a unit that
        // Pixel() relies on. A change here or to the screen size needs the same change there, or
        // shots go astray.
        camera->orthographicSize = 3.84f;
        world->CreateObject("Cameras")->AddComponent<Root::ROOT_CameraManager>()->minigamePopupCamera1024x768.Reset(camera);
        auto* input = world->CreateObject("InputManager")->AddComponent<Root::InputManager>();
        player = std::make_unique<Root::InputPlayer>(*engine::InputMap::Of(*world).GetPlayer(0));
        controller = std::make_shared<Root::ROOT_PlayerUIController>();
        controller->Init(player.get());
        controller->Activate();
        // The controller is shared with the input manager, while the fixture keeps its own pointer
        // so that Step can call HandleInput on it.
        input->currentPlayerControllers.push_back(controller);

        engine::LogCapture capture;
        engine::GameObject* object = engine::SceneLoader::InstantiateTemplate(*world, "Minigame_Aim");
        // Checked right after loading, so that a template with a broken reference or unknown
        // component is reported here and not as a puzzling failure in some test.
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
        ASSERT_NE(object, nullptr);
        object->SetActive(false);  // as the registry leaves it
        aim = object->GetComponent<Root::MinigameAim>();
        ASSERT_NE(aim, nullptr);
        circle = aim->baseCircle->GetComponent<Root::ObjectClockWiseRotator>();
        circle->ToRotate = 0;  // still holders, so a test aims where they stand
        // A wrongly filled holder adds this amount to the circle's speed. Left at the template's
        // value, one mismatch could set the holders moving and later shots would miss; the test
        // about speeding up sets it to 5 itself.
        aim->angleToIncreas = 0;
        // The bullet queue is filled at random, so a fixed seed keeps the draws the same from one
        // execution to the next.
        engine::Random::Of(engine::World::Current()).Seed(7);
        // Star times long enough that no test runs out of them.
        reward->minigameStar1Threshold = 600;
        reward->minigameStar2Threshold = 400;
        reward->minigameStar3Threshold = 200;
        reward->scorePerStar = 10;
        reward->ConnectMinigame(*aim);
        Frames(1);
    }

    // Can be called again on the same minigame, which is how the tests check a second launch. Init
    // and OnStart work from the fields as they stand, so shot limits, recipes and goal counts are
    // changed before this call. The callbacks append to outcomes, so a run that reported its end
    // twice would show as an extra entry.
    void Run() {
        Root::MinigameParameters parameters;
        parameters.minigameReward = reward;
        parameters.OnMinigameFinishSuccess = [this] { outcomes.push_back("success"); };
        parameters.OnMinigameFinishFail = [this] { outcomes.push_back("fail"); };
        aim->Init(parameters);
        aim->OnStart();
    }

    // Frames as a level runs them: the world, the player's input, then the minigame's tick.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world->Step(kFrame);
            controller->HandleInput(kFrame);
            // The check is made every frame because the minigame may finish in the middle of a
            // longer Step, after which it gets no more ticks.
            if (aim->IsActive) aim->OnUpdate(kFrame);
        }
    }
    // Past the second after a start in which releases fire nothing.
    void Settle() { Step(70); }

    // World origin is the centre of the 1024x768 screen, and y grows upward in both spaces. For
    // example (-2, -3) becomes pixel (312, 84). The parameter hides the fixture's world member.
    static engine::Vec2 Pixel(engine::Vec2 world) { return {512 + world.x * 100, 384 + world.y * 100}; }
    // Press at a world point, hold a few frames, release, and let the bullet fly.
    void ShootAt(engine::Vec2 at, int flightFrames = 40) {
        engine::Input::Of(*world).Script().Press(Pixel(at)).Wait(3).Release();
        // The five frames cover the press, the three waiting frames and the release; the rest is
        // flight time. The default makes 45 frames, about 0.7 s, which is enough to reach a
        // holder.
        Step(5 + flightFrames);
    }
    // Reads the position at the moment of the call. It stays a valid target during the flight only
    // because the fixture keeps the circle still.
    engine::Vec2 HolderAt(int index) const {
        return aim->slotsHolders[static_cast<size_t>(index)]->GetTransform().Position().xy();
    }
    Root::GunScript& Gun() const { return *aim->gunScript.Get(); }
    engine::GameObject* Template(Kind kind) const { return Gun().templates[kind].Get(); }
    // Replaces whatever the random queue had loaded, so a test decides which item the next shot
    // carries.
    void Load(Kind kind) { Gun().SetBullet(Template(kind)); }
    void ShootInto(int holder, Kind kind) {
        Load(kind);
        ShootAt(HolderAt(holder));
    }
    Root::ObjectToCreate& Goal(int index) const { return *aim->whatToCreateObjects[static_cast<size_t>(index)].Get(); }
    Root::ObjectHolder& Holder(int index) const { return *aim->slotsHolders[static_cast<size_t>(index)].Get(); }
    // The pictures a holder's cells show, "-" for a hidden cell.
    std::vector<std::string> Shown(int holder) const {
        std::vector<std::string> out;
        for (const auto& cell : Holder(holder).holdersChildren) {
            // The item's picture is the cell's first child, and an inactive child means an empty
            // cell. Putting another child in front of it in the template would make this read the
            // wrong object.
            engine::GameObject* item = cell->Children().front().get();
            out.push_back(item->ActiveSelf() ? item->GetComponent<engine::SpriteRenderer>()->sprite.texture.str() : "-");
        }
        return out;
    }
    // Bullets fired and not back in a pool.
    int InFlight() const {
        int n = 0;
        // A bullet that has gone back to its pool is inactive but can still be listed in
        // _bulletShots, so the size of that list would count too many. Entries are weak and may be
        // empty, hence the test of b first.
        for (const auto& b : Gun()._bulletShots) n += b && b->GetGameObject().ActiveSelf();
        return n;
    }
    // Sums over all pools, so a restart that made new bullets instead of reusing the old ones
    // would raise the number.
    size_t Copies() const {
        size_t n = 0;
        for (const auto& pool : Gun().Pools) n += pool->totalObjectsInPool.size();
        return n;
    }

    engine::Camera* camera = nullptr;
    std::unique_ptr<Root::InputPlayer> player;
    std::shared_ptr<Root::ROOT_PlayerUIController> controller;
    Root::MinigameAim* aim = nullptr;
    Root::ObjectClockWiseRotator* circle = nullptr;
};

const std::string kArt = "art/minigames/aim/";

TEST_F(AimTest, ShotsAimedByThePointerFillTheHoldersAndEveryGoalMadeWinsTwiceAlike) {
    engine::LogCapture capture;
    // The second pass uses the same minigame object, so anything left over from the first, such as
    // goal counts, shots or filled cells, would fail the same expectations.
    for (int run = 0; run < 2; ++run) {
        Run();
        Settle();
        ShootInto(0, Bean);
        EXPECT_EQ(Shown(0), (std::vector<std::string>{kArt + "bean.png", "-", "-"})) << run;
        // Bean, milk, milk is the first goal's recipe. The third item triggers the comparison,
        // which lowers that goal from 1 to 0 and objsToMakeCounter from 2 to 1.
        ShootInto(0, Milk);
        ShootInto(0, Milk);
        // The latte made: the holder is empty again, its goal done, the other left.
        EXPECT_EQ(Shown(0), (std::vector<std::string>{"-", "-", "-"})) << run;
        EXPECT_EQ(Goal(0)._currentIngredientsCount, 0) << run;
        EXPECT_EQ(Goal(1)._currentIngredientsCount, 1) << run;
        EXPECT_EQ(aim->objsToMakeCounter, 1) << run;
        ShootInto(1, Milk);
        ShootInto(1, Sugar);
        EXPECT_FALSE(aim->completed) << run;
        ShootInto(1, Bean);
        EXPECT_TRUE(aim->completed) << run;
        // Three items for each of two goals make six shots, each costing exactly one.
        EXPECT_EQ(aim->currentShotCount, aim->availableShotsCount - 6) << run;
        // Completion is noted as soon as the last item lands, but the finish follows later; 80
        // frames leave 1.25 s for it.
        Step(80);
        EXPECT_TRUE(aim->finished) << run;
        EXPECT_FALSE(aim->Interrupted()) << run;
    }
    EXPECT_EQ(outcomes, (std::vector<std::string>{"success", "success"}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
}

TEST_F(AimTest, TheGunTurnsToThePointerAndTheBulletFliesThatWay) {
    Run();
    Settle();
    Load(Bean);
    // There is no release yet, so the gun only aims. This lets the angle be checked before the
    // shot is fired.
    engine::Input::Of(*world).Script().Press(Pixel({-2, -3})).Wait(3);
    Step(3);
    const engine::Vec3 gun = Gun().GetTransform().Position();
    // Turning the up axis by an angle a gives (-sin a, cos a), so the angle towards an offset (dx,
    // dy) is atan2(-dx, dy). With the target at (-2, -3), -dx is 2 + gun.x and dy is -3 - gun.y. A
    // gun at the origin would turn to about 146.3 degrees.
    const float expected = std::atan2(2 + gun.x, -3 - gun.y) * 180 / engine::kPi;  // up axis towards (-2, -3)
    EXPECT_NEAR(Gun().GetTransform().Rotation(), expected, 0.01f);
    engine::Input::Of(*world).Script().Release();
    Step(3);
    ASSERT_EQ(InFlight(), 1);
    const engine::Vec3 bullet = Gun()._bulletShots.front()->GetTransform().Position();
    EXPECT_LT(bullet.x, gun.x);
    EXPECT_LT(bullet.y, gun.y);
}

TEST_F(AimTest, AReleaseInTheFirstSecondFiresNothingAndAPressOnAHolderOnlyFiresAtItsRelease) {
    Run();
    // The release comes about five frames after the start, and the whole call lasts 45 frames, or
    // 0.7 s. The shot count must stay untouched as well, since an ignored release costs nothing.
    ShootAt({0, -3.5f});  // within the first second after the start
    EXPECT_EQ(aim->currentShotCount, aim->availableShotsCount);
    EXPECT_EQ(InFlight(), 0);
    Settle();
    // The holder's own press collider takes the press; the hold then aims through it.
    engine::Input::Of(*world).Script().Press(Pixel(HolderAt(2))).Wait(3);
    Step(3);
    EXPECT_EQ(InFlight(), 0);
    // Holding makes the gun ready, and the release is what spends a shot. Both are checked apart,
    // so firing at the press would be caught by the zero in flight above.
    EXPECT_TRUE(aim->readyToShoot);
    engine::Input::Of(*world).Script().Release();
    Step(3);
    EXPECT_EQ(InFlight(), 1);
    EXPECT_EQ(aim->currentShotCount, aim->availableShotsCount - 1);
}

TEST_F(AimTest, ThreeItemsMatchingNoGoalAreThrownAwayAndTheCircleSpeedsUp) {
    // Overrides the fixture's zero, so that the one mismatch below is visible as a speed of 0 + 5
    // = 5.
    aim->angleToIncreas = 5;
    Run();
    Settle();
    ShootInto(2, Lemon);
    ShootInto(2, Lemon);
    EXPECT_EQ(Shown(2), (std::vector<std::string>{kArt + "lemon.png", kArt + "lemon.png", "-"}));
    // Two items are not judged yet: the speed stays at 0 until the third one fills the holder.
    EXPECT_EQ(circle->ToRotate, 0);
    ShootInto(2, Bean);
    EXPECT_EQ(Shown(2), (std::vector<std::string>{"-", "-", "-"}));
    // Neither goal may lose a count to a mismatch, although the bean on its own belongs to both
    // recipes.
    EXPECT_EQ(Goal(0)._currentIngredientsCount, 1);
    EXPECT_EQ(Goal(1)._currentIngredientsCount, 1);
    EXPECT_EQ(circle->ToRotate, 5);
    EXPECT_FALSE(aim->completed);
}

TEST_F(AimTest, TwoGoalsOfOneRecipeAreMadeInListOrder) {
    // Done before Run, so both goals start with the same recipe. The first match goes to goal 0;
    // the second finds that goal already at zero and passes on to goal 1.
    Goal(1).itemToCreate = Goal(0).itemToCreate;
    Run();
    Settle();
    for (Kind k : {Milk, Bean, Milk}) ShootInto(0, k);
    EXPECT_EQ(Goal(0)._currentIngredientsCount, 0);
    EXPECT_EQ(Goal(1)._currentIngredientsCount, 1);
    for (Kind k : {Milk, Milk, Bean}) ShootInto(1, k);
    EXPECT_EQ(Goal(1)._currentIngredientsCount, 0);
    EXPECT_TRUE(aim->completed);
}

TEST_F(AimTest, AShotWhileEveryBulletOfTheKindFliesDoesNothingAndKeepsTheBulletLoaded) {
    int shots = 0;
    aim->gunShotEvent.Add([&shots] { ++shots; });
    Run();
    Settle();
    // No frames run inside this loop, so no bullet can land or return to its pool between shots.
    // readyToShoot is set by hand in place of a held press.
    for (int i = 0; i < Root::GunScript::kPoolLimit; ++i) {
        Load(Sugar);
        aim->readyToShoot = true;
        aim->ShootGun();
    }
    EXPECT_EQ(InFlight(), Root::GunScript::kPoolLimit);
    EXPECT_EQ(shots, Root::GunScript::kPoolLimit);
    Load(Sugar);
    aim->readyToShoot = true;
    aim->ShootGun();
    // The refused shot must leave everything as it was: the sugar is still loaded, the event is
    // not raised and no shot is deducted. Otherwise a player would lose an item to an empty pool.
    EXPECT_EQ(Gun().loadedBullet.Get(), Template(Sugar));
    EXPECT_EQ(shots, Root::GunScript::kPoolLimit);
    EXPECT_EQ(aim->currentShotCount, aim->availableShotsCount - Root::GunScript::kPoolLimit);
    EXPECT_EQ(InFlight(), Root::GunScript::kPoolLimit);
}

TEST_F(AimTest, PoolsAreMadeOnceAndEveryRestartTakesTheBulletsBack) {
    Run();
    Settle();
    const size_t copies = Copies();
    const size_t children = aim->GetGameObject().ChildCount();
    // Four kinds, each with kPoolMadeInAdvance bullets made up front. The count is taken before
    // any shot, as the baseline for the restarts below.
    EXPECT_EQ(copies, 4u * Root::GunScript::kPoolMadeInAdvance);
    for (int restart = 0; restart < 3; ++restart) {
        Load(Bean);
        aim->readyToShoot = true;
        aim->ShootGun();
        EXPECT_EQ(InFlight(), 1);
        aim->OnMinigameRestart();
        EXPECT_EQ(InFlight(), 0) << restart;
        EXPECT_EQ(Copies(), copies) << restart;
        // The child count catches objects left under the minigame by a restart, which the pool
        // totals alone would not show.
        EXPECT_EQ(aim->GetGameObject().ChildCount(), children) << restart;
        EXPECT_EQ(aim->currentShotCount, aim->availableShotsCount) << restart;
        EXPECT_EQ(aim->bulletsQueue.size(), 3u);
    }
    // A run ending with a bullet out: the next start has none in flight.
    Load(Milk);
    aim->readyToShoot = true;
    aim->ShootGun();
    // Ends the run without waiting for the bullet to land, so the next start is what has to
    // collect it.
    aim->OnMinigameFinish(false);
    Run();
    EXPECT_EQ(InFlight(), 0);
    EXPECT_EQ(Copies(), copies);
    EXPECT_EQ(aim->GetGameObject().ChildCount(), children);
}

// The base SetUp runs first because it creates the minigame changed here. The limit of one shot is
// set before Run, so the first shot fired is also the last.
class AimOutOfShotsTest : public AimTest {
protected:
    void SetUp() override {
        AimTest::SetUp();
        confirmation = Root::ConfirmationPopup::Create();
        ui->confirmationPopup.Reset(confirmation);
        aim->availableShotsCount = 1;
    }
    Root::ConfirmationPopup* confirmation = nullptr;
};

TEST_F(AimOutOfShotsTest, TheLastShotMissingOffersANewStartThatRestoresTheShot) {
    Run();
    Settle();
    // The call runs 65 frames, long enough for the bullet to leave the view. The question is asked
    // once the bullet is gone, which is why none is in flight while the popup is open.
    ShootAt({-4.5f, -3.5f}, 60);  // towards the corner, past every holder and off the view
    EXPECT_TRUE(confirmation->IsOpen());
    EXPECT_TRUE(aim->completed);
    EXPECT_EQ(InFlight(), 0);
    // The button's event is raised directly, without the pointer. Confirming takes back completed,
    // restores the single shot and loads a bullet, so play can go on at once.
    confirmation->confirmButton->onClick.Raise();
    EXPECT_FALSE(aim->completed);
    EXPECT_EQ(aim->currentShotCount, 1);
    EXPECT_FALSE(Gun().currentBulletIsEmpty());
    EXPECT_FALSE(aim->finished);
}

TEST_F(AimOutOfShotsTest, TheLastShotLandingWithoutFillingAsksAndNoEndsTheRunInterrupted) {
    Run();
    Settle();
    ShootInto(0, Bean);
    EXPECT_TRUE(confirmation->IsOpen());
    // The lone bean has been cleared by the time the question is open, before any answer is given.
    EXPECT_EQ(Shown(0), (std::vector<std::string>{"-", "-", "-"}));
    confirmation->declineButton->onClick.Raise();
    EXPECT_TRUE(aim->finished);
    // This tells giving up apart from a win, where Interrupted() is false. The failure must be
    // reported exactly once.
    EXPECT_TRUE(aim->Interrupted());
    EXPECT_EQ(outcomes, (std::vector<std::string>{"fail"}));
}

TEST_F(AimTest, UnlimitedShotsNeverRunOut) {
    aim->limitedShots = false;
    // Zero shots would leave nothing to fire in a limited game, so this shows that the number is
    // ignored when limitedShots is off. Four misses in a row must not bring the end, and a later
    // bean still lands.
    aim->availableShotsCount = 0;
    Run();
    Settle();
    for (int shot = 0; shot < 4; ++shot) ShootAt({-4.5f, -3.5f}, 60);
    EXPECT_FALSE(aim->completed);
    EXPECT_FALSE(aim->shotsLeftObject->ActiveSelf());
    ShootInto(0, Bean);
    EXPECT_EQ(Shown(0)[0], kArt + "bean.png");
}

TEST_F(AimTest, OnlyTheFirstThreeKindsAreEverLoadedAndAllThreeCome) {
    Run();
    std::set<engine::GameObject*> seen;
    // Each fill adds the loaded bullet and the whole queue to the set. Comparing the set for
    // equality checks both directions: a lemon would be one too many, and a kind that never came
    // would be missing.
    for (int fill = 0; fill < 60; ++fill) {
        aim->FillBulletsQueue();
        seen.insert(Gun().loadedBullet.Get());
        for (const auto& queued : aim->bulletsQueue) seen.insert(queued.Get());
    }
    EXPECT_EQ(seen, (std::set<engine::GameObject*>{Template(Bean), Template(Milk), Template(Sugar)}));
}

// --- The pieces on their own ---------------------------------------------------------------

TEST_F(AimTest, AGoalMatchesItsRecipeAsAMultisetOfPictures) {
    Run();
    // Makes a cell that belongs to no holder, so IsCorrect is tested without shots. The world owns
    // the object and the returned pointer is weak.
    auto cell = [this](Kind kind) {
        auto* c = world->CreateObject("Item", &aim->GetGameObject())->AddComponent<Root::ObjCell>();
        c->SetCell(*Template(kind));
        return engine::Weak<Root::ObjCell>(c);
    };
    // Counts matter as well as kinds: bean, bean, milk has both pictures of the recipe but in the
    // wrong numbers. Two items or none never match, even if all of them belong to the recipe.
    struct Case {
        std::vector<Kind> held;
        bool latte;  // bean, milk, milk
    } cases[] = {
        {{Bean, Milk, Milk}, true}, {{Milk, Bean, Milk}, true}, {{Milk, Milk, Bean}, true},
        {{Bean, Bean, Milk}, false}, {{Bean, Milk, Sugar}, false}, {{Bean, Milk}, false},
        {{Milk, Milk, Milk}, false}, {{}, false},
    };
    for (const Case& c : cases) {
        std::vector<engine::Weak<Root::ObjCell>> held;
        for (Kind k : c.held) held.push_back(cell(k));
        EXPECT_EQ(Goal(0).IsCorrect(held), c.latte) << c.held.size() << " items, first " << (c.held.empty() ? -1 : c.held[0]);
    }
}

TEST_F(AimTest, AGoalCountsDownToZeroOnceAndThenOnlyRefreshesItsText) {
    Goal(0).IngredientsCount = 2;
    Run();
    int completions = 0;
    // Assigned after Run, replacing whatever action the goal held, so that only the counter is
    // observed here.
    Goal(0).onGoalCompleteAction = [&completions] { ++completions; };
    auto* text = Goal(0).IngredientsCountText.Get();
    EXPECT_EQ(text->text.str(), "2");
    Goal(0).DeacreaseCounter();
    EXPECT_EQ(text->text.str(), "1");
    EXPECT_EQ(completions, 0);
    Goal(0).DeacreaseCounter();
    // The count goes 2, 1, 0 and then stays at 0. The third call must neither go negative nor
    // report completion again.
    Goal(0).DeacreaseCounter();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Goal(0)._currentIngredientsCount, 0);
    EXPECT_EQ(text->text.str(), "0");
    // It fades out over a second of real time; a new start shows it again.
    Step(80);
    EXPECT_EQ(Goal(0).GetComponent<engine::SpriteRenderer>()->color.a, 0);
    aim->OnMinigameRestart();
    EXPECT_EQ(Goal(0).GetComponent<engine::SpriteRenderer>()->color.a, 1);
    EXPECT_EQ(text->text.str(), "2");
}

TEST_F(AimTest, AFullHolderTakesNoFourthItemYetStillReturnsTheBullet) {
    Run();
    Root::ObjectHolder& holder = Holder(1);
    // Without the delegate nothing compares or clears the three items, so the holder stays full
    // for the fourth bullet.
    holder.delegateResult = nullptr;  // nobody empties it
    for (int i = 0; i < 4; ++i) {
        Load(Sugar);
        ASSERT_TRUE(Gun().Shoot());
        Root::BulletShot* bullet = Gun()._bulletShots.back().Get();
        // The trigger is called by hand, so the result does not depend on flight or physics. On
        // the fourth pass the item is refused, but the bullet still has to go inactive and return
        // to its pool, or each such hit would use one up.
        holder.OnTriggerEnter2D(*bullet->GetComponent<engine::Collider2D>());
        EXPECT_FALSE(bullet->GetGameObject().ActiveSelf()) << i;
        EXPECT_TRUE(Gun().Pools[Sugar]->Holds(bullet)) << i;
    }
    EXPECT_EQ(holder.objCells.size(), 3u);
    EXPECT_EQ(holder.filledCellsCounter, 3);
}

TEST_F(AimTest, AHolderWithStartingItemsShowsThemAndARestartRestoresExactlyThose) {
    Root::ObjectHolder& holder = Holder(0);
    auto* start = world->CreateObject("Start", &holder.GetGameObject())->AddComponent<Root::ObjCell>();
    engine::Sprite milk;
    milk.texture = kArt + "milk.png";
    start->SetCell(milk);
    // Set before Run, because the items present at the start are the ones a restart goes back to.
    // The sugar shot later must therefore vanish while this milk stays.
    holder.objCells = {engine::Weak<Root::ObjCell>(start)};
    Run();
    Settle();
    EXPECT_EQ(Shown(0), (std::vector<std::string>{kArt + "milk.png", "-", "-"}));
    EXPECT_EQ(holder.filledCellsCounter, 1);
    ShootInto(0, Sugar);
    EXPECT_EQ(Shown(0), (std::vector<std::string>{kArt + "milk.png", kArt + "sugar.png", "-"}));
    aim->OnMinigameRestart();
    EXPECT_EQ(holder.objCells.size(), 1u);
    EXPECT_EQ(holder.filledCellsCounter, 1);
    EXPECT_EQ(Shown(0)[0], kArt + "milk.png");
}

TEST_F(AimTest, ClearingFadesOnlyPicturesThatAreFullyShown) {
    Run();
    Root::ObjectHolder& holder = Holder(0);
    holder.delegateResult = nullptr;
    for (Kind k : {Bean, Milk}) {
        Load(k);
        ASSERT_TRUE(Gun().Shoot());
        holder.OnTriggerEnter2D(*Gun()._bulletShots.back()->GetComponent<engine::Collider2D>());
    }
    // The half-transparent picture must keep exactly 0.5: clearing starts no second fade on it.
    // Both items still leave objCells and the counter, whatever their pictures show.
    holder.rezultCells[1]->color.a = 0.5f;  // as if half way out already
    holder.ClearCells();
    Step(80);
    EXPECT_EQ(holder.rezultCells[0]->color.a, 0);
    EXPECT_EQ(holder.rezultCells[1]->color.a, 0.5f);
    EXPECT_TRUE(holder.objCells.empty());
    EXPECT_EQ(holder.filledCellsCounter, 0);
}

TEST_F(AimTest, TheCircleTurnsItsHoldersUprightOrAgainstItself) {
    Run();
    circle->ToRotate = 30;
    engine::Transform& h = Holder(0).GetTransform();
    engine::Transform& c0 = Holder(0).holdersChildren[0]->GetTransform();
    // 30 degrees a second for half a second turns the circle by 15. With false the holder turns
    // back by the same 15 and stays upright.
    circle->OnUpdate(false, 0.5f);
    EXPECT_NEAR(circle->GetTransform().LocalRotation(), 15, 1e-4f);
    EXPECT_NEAR(h.Rotation(), 0, 1e-4f);
    circle->OnUpdate(true, 0.5f);
    EXPECT_NEAR(circle->GetTransform().LocalRotation(), 30, 1e-4f);
    // With true the holder turns back twice the step, from -15 to -45, and its cell turns forward
    // by 15. The cell's angle is then 30 - 45 + 15 = 0, so the items stay upright while the holder
    // leans against the circle.
    EXPECT_NEAR(h.LocalRotation(), -15 - 30, 1e-4f);
    EXPECT_NEAR(c0.LocalRotation(), 15, 1e-4f);
    circle->IncreaseAngle(10);
    EXPECT_EQ(circle->ToRotate, 40);
}

// --- Recipe data and the waste row ----------------------------------------------------------

engine::Sprite Picture(const std::string& name) {
    engine::Sprite sprite;
    sprite.texture = kArt + name + ".png";
    return sprite;
}

TEST_F(AimTest, AnItemTurnsAnInputOfTheSamePictureIntoItsFirstRecipesOutput) {
    // An item's picture can come from its inventorySprite or from its renderer. The tests mix
    // both, so matching has to go through GetItemSprite.
    auto item = [this](const std::string& name, bool asInventorySprite) {
        engine::GameObject* o = world->CreateObject(name);
        auto* input = o->AddComponent<Root::ItemInput>();
        if (asInventorySprite) input->inventorySprite = Picture(name);
        else o->AddComponent<engine::SpriteRenderer>()->sprite = Picture(name);
        return input;
    };
    Root::ItemInput* bean = item("bean", false);
    Root::ItemInput* milk = item("milk", true);
    Root::ItemInput* beanAgain = item("bean", true);
    Root::ItemInput* sugar = item("sugar", false);
    Root::ItemInput* latte = item("lemon", false);
    Root::ItemInput* grinder = item("gun", false);
    // Each pair is an input and its output. The two beans are different objects with the same
    // picture, so the second recipe answers for both and the third is never reached: beanAgain
    // gives sugar, not milk.
    grinder->recipes = {{engine::Weak<Root::ItemInput>(milk), engine::Weak<Root::ItemInput>(latte)},
                        {engine::Weak<Root::ItemInput>(bean), engine::Weak<Root::ItemInput>(sugar)},
                        {engine::Weak<Root::ItemInput>(beanAgain), engine::Weak<Root::ItemInput>(milk)}};
    struct Case {
        Root::ItemInput* input;
        Root::ItemInput* output;
    } cases[] = {{milk, latte}, {bean, sugar}, {beanAgain, sugar}, {sugar, nullptr}, {nullptr, nullptr}};
    for (const Case& c : cases)
        EXPECT_EQ(grinder->GetOutputItem(c.input), c.output) << (c.input ? c.input->GetGameObject().Name() : "none");
    EXPECT_EQ(milk->GetItemSprite().texture, kArt + "milk.png");
    EXPECT_EQ(bean->GetItemSprite().texture, kArt + "bean.png");
    EXPECT_TRUE(world->CreateObject("Bare")->AddComponent<Root::ItemInput>()->GetItemSprite().texture.empty());
    EXPECT_TRUE(grinder->HowToMakeIsEmpty());
    grinder->howToMake.secondInput.Reset(bean);
    EXPECT_FALSE(grinder->HowToMakeIsEmpty());
}

TEST_F(AimTest, TheWasteRowShowsTheAllowedMissesThenWarns) {
    auto* collector = world->CreateObject("Waste")->AddComponent<Root::WastedObjectCollector>();
    std::vector<Root::ObjCell*> cells;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* entry = world->CreateObject("Wasted" + std::to_string(i), &collector->GetGameObject());
        world->CreateObject("Item", entry)->AddComponent<engine::SpriteRenderer>();
        cells.push_back(entry->AddComponent<Root::ObjCell>());
        collector->wastedObjects.emplace_back(entry);
    }
    int warnings = 0;
    // A stale value, to show that Init resets the count to zero.
    collector->warningCount = 5;
    collector->Init([&warnings] { ++warnings; }, 2);
    EXPECT_EQ(collector->warningCount, 0);
    engine::GameObject* lemon = world->CreateObject("Lemon");
    lemon->AddComponent<engine::SpriteRenderer>()->sprite = Picture("lemon");
    engine::GameObject* sugar = world->CreateObject("Sugar");
    sugar->AddComponent<engine::SpriteRenderer>()->sprite = Picture("sugar");
    collector->AddWastedObject(*lemon);
    collector->AddWastedObject(*sugar);
    EXPECT_EQ(warnings, 0);
    // Two misses are allowed, so the third warns. It does not raise the count past 2 or overwrite
    // a cell: the row still shows lemon and sugar.
    collector->AddWastedObject(*lemon);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(collector->warningCount, 2);
    EXPECT_EQ(cells[0]->ObjSprite.texture, kArt + "lemon.png");
    EXPECT_EQ(cells[1]->ObjSprite.texture, kArt + "sugar.png");
}

}  // namespace
}  // namespace minigame_test
