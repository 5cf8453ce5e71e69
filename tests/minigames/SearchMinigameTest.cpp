// Spot the difference, search and choose: taps through the popup's pointer find differences
// on either picture, misses move the marker, the counter runs to its total and the win comes
// after the finish delay; search shows a random selection without overlaps; choose grows.
#include "boot/CoreComponents.h"
#include "core/ROOT_DebugManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"
#include "minigames/HiddenDifference.h"
#include "minigames/HiddenObject.h"
#include "minigames/MinigameChoose.h"
#include "minigames/MinigameSearch.h"
#include "minigames/MinigameSearchDifferences.h"
#include "minigames/MinigamePointerWorld.h"
#include "ui/ClickCallback.h"
#include "ui/InputEnums.h"

namespace minigame_test {
namespace {

// Shared ground for the three games: a popup counter, builders for tappable pieces and pictures,
// and a Run that records how the run ended. The marker and the miss count belong to the game that
// Pictures built last.
class SearchWorld : public MinigamePointerWorld {
protected:
    void SetUp() override {
        MinigamePointerWorld::SetUp();
        engine::GameObject* counter = world->CreateObject("Counter", &popup->GetGameObject(), true);
        counterText = world->CreateObject("Text", counter, true)->AddComponent<engine::Text>();
        popup->counter.Reset(counter);
        popup->counterText.Reset(counterText);
        counter->SetActive(false);
        // A fixed seed repeats the random sequence from test to test, so a draw that fails a test
        // can be met again.
        engine::Random::Of(engine::World::Current()).Seed(7);
    }

    template <class T>
    T* Piece(engine::GameObject& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size = {0.8f, 0.8f}) {
        // The piece becomes a child of the game's object, so it is switched on and off with the
        // game. The default collider reaches 0.4 units from the centre, which decides how close
        // two pieces may stand before they overlap.
        engine::GameObject* o = world->CreateObject(name, &parent);
        o->SetLayer(kMinigameLayer);
        o->GetTransform().SetPosition({at.x, at.y, 0});
        o->AddComponent<engine::BoxCollider2D>()->size = size;
        o->AddComponent<Root::ClickCallback>();
        return o->AddComponent<T>();
    }

    // Two pictures side by side over a background that takes every other tap.
    template <class Kind>
    Kind* Pictures(const std::string& name) {
        engine::GameObject* object = world->CreateObject(name);
        Kind* game = object->AddComponent<Kind>();
        // The background spans x from -5 to 5 and y from -3.5 to 3.5, so a tap in that area which
        // no other collider takes becomes a miss.
        Piece<Root::MinigameElementButton>(*object, "background", {0, 0}, {10, 7});
        marker = world->CreateObject("Miss", object);
        // The marker's depth differs from that of the pieces, which lets a test see that a miss
        // moves it in x and y and leaves z alone.
        marker->GetTransform().SetPosition({0, 0, -3});
        game->missMarker.Reset(marker);
        // Nothing resets this count between runs, so a test with several runs has to expect a
        // growing total.
        game->onMiss.Add([this] { ++misses; });
        object->SetActive(false);
        return game;
    }

    // A difference on the left picture with its twin on the right, and a check mark.
    Root::HiddenDifference* Difference(Root::MinigameSearchDifferences& game, engine::Vec2 left) {
        const std::string n = std::to_string(game.differencesToHide.size());
        auto* difference = Piece<Root::HiddenDifference>(game.GetGameObject(), "Difference" + n, left);
        // The right picture is the left one shifted by 5 units: a difference at (-4, 2) has its
        // twin at (1, 2).
        auto* twin = Piece<Root::MinigameElementButton>(game.GetGameObject(), "Twin" + n, {left.x + 5, left.y});
        difference->originalEquivalentButton.Reset(twin);
        engine::GameObject* check = world->CreateObject("Check", &difference->GetGameObject());
        difference->checkImages.emplace_back(check);
        // Registration comes last because the list's size, read at the top, numbers both the
        // difference and its twin.
        game.differencesToHide.emplace_back(difference);
        return difference;
    }

    void Run(Root::ROOT_Minigame& game) {
        Root::MinigameParameters parameters;
        parameters.minigameReward = reward;
        parameters.OnMinigameFinishSuccess = [this] { outcomes.push_back("success"); };
        parameters.OnMinigameFinishFail = [this] { outcomes.push_back("fail"); };
        game.Init(parameters);
        // In a level the launch nests the run, which starts it.
        if (!levelManager) game.OnStart();
    }

    // Needs a component whose object carries a BoxCollider2D, as those made by Piece do; the
    // result of the lookup is used unchecked.
    static bool ColliderOn(const engine::Component* c) { return c->GetComponent<engine::BoxCollider2D>()->Enabled(); }
    // Gives "hidden" for a counter that is switched off, so a stale text left in it can't pass for
    // a shown one.
    std::string Counter() const { return popup->counter->ActiveSelf() ? std::string(counterText->text) : "hidden"; }

    engine::Text* counterText = nullptr;
    engine::GameObject* marker = nullptr;
    int misses = 0;
};

// --- Spot the difference ---------------------------------------------------------------------

class DifferencesTest : public SearchWorld {
protected:
    void SetUp() override {
        SearchWorld::SetUp();
        game = Pictures<Root::MinigameSearchDifferences>("Kitchen");
        game->useCounter = true;
        // One second, or 64 frames: the four frames of the last tap fall short of it, and the 70
        // stepped later go past it.
        game->finishDelay = 1;
        for (engine::Vec2 at : {engine::Vec2{-4, 2}, engine::Vec2{-2, 0}, engine::Vec2{-3, -2}}) Difference(*game, at);
        Times(60, 40, 20, 10);
        reward->ConnectMinigame(*game);
    }
    Root::HiddenDifference* At(size_t i) const { return game->differencesToHide[i].Get(); }
    Root::MinigameSearchDifferences* game = nullptr;
};

TEST_F(DifferencesTest, EitherTwinFindsItOnceAndTheCounterRunsToTheTotalTwiceAlike) {
    for (int run = 0; run < 2; ++run) {
        outcomes.clear();
        Run(*game);
        EXPECT_EQ(Counter(), "0/3") << run;
        Root::HiddenDifference* first = At(0);
        Root::MinigameElementButton* twin = first->originalEquivalentButton.Get();
        EXPECT_FALSE(first->checkImages[0]->ActiveSelf());

        TapAt({1, 2});  // the first one's twin, on the right picture
        // A find through the twin has to change both sides: the difference is out of play with its
        // check mark on, and the twin's collider is off.
        EXPECT_FALSE(first->isActive) << run;
        EXPECT_TRUE(first->checkImages[0]->ActiveSelf());
        EXPECT_FALSE(ColliderOn(twin));
        EXPECT_EQ(game->activeDifference.Get(), first);
        EXPECT_EQ(Counter(), "1/3") << run;

        // Found already: the twin takes no tap and the difference itself is a miss.
        TapAt({1, 2});
        TapAt({-4, 2});
        // Two misses a run: 2 after the first and 4 after the second, since the count carries
        // over.
        EXPECT_EQ(misses, 2 * run + 2);
        EXPECT_EQ(Counter(), "1/3");

        TapAt({-2, 0});
        EXPECT_EQ(Counter(), "2/3");
        // The last difference is found through its twin as well, at -3 + 5 = 2.
        TapAt({2, -2});
        EXPECT_EQ(Counter(), "3/3") << run;
        EXPECT_FALSE(game->finished);
        Step(70);  // the finish delay
        EXPECT_TRUE(game->finished) << run;
        // Cleared at the start of the run, the list must hold exactly one entry, so a second
        // report of the same win would fail here.
        EXPECT_EQ(outcomes, std::vector<std::string>{"success"}) << run;
        EXPECT_EQ(Counter(), "hidden");
        // The finish put every difference back.
        for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(At(i)->isActive);
        // Without the collider back on, the next run's first tap would fall through to the
        // background.
        EXPECT_TRUE(ColliderOn(twin));
    }
}

TEST_F(DifferencesTest, ATapOnTheBackgroundMovesTheMissMarkerThereAndCountsNothing) {
    Run(*game);
    TapAt({0.5f, -3});
    EXPECT_EQ(misses, 1);
    const engine::Vec3 at = marker->GetTransform().Position();
    // The tolerance of 0.02 units is two pixels on the screen, room for the way from pixels back
    // to world units.
    EXPECT_NEAR(at.x, 0.5f, 0.02f);
    EXPECT_NEAR(at.y, -3, 0.02f);
    EXPECT_FLOAT_EQ(at.z, -3);
    EXPECT_EQ(game->_points, 0);
    EXPECT_EQ(Counter(), "0/3");
}

TEST_F(DifferencesTest, WithoutTheCounterThePopupsCounterStaysHidden) {
    game->useCounter = false;
    Run(*game);
    TapAt({-4, 2});
    // Points are kept even when nothing displays them, so the win doesn't depend on the counter.
    EXPECT_EQ(game->_points, 1);
    EXPECT_EQ(Counter(), "hidden");
}

TEST_F(DifferencesTest, AutoplayFindsEveryDifferenceAndWins) {
    Run(*game);
    // One is found by hand first, so autoplay has to carry on from a run already begun and leave
    // that difference out.
    TapAt({-2, 0});
    game->ShowMinigameResultAndFinish();
    // The second find comes about 0.35 s after the first, well within these 40 frames, or 0.625 s.
    Step(40);  // 0.35 s after each of the two left
    EXPECT_EQ(Counter(), "3/3");
    Step(70);
    EXPECT_TRUE(game->finished);
    EXPECT_FALSE(game->Interrupted());
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
}

TEST_F(DifferencesTest, ClosingTheRunPutsFoundDifferencesBack) {
    Run(*game);
    TapAt({-4, 2});
    Press(popup->closeButton[0]);
    // Closing ends the run as interrupted and failed, yet it puts the differences back just as a
    // win does, so the next run can find them again.
    EXPECT_TRUE(game->Interrupted());
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});
    EXPECT_TRUE(At(0)->isActive);
    EXPECT_TRUE(ColliderOn(At(0)->originalEquivalentButton.Get()));
}

// A bad list is reported and the run ends at once, not won, handing the level its tick back.
class BadListTest : public SearchWorld {};

TEST_F(BadListTest, AnEmptyListOrAnEmptyEntryEndsTheRunAtOnceNotWon) {
    // With a level running, Run leaves the start to the launch, so the bad list is met while the
    // run is nested in the level.
    StartLevel();
    struct Case {
        bool withEntry;
        std::string message;
    } cases[] = {{false, " has 0 elements in DifferencesToHide!"}, {true, " has empty elements in DifferencesToHide!"}};
    auto* game = Pictures<Root::MinigameSearchDifferences>("Kitchen");
    // The expected message contains the scene's name, so a missing scene has to stop the test
    // before it is read.
    ASSERT_NE(game->GetGameObject().GetScene(), nullptr);
    const std::string where = "Minigame: Kitchen at " + game->GetGameObject().GetScene()->Name();
    for (const Case& c : cases) {
        game->differencesToHide.clear();
        if (c.withEntry) {
            Difference(*game, {-4, 2});
            // The null entry follows a usable one, so a single empty slot must be enough to end
            // the run.
            game->differencesToHide.emplace_back(nullptr);
        }
        outcomes.clear();
        told.clear();
        engine::LogCapture capture;
        Run(*game);
        EXPECT_TRUE(capture.Contains(where + c.message, engine::LogLevel::Error)) << c.message;
        EXPECT_TRUE(game->finished) << c.message;
        EXPECT_EQ(outcomes, std::vector<std::string>{"fail"}) << c.message;
        // Even a run that ends at once announces both its start and its finish, in that order.
        EXPECT_EQ(told, (std::vector<std::string>{"started Kitchen", "finished Kitchen"}));
        // The level's own gameplay is current again, so the run that failed has left nothing
        // nested on top of it.
        EXPECT_EQ(levelManager->CurrGameplay(), core) << c.message;
    }
}

// --- Search ------------------------------------------------------------------------------------

class SearchTest : public SearchWorld {
protected:
    void SetUp() override {
        SearchWorld::SetUp();
        game = Pictures<Root::MinigameSearch>("Attic");
        game->useCounter = true;
        game->finishDelay = 0.5f;
        Times(60, 40, 20, 10);
        reward->ConnectMinigame(*game);
    }
    void Candidate(engine::Vec2 at) {
        auto* candidate = Piece<Root::HiddenDifference>(game->GetGameObject(), "Candidate" + std::to_string(game->differencesToHide.size()), at);
        game->differencesToHide.emplace_back(candidate);
    }
    // Collects the shown candidates in list order and checks on the way that visible and in play
    // agree: a hidden one that was still active would be a goal nobody can see.
    std::vector<Root::HiddenDifference*> Shown() const {
        std::vector<Root::HiddenDifference*> out;
        for (const auto& c : game->differencesToHide)
            if (c->GetGameObject().ActiveSelf()) {
                EXPECT_TRUE(c->isActive) << c->GetGameObject().Name();
                out.push_back(c.Get());
            } else {
                EXPECT_FALSE(c->isActive) << c->GetGameObject().Name();
            }
        return out;
    }
    Root::MinigameSearch* game = nullptr;
};

TEST_F(SearchTest, TwoOfFiveApartAreShownFoundByPointerAndTheNextStartDrawsAgain) {
    // The candidates stand 2 units apart and are 0.8 wide, so no overlap can reduce the number
    // drawn.
    for (float x : {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f}) Candidate({x, 2});
    game->shownDifferencesCount = 2;
    for (int run = 0; run < 2; ++run) {
        outcomes.clear();
        Run(*game);
        const std::vector<Root::HiddenDifference*> shown = Shown();
        ASSERT_EQ(shown.size(), 2u) << run;
        EXPECT_EQ(game->differencesCount, 2);
        EXPECT_EQ(Counter(), "0/2");
        // This count is still 0 with two candidates on view, so it can't serve as the number
        // shown; differencesCount holds the goal.
        EXPECT_EQ(game->shownCount, 0);
        // The list was taken before the taps, so it keeps the drawn candidates while the finds
        // take them out of play.
        for (Root::HiddenDifference* d : shown) TapAt(d->GetTransform().Position().xy());
        EXPECT_EQ(Counter(), "2/2") << run;
        Step(40);
        // The second run has to draw from candidates that were found or hidden in the first, so
        // both kinds must have been made available again.
        EXPECT_EQ(outcomes, std::vector<std::string>{"success"}) << run;
    }
}

TEST_F(SearchTest, CandidatesOverlappingOneShownStayHiddenAndTheGoalIsTheNumberShown) {
    // The outer two are 0.6 apart and 0.8 wide, so even they overlap. Whatever the order of the
    // draw, one of these three and the one at x = 3 can be shown: two of the three asked for.
    for (float x : {0.0f, 0.3f, 0.6f}) Candidate({x, 0});  // every pair overlaps
    Candidate({3, 0});
    game->shownDifferencesCount = 3;
    engine::LogCapture capture;
    Run(*game);
    EXPECT_EQ(Shown().size(), 2u);
    // The goal follows what was really shown. With the requested 3 the run could not be won.
    EXPECT_EQ(game->differencesCount, 2);
    EXPECT_EQ(Counter(), "0/2");
    EXPECT_TRUE(capture.Contains("Colide"));
}

TEST_F(SearchTest, TheRestartPadPutsFoundCandidatesBackAndCountsFromNothing) {
    for (float x : {-4.0f, 0.0f, 4.0f}) Candidate({x, 2});
    // Of this one and the one at (0, 2) just one can be shown, so the draw gives three candidates
    // and leaves one hidden for the restart to keep hidden.
    Candidate({0.3f, 2.2f});  // overlaps the middle one: never shown with it
    game->shownDifferencesCount = 3;
    Run(*game);
    ASSERT_EQ(Shown().size(), 3u);
    const auto shown = Shown();
    TapAt(shown[0]->GetTransform().Position().xy());
    TapAt(shown[1]->GetTransform().Position().xy());
    EXPECT_EQ(Counter(), "2/3");
    Press(popup->RestartButton);
    EXPECT_EQ(Counter(), "0/3");
    // Compares the same pointers in the same order: a restart keeps the drawn selection, where a
    // new start would draw again.
    EXPECT_EQ(Shown(), shown);  // the hidden candidate stays out of play
    TapAt(shown[2]->GetTransform().Position().xy());
    TapAt(shown[0]->GetTransform().Position().xy());
    Step(40);
    // Had the two finds from before the restart still counted, these two would have reached the
    // goal, and the 40 frames would have been enough to report a win.
    EXPECT_TRUE(outcomes.empty());  // two of three since the restart
    TapAt(shown[1]->GetTransform().Position().xy());
    EXPECT_EQ(Counter(), "3/3");
    Step(40);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
}

// --- Choose ------------------------------------------------------------------------------------

class ChooseTest : public SearchWorld {
protected:
    void SetUp() override {
        SearchWorld::SetUp();
        game = Pictures<Root::MinigameChoose>("Garden");
        game->onGrowEvent.Add([this] { ++grown; });
        game->finishDelay = 0.5f;
        game->useCounter = true;
        for (int i = 0; i < 4; ++i) {
            auto* flower = Piece<Root::GrowingObject>(game->GetGameObject(), "Flower" + std::to_string(i), {-3.0f + 2 * i, 0});
            game->differencesToHide.emplace_back(flower);
        }
        game->shownDifferencesCount = 2;
        game->timeToGrow = 8;
        game->ammountOfStatesToGrow = 4;
        Times(60, 40, 20, 10);
        reward->ConnectMinigame(*game);
    }
    std::vector<Root::GrowingObject*> Chosen() const {
        std::vector<Root::GrowingObject*> out;
        for (const auto& d : game->differencesToHide)
            if (d->isActive) out.push_back(static_cast<Root::GrowingObject*>(d.Get()));
        return out;
    }
    Root::MinigameChoose* game = nullptr;
    int grown = 0;
};

TEST_F(ChooseTest, AnObjectStartedInStateTwoOfFourGrowsEveryTwoSecondsAndIsTappableAfterTheLast) {
    // The flower is driven directly with no run started, so its parent has to be switched on by
    // hand.
    game->GetGameObject().SetActive(true);
    auto* flower = static_cast<Root::GrowingObject*>(game->differencesToHide[0].Get());
    flower->InitGrowingObject([this] { ++grown; }, "", 8, 4);
    EXPECT_FALSE(ColliderOn(flower));
    flower->SetState(2);
    flower->StartGrowing();
    // The routine takes its first step as it starts, so the marks are read a little off the
    // state changes at 2 s and 4 s.
    struct Mark {
        int frames;
        // Added up, the marks are 121, 134 and 249 frames, or about 1.89, 2.09 and 3.89 s: just
        // before the first change, just after it, and just before the second.
        int state;
    } marks[] = {{121, 2}, {13, 3}, {115, 3}};
    for (const Mark& m : marks) {
        Step(m.frames);
        EXPECT_EQ(flower->stateIndex, m.state) << m.frames;
        EXPECT_FALSE(ColliderOn(flower));
    }
    // Walks up to the last change frame by frame, as its exact frame isn't fixed. The limit of 20
    // keeps a flower that has stopped growing from hanging the test, and the check below then
    // reports it.
    for (int frame = 0; frame < 20 && flower->stateIndex < 4; ++frame) Step();
    ASSERT_EQ(flower->stateIndex, 4);
    // Reaching the last state and becoming tappable are two steps, one frame apart: the collider
    // and the event come with the next frame.
    EXPECT_FALSE(ColliderOn(flower));
    EXPECT_EQ(grown, 0);
    Step();
    EXPECT_TRUE(ColliderOn(flower));
    EXPECT_EQ(grown, 1);
    Step(64);
    // Another second brings no second event, so the growing has really ended.
    EXPECT_EQ(grown, 1);
}

TEST_F(ChooseTest, ChosenObjectsStartInAStateBelowTheLastGrowAndAreFoundOnceGrown) {
    for (int run = 0; run < 2; ++run) {
        outcomes.clear();
        grown = 0;
        Run(*game);
        const std::vector<Root::GrowingObject*> chosen = Chosen();
        ASSERT_EQ(chosen.size(), 2u);
        EXPECT_EQ(Counter(), "0/2");
        for (Root::GrowingObject* f : chosen) {
            EXPECT_GE(f->stateIndex, 1);
            // State 4 is left out of the draw: a flower that began there would have nothing left
            // to grow.
            EXPECT_LE(f->stateIndex, 3);
            EXPECT_FALSE(ColliderOn(f));
        }
        // Not grown yet: a tap meets the background.
        TapAt(chosen[0]->GetTransform().Position().xy());
        EXPECT_EQ(game->_points, 0);
        // The slowest start, state 1, needs 3 x 2 = 6 s, and 7 s leave a margin.
        Step(64 * 7);  // at most three states of two seconds each
        EXPECT_EQ(grown, 2) << run;
        for (Root::GrowingObject* f : chosen) TapAt(f->GetTransform().Position().xy());
        EXPECT_EQ(Counter(), "2/2");
        Step(40);
        EXPECT_EQ(outcomes, std::vector<std::string>{"success"}) << run;
        // The finish switches the colliders off again, so a grown flower can't be tapped between
        // runs.
        for (Root::GrowingObject* f : chosen) EXPECT_FALSE(ColliderOn(f));
    }
}

TEST_F(ChooseTest, AllShownModeMakesTheChosenTappableAtOnceAndNeverRaisesTheGrowEvent) {
    game->allGrowingObjectsShownMode = true;
    Run(*game);
    const std::vector<Root::GrowingObject*> chosen = Chosen();
    ASSERT_EQ(chosen.size(), 2u);
    for (Root::GrowingObject* f : chosen) {
        EXPECT_EQ(f->stateIndex, 4);
        EXPECT_TRUE(ColliderOn(f));
    }
    // One of the two is left untapped so that the run stays open through the ten seconds that
    // follow, in which a grow event would show up.
    TapAt(chosen[1]->GetTransform().Position().xy());
    EXPECT_EQ(game->_points, 1);
    Step(64 * 10);
    EXPECT_EQ(grown, 0);
}

TEST_F(ChooseTest, UnderTheDebugAutoplayTheRunTapsTheBackgroundThreeTimesThenEveryObject) {
    auto* debug = world->CreateObject("Debug")->AddComponent<Root::ROOT_DebugManager>();
    debug->autoplay = true;
    // The debug manager gets a frame in the world before the run starts.
    Frames(1);
    engine::LogCapture capture;
    Run(*game);
    // Three on the background and one on each of the two not chosen.
    EXPECT_EQ(misses, 5);
    int clicks = 0;
    for (const auto& entry : capture.Entries())
        clicks += entry.message.find("Autoplay: </color> Random click in minigame at position ") != std::string::npos;
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(game->_points, 2);
    Step(40);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
}

// --- Hidden objects in a level's scene ---------------------------------------------------------

TEST_F(SearchWorld, AHiddenObjectPressedVanishesAndTellsTheHub) {
    engine::GameObject* cup = world->CreateObject("Cup");
    auto* click = cup->AddComponent<Root::ClickCallback>();
    auto* hidden = cup->AddComponent<Root::HiddenObject>();
    std::vector<Root::HiddenObject*> found;
    hub->HiddenObjectFound.Add([&](Root::HiddenObject* h) { found.push_back(h); });
    Frames(1);
    // The click is raised on the callback directly, because the cup has no collider for a pointer
    // to hit.
    click->Click(Root::ActionButtonEventType::ButtonDown, {});
    EXPECT_FALSE(cup->ActiveSelf());
    // The hub hands on the very component that was pressed, once.
    EXPECT_EQ(found, std::vector<Root::HiddenObject*>{hidden});
}

// --- The shipped templates -----------------------------------------------------------------------

class ShippedSearchTest : public SearchWorld {
protected:
    void SetUp() override {
        SearchWorld::SetUp();
        // Components are registered and the folder is set before Place asks for a template.
        Root::RegisterCoreComponents();
        engine::SceneFiles::Of(*world).SetTemplateFolder(std::string(GAME_TEST_DATA_DIR) + "/templates");
    }
    template <class Kind>
    Kind* Place(const std::string& name) {
        engine::GameObject* object = engine::SceneLoader::InstantiateTemplate(*world, name);
        // Gives null both for a template that doesn't load and for one without Kind on its root
        // object, so callers have to check before use.
        if (!object) return nullptr;
        object->SetActive(false);  // as the registry leaves it
        Frames(1);
        return object->GetComponent<Kind>();
    }
    // Each run is won by pointer taps on what is to be found, after wait seconds.
    template <class Kind>
    void PlayTwice(const std::string& name, int expectedGoal, float wait = 0) {
        // Capturing begins before the template is loaded, so errors from loading count in the
        // check at the end as well.
        engine::LogCapture capture;
        Kind* game = Place<Kind>(name);
        ASSERT_NE(game, nullptr) << name;
        Times(60, 40, 20, 10);
        reward->ConnectMinigame(*game);
        for (int run = 0; run < 2; ++run) {
            outcomes.clear();
            Run(*game);
            // A goal of 0 stands for a number not known in advance: the run then just has to have
            // something to find.
            if (expectedGoal > 0) EXPECT_EQ(game->differencesCount, expectedGoal) << name;
            else EXPECT_GT(game->differencesCount, 0) << name;
            Step(static_cast<int>(wait * 64));
            // Gathered before the first tap, because a find clears isActive. Its size gives the
            // expected counter, such as 3/3 for three finds.
            std::vector<Root::HiddenDifference*> due;
            for (const auto& d : game->differencesToHide)
                if (d->isActive) due.push_back(d.Get());
            for (Root::HiddenDifference* d : due) TapAt(d->GetTransform().Position().xy());
            EXPECT_EQ(Counter(), std::to_string(due.size()) + "/" + std::to_string(due.size())) << name << " run " << run;
            // 80 frames, or 1.25 s, have to outlast the finish delay set in the template.
            Step(80);
            EXPECT_EQ(outcomes, std::vector<std::string>{"success"}) << name << " run " << run;
        }
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0) << name;
    }
};

TEST_F(ShippedSearchTest, TheKitchenPicturesDifferencesAreFoundTwice) {
    PlayTwice<Root::MinigameSearchDifferences>("Minigame_SearchDifferences", 3);
}

TEST_F(ShippedSearchTest, TheAtticShowsCandidatesAndTheyAreFoundTwice) {
    PlayTwice<Root::MinigameSearch>("Minigame_Search", 0);
}

TEST_F(ShippedSearchTest, TheGardensFlowersAreTappedOnceGrownTwice) {
    // The wait of 5 s lets the three chosen flowers grow before they are tapped; an earlier tap
    // would meet the background.
    PlayTwice<Root::MinigameChoose>("Minigame_Choose", 3, 5);
}

TEST_F(ShippedSearchTest, TheGardensFlowersShowTheirStateAsTheirSize) {
    engine::LogCapture capture;
    auto* game = Place<Root::MinigameChoose>("Minigame_Choose");
    ASSERT_NE(game, nullptr);
    Run(*game);
    Step(2);
    // The table covers states 0 to 3 and is indexed without a check, so a template with more
    // states needs more entries here.
    const float sizes[] = {0, 0.45f, 0.7f, 1.0f};  // by state
    int growing = 0;
    for (const auto& d : game->differencesToHide) {
        // Flowers that weren't chosen are passed over, as their size says nothing about growing.
        if (!d->isActive) continue;
        auto* flower = static_cast<Root::GrowingObject*>(d.Get());
        ++growing;
        EXPECT_NEAR(flower->GetTransform().LocalScale().x, sizes[flower->stateIndex], 0.01f) << flower->stateIndex;
    }
    EXPECT_EQ(growing, 3);
    // After 5 s each chosen flower must be at full size, whichever state it began in.
    Step(64 * 5);
    for (const auto& d : game->differencesToHide) {
        if (!d->isActive) continue;
        EXPECT_NEAR(d->GetTransform().LocalScale().x, 1.0f, 0.01f);
    }
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace minigame_test
