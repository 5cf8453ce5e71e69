/*
 * Checks how rows of a level script become events and what those events do to the scene. A row
 * passes through two stages: CreateFromRow reads its cells into an event and reports cells it
 * cannot use, and playing the event then looks up or creates actors, fills worker slots and
 * attaches components. Most tests run both stages against the fixture's world, timeline, launcher
 * and level, so rows played earlier in a test decide what later ones find. Errors pile up in one
 * shared list, which is why tests that count reports clear it between steps. The last fixture
 * checks the level's preparation of minigame launchers through the log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SetupFixture.h"
#include "content/RandomExpr.h"
#include "core/ROOT_MainConfig.h"
#include "core/Services.h"
#include "engine/core/Log.h"
#include "mechanics/time_management/model/ActionOperative.h"
#include "mechanics/time_management/model/ActionOperativeTarget.h"
#include "mechanics/time_management/model/ClickableActor.h"
#include "mechanics/time_management/model/CustomerTarget.h"
#include "mechanics/time_management/model/Follower.h"
#include "mechanics/time_management/model/MinigameLauncher.h"
#include "mechanics/time_management/model/FollowerTarget.h"
#include "mechanics/time_management/model/SpawnPoint.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "mechanics/time_management/model/TM_StoryCustomer.h"
#include "mechanics/time_management/shell/TM_CustomerSheet.h"
#include "mechanics/time_management/shell/TimelineEventCLICKABLEACTOR.h"
#include "mechanics/time_management/shell/TimelineEventCRITTER.h"
#include "mechanics/time_management/shell/TimelineEventINITAO.h"
#include "mechanics/time_management/shell/TimelineEventINITPC.h"
#include "mechanics/time_management/shell/TimelineEventINITSC.h"
#include "mechanics/time_management/shell/TimelineEventINVENTORY.h"
#include "mechanics/time_management/shell/TimelineEventSETUP.h"
#include "mechanics/time_management/shell/TimelineEventSIMPLESERVICE.h"
#include "mechanics/time_management/shell/TimelineEventSTATE.h"
#include "mechanics/time_management/shell/TimelineEventTRYREACHTARGET.h"
#include "engine/ui/Image.h"
#include "mechanics/time_management/guidance/TM_HUD.h"
#include "screens/ROOT_IngameMenu.h"
#include "story/ROOT_ActorStateManager.h"
#include "support/QuietIngameMenu.h"
#include "ui/ROOT_UIManager.h"

namespace tmsetup {
namespace {

using namespace TimeManagement;
// INIT_PC and INIT_AO refuse a fifth worker with this same text. The tests append the quoted actor
// name to it, for example "Eve" for a worker and "A5" for an action worker.
constexpr const char* kAllTaken = "Could not spawn another operative, because all 4 operatives are already spawned";

// The mechanic's in-game menu as far as INVENTORY reads it: its current HUD.
class HudOnlyMenu : public engine::Component, public testsupport::QuietIngameMenu {
public:
    // A weak reference, so the menu does not own the HUD. The world object that carries the HUD
    // component has to stay alive while the menu is in use.
    engine::Weak<Root::ROOT_HUD> hud;
    Root::ROOT_HUD* currentHUD() const override { return hud.Get(); }
    void SetCurrentHUD(Root::ROOT_HUD* h) override { hud.Reset(h); }
};

// Adds the helpers for rows that turn actors into workers. They take care of the two things a
// worker row looks for, the actor and its spawn point, and of playing an event to its end.
class SetupEventsTest : public SetupFixture {
protected:
    // A worker-to-be: spawned, with its spawn point on a node of its own.
    engine::GameObject* Recruit(const std::string& name, Root::Node* standingOn = nullptr) {
        // With no node given the actor stands nowhere on the path graph, which makes the worker
        // row fall back to the spawn point. Passing a node tests the other branch, where the
        // worker keeps that node.
        engine::GameObject* object = SpawnActor(name, standingOn);
        // The spawn point is found by name: "Spawn_" followed by the actor's name. With another
        // prefix the worker row would report "Spawn point not found".
        auto* spawn = world->CreateObject("Spawn_" + name)->AddComponent<SpawnPoint>();
        // The node sits at 1, 2, 0 so that a test can tell a worker moved to its spawn point from
        // one left where it stood.
        spawn->spawn.Reset(MakeNode("node_" + name, {1, 2, 0}));
        return object;
    }
    // Being a template, it hands back the concrete event type, so a caller can go straight on to
    // Operative() or Customer() on the result.
    template <class E>
    E* Played(E* event) {
        // These events have to finish within a single attempt, including the ones that fail. An
        // event that stayed unfinished would leave the timeline waiting on its row. The check is
        // an EXPECT, so the event is still returned and the test goes on.
        event->TryPlaying();
        EXPECT_TRUE(event->Finished);
        return event;
    }
    TimelineEventINITPC* InitPC(const std::string& cell) {
        // The cell is passed on unparsed, so a caller can add the "(igi)" mark, as in "Anna(igi)".
        return Played(TimelineEventINITPC::CreateFromRow(*timeline, Row("INIT_PC", {cell}, {}, {})));
    }
};

// --- Reading the rows ---

TEST_F(SetupEventsTest, RowsGiveTheirEventsWhatTheKeywordsRead) {
    // The actors and targets exist before any row is built, so the lookups made while reading a
    // row can succeed at once. Actors that appear only after the build have a test of their own
    // below.
    SpawnActor("Dog");
    SpawnActor("Cat");
    MakeTarget<ActionOperativeTarget>("Home", MakeNode("home_node", {}));
    MakeTarget<Root::ROOT_PathTarget>("Kennel", MakeNode("kennel_node", {}));
    MakeTarget<Root::ROOT_PathTarget>("Gate", MakeNode("gate_node", {}));
    // The "igc" argument takes effect only while this setting is on, so the CLICKABLE_ACTOR case
    // starts from true.
    config->useController = true;

    struct Case {
        const char* what;
        // The row is built inside the check and not in the table, so that an error it reports
        // falls under the trace of its own case.
        std::function<void()> check;
    };
    const Case cases[] = {
        {"INIT_PC name", [&] {
             // One worker per row: the second name, Bob, is dropped without an error.
             auto* e = TimelineEventINITPC::CreateFromRow(*timeline, Row("INIT_PC", {"Anna", "Bob"}, {}, {}));
             EXPECT_EQ(e->actor, "Anna");
             EXPECT_FALSE(e->ignoreIdleAnimation);
         }},
        {"INIT_PC igi", [&] {
             // The mark is cut off the name and becomes a flag. If it stayed in the name, the
             // lookup would search for an actor called "Anna(igi)".
             auto* e = TimelineEventINITPC::CreateFromRow(*timeline, Row("INIT_PC", {"Anna(igi)"}, {}, {}));
             EXPECT_EQ(e->actor, "Anna");
             EXPECT_TRUE(e->ignoreIdleAnimation);
         }},
        {"INIT_AO", [&] {
             // The first place is the home and is resolved while the row is read, so the event
             // already holds Home here. The second place, Kennel, is ignored.
             auto* e = TimelineEventINITAO::CreateFromRow(*timeline, Row("INIT_AO", {"Bob(igi)"}, {"Home", "Kennel"}, {}));
             EXPECT_EQ(e->actor, "Bob");
             ASSERT_NE(e->target.Get(), nullptr);
             EXPECT_EQ(e->target->gameObject()->Name(), "Home");
         }},
        {"INIT_SC", [&] {
             // The place is kept as a name and not looked up yet: no Bench exists in this test,
             // and still the loop below finds no error. The lookup waits until the event plays.
             auto* e = TimelineEventINITSC::CreateFromRow(*timeline, Row("INIT_SC", {"Lea", "Kid"}, {"Bench", "Gate"}, {}));
             EXPECT_EQ(e->actors, (std::vector<std::string>{"Lea", "Kid"}));
             EXPECT_EQ(e->place, "Bench");
         }},
        {"INVENTORY", [&] {
             // The size is the first argument, so "5" counts and "9" is ignored.
             auto* e = TimelineEventINVENTORY::CreateFromRow(*timeline, Row("INVENTORY", {"Anna"}, {}, {"5", "9"}));
             EXPECT_EQ(e->actor, "Anna");
             EXPECT_EQ(e->size, 5);
         }},
        {"STATE", [&] {
             // Only the first actor and the first argument are read. A row without any argument is
             // accepted as well and reports nothing.
             auto* e = TimelineEventSTATE::CreateFromRow(*timeline, Row("STATE", {"Anna", "Bob"}, {}, {"wet", "x"}));
             EXPECT_EQ(e->actorNames, std::vector<std::string>{"Anna"});
             EXPECT_EQ(e->statusSufix, "wet");
             auto* bare = TimelineEventSTATE::CreateFromRow(*timeline, Row("STATE", {"Anna"}, {}, {}));
             EXPECT_EQ(bare->statusSufix, "");
         }},
        {"CLICKABLE_ACTOR", [&] {
             auto* e = TimelineEventCLICKABLEACTOR::CreateFromRow(*timeline, Row("CLICKABLE_ACTOR", {"Dog"}, {"Kennel"}, {"igc"}));
             EXPECT_EQ(e->actor.Get(), launcher->spawned["Dog"]->GetComponent<Root::Actor>());
             EXPECT_EQ(e->target->gameObject()->Name(), "Kennel");
             EXPECT_TRUE(e->ignoreClicksBetweenStops);
             // The same row is read again with the setting off, which shows that "igc" alone is
             // not enough. The setting goes back to true afterwards, so that the last row fails to
             // set the flag for want of the argument and not because of the setting.
             config->useController = false;
             auto* pad = TimelineEventCLICKABLEACTOR::CreateFromRow(*timeline, Row("CLICKABLE_ACTOR", {"Dog"}, {"Kennel"}, {"igc"}));
             EXPECT_FALSE(pad->ignoreClicksBetweenStops);
             config->useController = true;
             auto* plain = TimelineEventCLICKABLEACTOR::CreateFromRow(*timeline, Row("CLICKABLE_ACTOR", {"Dog"}, {"Kennel"}, {}));
             EXPECT_FALSE(plain->ignoreClicksBetweenStops);
         }},
        {"TRY_REACH_TARGET", [&] {
             // The first actor is the one that walks, and the ones after it are its companions:
             // from Dog and Cat, Dog becomes the actor and Cat the single associated actor.
             auto* e = TimelineEventTRYREACHTARGET::CreateFromRow(
                 *timeline, Row("TRY_REACH_TARGET", {"Dog", "Cat"}, {"Kennel", "Gate"}, {"run", "sneak"}));
             EXPECT_EQ(e->actor.Get(), launcher->spawned["Dog"]->GetComponent<Root::Actor>());
             ASSERT_EQ(e->associatedActors.size(), 1u);
             EXPECT_EQ(e->associatedActors[0].Get(), launcher->spawned["Cat"]->GetComponent<Root::Actor>());
             ASSERT_EQ(e->targets.size(), 2u);
             EXPECT_EQ(e->targets[1]->gameObject()->Name(), "Gate");
             // The last argument names the animation, so "run", "sneak" gives "sneak". Without
             // arguments it is "walk".
             EXPECT_EQ(e->animationName, "sneak");
             auto* walk = TimelineEventTRYREACHTARGET::CreateFromRow(*timeline, Row("TRY_REACH_TARGET", {"Dog"}, {"Kennel"}, {}));
             EXPECT_EQ(walk->animationName, "walk");
         }},
        {"CRITTER", [&] {
             // The flags are recognised wherever they stand among the arguments, and an unknown
             // word such as "later" is passed over without an error.
             auto* e = TimelineEventCRITTER::CreateFromRow(*timeline,
                                                           Row("CRITTER", {"mole", "rat"}, {}, {"dontHide", "later", "instantShow"}));
             EXPECT_EQ(e->critterName, (std::vector<std::string>{"mole", "rat"}));
             EXPECT_TRUE(e->instantShow);
             EXPECT_TRUE(e->dontHide);
             // Matching is case sensitive: "instantshow" does not switch the flag on, and no error
             // points it out.
             auto* plain = TimelineEventCRITTER::CreateFromRow(*timeline, Row("CRITTER", {"mole"}, {}, {"instantshow"}));
             EXPECT_FALSE(plain->instantShow);
             EXPECT_FALSE(plain->dontHide);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.check();
        // The message after << is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(Errors().empty()) << Errors().front();
        // Without this, one failing case would make the cases after it fail too.
        Errors().clear();
    }
}

TEST_F(SetupEventsTest, RowsThatLackWhatTheyNameAreReportedWithTheirSheetAndRow) {
    // The sheet's name, 4_1, opens the reports. This test creates no actors, places or stockers,
    // so whatever a row names is missing.
    timeline->SheetWorkingCopy = std::make_unique<Root::TimelineSheet>(R"({"values": [["#event"]]})", "4_1");
    timeline->CurrentEventIndex = 5;
    struct Case {
        Root::TimelineSheetRow row;
        // Building is delayed until the loop runs it, after the error list has been cleared. Each
        // lambda returns its own event type, which converts to the common base pointer.
        std::function<Root::TimelineEvent*(const Root::TimelineSheetRow&)> build;
        // Just the part of the report that follows the line number. The sheet name and the line
        // are the same for all cases and are checked in the loop.
        std::string expected;
    };
    // Dog is not spawned in the CLICKABLE_ACTOR case either, yet the report is about the target. A
    // missing actor is left until the event plays, since an earlier row may still spawn it.
    const Case cases[] = {
        {Row("INIT_PC", {}, {}, {}), [&](auto& r) { return TimelineEventINITPC::CreateFromRow(*timeline, r); },
         "INIT_PC needs an #actor"},
        {Row("INIT_AO", {"Bob"}, {"Nowhere"}, {}), [&](auto& r) { return TimelineEventINITAO::CreateFromRow(*timeline, r); },
         "Place not found! \"Nowhere\""},
        {Row("INIT_SC", {"Lea"}, {}, {}), [&](auto& r) { return TimelineEventINITSC::CreateFromRow(*timeline, r); },
         "INIT_SC needs a #place"},
        {Row("INVENTORY", {"Anna"}, {}, {"five"}), [&](auto& r) { return TimelineEventINVENTORY::CreateFromRow(*timeline, r); },
         "INVENTORY unable to set this count \"five\""},
        {Row("INVENTORY", {}, {}, {"3"}), [&](auto& r) { return TimelineEventINVENTORY::CreateFromRow(*timeline, r); },
         "INVENTORY Actor cannot be empty"},
        {Row("CLICKABLE_ACTOR", {"Dog"}, {"Kennel"}, {}),
         [&](auto& r) { return TimelineEventCLICKABLEACTOR::CreateFromRow(*timeline, r); }, "Target not found \"Kennel\""},
        {Row("CRITTER", {}, {}, {"instantShow"}), [&](auto& r) { return TimelineEventCRITTER::CreateFromRow(*timeline, r); },
         "Critter list is empty"},
        {Row("STOCKER", {"Shelf"}, {}, {"+2"}), [&](auto& r) { return TimelineEventSETUP::CreateStockerFromRow(*timeline, r); },
         "Stocker not found \"Shelf\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Errors().clear();
        Root::TimelineEvent* event = c.build(c.row);
        // A faulty row still yields an event, so the caller does not have to deal with a null one.
        ASSERT_NE(event, nullptr);
        // This has to stop the test, because the next line takes the first entry of the list.
        ASSERT_FALSE(Errors().empty());
        const std::string& report = Errors().front();
        EXPECT_NE(report.find("4_1 - Gameplay - "), std::string::npos) << report;
        EXPECT_NE(report.find("LINE 7: " + c.expected), std::string::npos) << report;
    }
}

// A script's rows are all built before the first one plays, so an actor may not exist yet when its
// row is read. The lookup is then repeated on playing, and only a failure at that point is an
// error.
TEST_F(SetupEventsTest, ClickableActorsSpawnedByAnEarlierRowAreFoundWhenTheirRowPlays) {
    MakeTarget<Root::ROOT_PathTarget>("Kennel", MakeNode("kennel_node", {}));
    auto* clickable = TimelineEventCLICKABLEACTOR::CreateFromRow(*timeline, Row("CLICKABLE_ACTOR", {"Dog"}, {"Kennel"}, {}));
    auto* reach = TimelineEventTRYREACHTARGET::CreateFromRow(*timeline, Row("TRY_REACH_TARGET", {"Dog", "Cat"}, {"Kennel"}, {}));
    auto* lost = TimelineEventCLICKABLEACTOR::CreateFromRow(*timeline, Row("CLICKABLE_ACTOR", {"Ghost"}, {"Kennel"}, {}));
    auto* lostWalk = TimelineEventTRYREACHTARGET::CreateFromRow(*timeline, Row("TRY_REACH_TARGET", {"Dog", "Ghost"}, {"Kennel"}, {}));
    // Neither Dog, Cat nor Ghost is spawned at this point, and none of the four rows may complain
    // about it.
    EXPECT_TRUE(Errors().empty()) << Errors().front();

    engine::GameObject* dog = SpawnActor("Dog");
    SpawnActor("Cat");
    Played(clickable);
    EXPECT_EQ(clickable->actor.Get(), dog->GetComponent<Root::Actor>());
    ASSERT_NE(dog->GetComponent<ClickableActor>(), nullptr);
    // This has to come after the CLICKABLE_ACTOR event, which attaches the component that receives
    // the companions. In the other order the row reports an error, as a later test shows.
    Played(reach);
    ASSERT_EQ(reach->associatedActors.size(), 1u);
    EXPECT_EQ(dog->GetComponent<ClickableActor>()->_associatedActors.size(), 1u);
    EXPECT_TRUE(Errors().empty()) << Errors().front();

    Played(lost);
    EXPECT_TRUE(Reported("Trying to set clickable actor, but actor is not spawned. \"Ghost\""));
    Played(lostWalk);
    EXPECT_TRUE(Reported("Trying to call TRY REACH TARGET on actor, but actor is not spawned. \"Ghost\""));
    // One missing companion does not discard the row's main actor: Dog is found although Ghost is
    // not.
    EXPECT_EQ(lostWalk->actor.Get(), dog->GetComponent<Root::Actor>());
}

// A place that cannot be found leaves an empty entry, so the others keep their positions: Lost is
// entry 0 and Gate stays entry 1. Code that reads the list has to expect null entries. They are
// left out when the targets are handed to the clickable actor.
TEST_F(SetupEventsTest, TryReachTargetKeepsAMissingPlaceAsNone) {
    SpawnActor("Dog");
    MakeTarget<Root::ROOT_PathTarget>("Gate", MakeNode("gate_node", {}));
    auto* e = TimelineEventTRYREACHTARGET::CreateFromRow(*timeline, Row("TRY_REACH_TARGET", {"Dog"}, {"Lost", "Gate"}, {}));
    ASSERT_EQ(e->targets.size(), 2u);
    EXPECT_EQ(e->targets[0].Get(), nullptr);
    EXPECT_NE(e->targets[1].Get(), nullptr);
    EXPECT_TRUE(Reported("Target not found \"Lost\""));
}

TEST_F(SetupEventsTest, StockAmountsReadASignAndAWholeNumber) {
    using Change = TimelineEventSETUP::StockChange;
    struct Case {
        const char* text;
        bool ok;
        Change change;
        int amount;
    };
    // A text is one optional sign and then digits up to its end. "+-3" has two signs, "+" has no
    // digits, "3x" and "1.5" go on after the number, and 99999999999 is too large for a 32-bit
    // int, so it is refused instead of wrapping round.
    const Case cases[] = {
        {"+3", true, Change::Add, 3},   {"-3", true, Change::Take, 3},  {"3", true, Change::Set, 3},
        {"0", true, Change::Set, 0},    {"+12", true, Change::Add, 12}, {"x3", false, {}, 0},
        {"+-3", false, {}, 0},          {"--3", false, {}, 0},          {"", false, {}, 0},
        {"+", false, {}, 0},            {"3x", false, {}, 0},           {"1.5", false, {}, 0},
        {"99999999999", false, {}, 0},
    };
    for (const Case& c : cases) {
        // The starting amount of -1 appears in no expected result, so a parser that reports
        // success without writing the amount is caught. After a failure the contents are not
        // checked, and callers should not read them.
        TimelineEventSETUP::StockAmount amount{Change::Set, -1};
        EXPECT_EQ(TimelineEventSETUP::TryParseStockAmount(c.text, amount), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(amount.change, c.change) << c.text;
            EXPECT_EQ(amount.amount, c.amount) << c.text;
        }
    }
}

TEST_F(SetupEventsTest, StockAmountsAddTakeOrSetTheCount) {
    using Change = TimelineEventSETUP::StockChange;
    struct Case {
        int count;
        Change change;
        int amount;
        int expected;
    };
    // Below 0 and above the maximum are the stocker's to clamp.
    const Case cases[] = {{2, Change::Add, 3, 5}, {2, Change::Take, 3, -1}, {2, Change::Set, 3, 3}, {7, Change::Set, 0, 0}};
    // A count of 2 with +3 gives 5, and with -3 it gives -1, which is passed on as it is. Set
    // ignores the old count: 7 set to 0 gives 0.
    for (const Case& c : cases)
        EXPECT_EQ(TimelineEventSETUP::StockCountAfter(c.count, {c.change, c.amount}), c.expected) << c.count << " " << c.amount;
}

TEST_F(SetupEventsTest, AStockerRowWithABadAmountHasNoAction) {
    // The shelf exists, so the amount is the one thing that can be wrong with the second row.
    world->CreateObject("Shelf")->AddComponent<TM_Stocker>();
    auto* good = TimelineEventSETUP::CreateStockerFromRow(*timeline, Row("STOCKER", {"Shelf"}, {}, {"-2"}));
    EXPECT_TRUE(static_cast<bool>(good->setupCallback));
    auto* bad = TimelineEventSETUP::CreateStockerFromRow(*timeline, Row("STOCKER", {"Shelf"}, {}, {"x3"}));
    EXPECT_FALSE(static_cast<bool>(bad->setupCallback));
    EXPECT_TRUE(Reported("STOCKER unsupported arg \"x3\""));
    // The event has no action but still has to finish. Calling an empty std::function throws, so
    // playing must check for one first.
    Played(bad);
}

// The level's script shows the shelf (TOGGLE) before it stocks it, but every row is built
// while the shelf is still hidden.
TEST_F(SetupEventsTest, AStockerRowFindsAShelfThatIsHiddenWhenTheScriptIsBuilt) {
    engine::GameObject* shelf = world->CreateObject("Shelf");
    auto* stocker = shelf->AddComponent<TM_Stocker>();
    // The limit of 6 lies above the 4 to be stocked, so clamping cannot disguise the result.
    stocker->SetMaxCount(6);
    // Hidden before the row is built and shown again before it plays, which is the order a level
    // goes through. A lookup limited to active objects would miss the stocker at build time.
    shelf->SetActive(false);
    auto* event = TimelineEventSETUP::CreateStockerFromRow(*timeline, Row("STOCKER", {"Shelf"}, {}, {"4"}));
    EXPECT_FALSE(Reported("Stocker not found \"Shelf\""));
    shelf->SetActive(true);
    Played(event);
    EXPECT_EQ(stocker->Count(), 4);
}

TEST_F(SetupEventsTest, ASetupRunsOnceWhetherPlayedOrSkipped) {
    int runs = 0;
    auto* played = script->AddComponent<TimelineEventSETUP>();
    played->Init([&] { ++runs; });
    Played(played);
    EXPECT_EQ(runs, 1);
    // The event says it cannot be skipped, yet Skip below still runs its action. A setup must not
    // be lost when the script jumps ahead, because later rows may rely on it.
    EXPECT_FALSE(played->Skipable());

    auto* skipped = script->AddComponent<TimelineEventSETUP>();
    skipped->Init([&] { ++runs; });
    skipped->Skip();
    EXPECT_TRUE(skipped->Finished);
    // The counter runs on from the first event: 1 after playing, 2 after the skip. A count of 3
    // would mean that Skip ran the action twice.
    EXPECT_EQ(runs, 2);
}

// --- Workers ---

TEST_F(SetupEventsTest, WorkersTakeTheFreeSlotsInScriptOrderAndAFifthIsRefused) {
    const std::vector<std::string> names{"Anna", "Bob", "Cleo", "Dan", "Eve"};
    // Eve gets her actor and spawn point like the others, so the lack of a free slot is the only
    // reason left to refuse her.
    for (const std::string& name : names) Recruit(name);
    for (size_t i = 0; i < 4; ++i) {
        TimelineEventINITPC* event = InitPC(names[i]);
        ASSERT_NE(event->Operative(), nullptr) << names[i];
        // The slot's index is also the role: slot 0 is Main and slot 1 is Helper1. Reordering the
        // enum would therefore change which role a worker gets.
        EXPECT_EQ(event->Operative()->role, static_cast<TM_Operative::Role>(i));
        EXPECT_EQ(level->operatives[i].Get(), event->Operative());
    }
    EXPECT_TRUE(Errors().empty());

    TimelineEventINITPC* fifth = InitPC("Eve");
    EXPECT_EQ(fifth->Operative(), nullptr);
    EXPECT_TRUE(Reported(std::string(kAllTaken) + " \"Eve\""));
    // The refusal has to come before the component is added. Otherwise Eve would be a worker that
    // no slot knows about.
    EXPECT_EQ(launcher->spawned["Eve"]->GetComponent<TM_Operative>(), nullptr);

    // A worker whose object is gone frees its slot for the next one.
    world->Destroy(launcher->spawned["Bob"].Get());
    // Slot 1 is empty again while 2 and 3 are still taken, so Eve becomes Helper1. The search has
    // to take the first free slot and cannot simply count the workers made so far.
    TimelineEventINITPC* late = InitPC("Eve");
    ASSERT_NE(late->Operative(), nullptr);
    EXPECT_EQ(late->Operative()->role, TM_Operative::Role::Helper1);
    EXPECT_EQ(level->operatives[1].Get(), late->Operative());
}

TEST_F(SetupEventsTest, AWorkerTakesOverTheWalkersNodeOrStandsAtItsSpawnPoint) {
    Root::Node* bench = MakeNode("bench", {5, 6, 0});
    engine::GameObject* anna = Recruit("Anna", bench);
    engine::GameObject* bob = Recruit("Bob");
    // Workers are placed under the object of this name, if there is one.
    engine::GameObject* operatives = world->CreateObject("Operatives");

    TM_Operative* first = InitPC("Anna(igi)")->Operative();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ignoreIdleAnimation);
    EXPECT_EQ(first->Current(), bench);
    EXPECT_EQ(anna->GetTransform().Position(), (engine::Vec3{5, 6, 0}));
    EXPECT_EQ(anna->Parent(), operatives);
    // A worker is itself a path walker, so it turns up in this list. It has to be the only one:
    // the walker the actor had before is removed once its node has been taken over.
    for (Root::PathWalker* walker : anna->GetComponents<Root::PathWalker>()) EXPECT_EQ(walker, first);

    TM_Operative* second = InitPC("Bob")->Operative();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->ignoreIdleAnimation);
    // Bob had no node to take over, so both his node and his position come from Spawn_Bob.
    EXPECT_EQ(second->Current()->GetGameObject().Name(), "node_Bob");
    EXPECT_EQ(bob->GetTransform().Position(), (engine::Vec3{1, 2, 0}));
}

TEST_F(SetupEventsTest, AnActorThatIsAlreadyAWorkerKeepsItsSlot) {
    Recruit("Anna");
    TM_Operative* first = InitPC("Anna")->Operative();
    // The second row finds the existing component and returns it. It adds no other component and
    // leaves slot 1 free.
    TM_Operative* again = InitPC("Anna")->Operative();
    EXPECT_EQ(again, first);
    EXPECT_EQ(launcher->spawned["Anna"]->GetComponents<TM_Operative>().size(), 1u);
    EXPECT_EQ(level->operatives[0].Get(), first);
    EXPECT_EQ(level->operatives[1].Get(), nullptr);
}

TEST_F(SetupEventsTest, AWorkerComesFromItsTemplateWhenNotSpawned) {
    // Only the template is registered and no actor is spawned, so the row has to create Anna
    // itself.
    AddPrefab("Anna");
    auto* spawn = world->CreateObject("Spawn_Anna")->AddComponent<SpawnPoint>();
    spawn->spawn.Reset(MakeNode("anna_node", {}));
    TimelineEventINITPC* event = InitPC("Anna");
    ASSERT_NE(event->Operative(), nullptr);
    EXPECT_EQ(event->Operative()->GetGameObject().Name(), "Anna");
    EXPECT_EQ(launcher->spawned["Anna"].Get(), &event->Operative()->GetGameObject());
    // An actor created by the row is recorded twice: with the launcher under its name, so that
    // later rows find it, and in the timeline's list of actors it spawned.
    EXPECT_EQ(timeline->SpawnedActors, std::vector<std::string>{"Anna"});
}

TEST_F(SetupEventsTest, AWorkerStandingInTheSceneIsTakenRatherThanCopied) {
    // Both a template and an object of that name exist, and the object in the scene wins. A copy
    // would leave two Annas in the level.
    AddPrefab("Anna");
    engine::GameObject* anna = world->CreateObject("Anna");
    anna->AddComponent<Root::Actor>();
    world->CreateObject("Spawn_Anna")->AddComponent<SpawnPoint>()->spawn.Reset(MakeNode("anna_node", {}));
    TimelineEventINITPC* event = InitPC("Anna");
    ASSERT_NE(event->Operative(), nullptr);
    EXPECT_EQ(&event->Operative()->GetGameObject(), anna);
    EXPECT_EQ(launcher->spawned["Anna"].Get(), anna);
    // Anna is registered with the launcher but not listed here, since the timeline did not create
    // her.
    EXPECT_TRUE(timeline->SpawnedActors.empty());
}

TEST_F(SetupEventsTest, AWorkerThatCannotBeMadeIsReportedAndItsRowEnds) {
    struct Case {
        std::string actor;
        std::function<void()> arrange;
        std::string first;
    };
    // With this parent available, the check at the end of the loop can show that a failed worker
    // was not moved under it.
    world->CreateObject("Operatives");
    // The cases fail one step later each time: no actor can be made, the actor has no spawn
    // object, and the spawn object lacks its component.
    const Case cases[] = {
        {"Ghost", [] {}, "Actor prefab doesn't exist \"Ghost\""},
        {"Anna", [&] { SpawnActor("Anna"); }, "Spawn point not found \"Spawn_Anna\""},
        {"Bob", [&] {
             SpawnActor("Bob");
             world->CreateObject("Spawn_Bob");
         },
         "Spawn point object has no SpawnPoint component \"Spawn_Bob\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actor);
        Errors().clear();
        c.arrange();
        TimelineEventINITPC* event = InitPC(c.actor);
        EXPECT_EQ(event->Operative(), nullptr);
        // Exactly two reports, with the cause first and then the general message naming the
        // worker.
        ASSERT_EQ(Errors().size(), 2u);
        EXPECT_NE(Errors()[0].find(c.first), std::string::npos) << Errors()[0];
        EXPECT_NE(Errors()[1].find("Operative was not initialized! \"" + c.actor + "\""), std::string::npos) << Errors()[1];
        // A failed worker uses up no slot, so slot 0 is still free after each case.
        EXPECT_EQ(level->operatives[0].Get(), nullptr);
        // Ghost never got an object, so the parent is checked only for Anna and Bob.
        if (engine::GameObject* actor = launcher->spawned[c.actor].Get()) {
            EXPECT_EQ(actor->Parent(), nullptr);
        }
    }
}

TEST_F(SetupEventsTest, ActionWorkersNeedASpawnedActorAndAHome) {
    auto* home = MakeTarget<ActionOperativeTarget>("Porch", MakeNode("porch_node", {}));
    (void)home;
    auto init = [&](const std::string& actor, const std::string& place) {
        return Played(TimelineEventINITAO::CreateFromRow(*timeline, Row("INIT_AO", {actor}, {place}, {})));
    };

    TimelineEventINITAO* absent = init("Max", "Porch");
    EXPECT_EQ(absent->Operative(), nullptr);
    ASSERT_EQ(Errors().size(), 2u);
    EXPECT_NE(Errors()[0].find("Could not find actor on the scene: Max"), std::string::npos);
    EXPECT_NE(Errors()[1].find("Operative was not initialized! \"Max\""), std::string::npos);
    Errors().clear();

    Recruit("Max", MakeNode("max_node", {3, 0, 0}));
    ActionOperative* max = init("Max", "Porch")->Operative();
    ASSERT_NE(max, nullptr);
    EXPECT_EQ(max->role, TM_Operative::Role::Main);
    // Action workers have slots of their own, apart from those of the INIT_PC workers, and count
    // their roles from Main as well.
    EXPECT_EQ(level->actionOperatives[0].Get(), max);
    // Max stays on the node he stood on. The home is not his starting place, or this would be
    // porch_node.
    EXPECT_EQ(max->Current()->GetGameObject().Name(), "max_node");
    EXPECT_TRUE(Errors().empty());

    ActionOperative* again = init("Max", "Porch")->Operative();
    // A repeated row hands back the existing worker, as INIT_PC does, but here the repetition is
    // reported too.
    EXPECT_EQ(again, max);
    EXPECT_TRUE(Reported("Max is already an action operative!"));
    EXPECT_EQ(level->actionOperatives[1].Get(), nullptr);
    Errors().clear();

    // Without a home the worker is still made and takes its slot, uninitialised.
    Recruit("Ned");
    ActionOperative* ned = init("Ned", "Attic")->Operative();
    ASSERT_NE(ned, nullptr);
    EXPECT_TRUE(Reported("Place not found! \"Attic\""));
    EXPECT_TRUE(Reported("Ned has not found home ActionOperativeTarget!"));
    EXPECT_EQ(level->actionOperatives[1].Get(), ned);
}

TEST_F(SetupEventsTest, AFifthActionWorkerIsRefused) {
    MakeTarget<ActionOperativeTarget>("Porch", MakeNode("porch_node", {}));
    // All five share one home, which the rows accept, so the fifth is refused for want of a slot
    // alone.
    for (const char* name : {"A1", "A2", "A3", "A4", "A5"}) {
        Recruit(name);
        Played(TimelineEventINITAO::CreateFromRow(*timeline, Row("INIT_AO", {name}, {"Porch"}, {})));
    }
    EXPECT_TRUE(Reported(std::string(kAllTaken) + " \"A5\""));
    EXPECT_EQ(launcher->spawned["A5"]->GetComponent<ActionOperative>(), nullptr);
    // The last slot still belongs to A4: the refused worker did not push anyone out.
    EXPECT_EQ(level->actionOperatives[3]->GetGameObject().Name(), "A4");
}

TEST_F(SetupEventsTest, InventoryNeedsAWorkerInTheScene) {
    Recruit("Anna");
    // An object that is in the scene but is no worker, which separates "has no inventory" from "is
    // not in the scene".
    world->CreateObject("Lamp");
    // The inventory belongs to the worker component, so this row has to play before any INVENTORY
    // row for Anna.
    InitPC("Anna");
    struct Case {
        const char* actor;
        const char* error;
    };
    const Case cases[] = {{"Anna", nullptr},
                          {"Lamp", "INVENTORY Actor doesn't have inventory \"Lamp\""},
                          {"Nobody", "INVENTORY Actor is not in the scene \"Nobody\""}};
    for (const Case& c : cases) {
        Errors().clear();
        auto* event = Played(TimelineEventINVENTORY::CreateFromRow(*timeline, Row("INVENTORY", {c.actor}, {}, {"4"})));
        // A null error marks the case that is meant to succeed.
        if (!c.error) {
            EXPECT_TRUE(Errors().empty());
            EXPECT_EQ(event->actorOperative.Get(), level->operatives[0].Get());
        } else {
            EXPECT_TRUE(Reported(c.error)) << c.actor;
            EXPECT_EQ(event->actorOperative.Get(), nullptr);
        }
    }
}

TEST_F(SetupEventsTest, AFullInventoryTakesTheCrittersPlaceOnTheHudWhenTheScriptIsBuilt) {
    auto* ui = world->CreateObject("UIManager")->AddComponent<Root::ROOT_UIManager>();
    engine::GameObject* menuObject = world->CreateObject("GameplayMenu", nullptr, true);
    menuObject->SetActive(false);
    ui->gamePlayMenu.Reset(menuObject->AddComponent<Root::ROOT_IngameMenu>());
    engine::GameObject* hudObject = world->CreateObject("TM_HUD", nullptr, true);
    hudObject->SetActive(false);
    auto* hud = hudObject->AddComponent<TM_HUD>();
    engine::GameObject* holder = world->CreateObject("CritterHolder", hudObject, true);
    // The icon sits inside a holder, and it is the holder that gets switched on and off. The test
    // therefore watches the icon's parent and not the icon.
    hud->critterRawImage.Reset(world->CreateObject("CritterIcon", holder, true)->AddComponent<engine::Image>());
    auto* menu = world->CreateObject("TM_IngameMenu")->AddComponent<HudOnlyMenu>();
    menu->SetCurrentHUD(hud);
    // The same object is passed twice because it is both a component and a menu.
    Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT)->IngameMenu.Set(menu, menu);

    struct Case {
        const char* size;
        bool shown;
    };
    // The sizes alternate so that each row after the first has to change what the one before it
    // left: 7 hides the holder, 3 shows it, 7 hides it again and 0 shows it. Where the limit lies
    // between 3 and 7 is not settled here.
    for (const Case c : {Case{"7", false}, Case{"3", true}, Case{"7", false}, Case{"0", true}}) {
        // The event is built but not played, so the HUD must change while the row is being read.
        TimelineEventINVENTORY::CreateFromRow(*timeline, Row("INVENTORY", {"Anna"}, {}, {c.size}));
        EXPECT_EQ(holder->ActiveSelf(), c.shown) << c.size;
    }
    // The model is reached through a static call and does not belong to the fixture, so the menu
    // is taken out by hand. Otherwise the next test could meet a menu from this one.
    Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT)->IngameMenu.Set(nullptr, nullptr);
}

// --- Story customers ---

TEST_F(SetupEventsTest, AStoryCustomerStandsAtItsPlaceWithItsCompanionsBesideIt) {
    SpawnActor("Lea");
    SpawnActor("Kid");
    // Gran has just a template and Ghost has nothing, so the row meets all three kinds of
    // companion: spawned, still to be created, and impossible to create.
    AddPrefab("Gran");
    Root::Node* spotNode = MakeNode("bench_node", {4, 1, 0});
    auto* spot = MakeTarget<CustomerTarget>("Bench", spotNode);
    // Companions stand on the follower targets found on the customer's own place, so this
    // component goes on the same object as the CustomerTarget.
    auto* besideA = spot->GetGameObject().AddComponent<FollowerTarget>();
    besideA->node.Reset(MakeNode("beside_a", {5, 1, 0}));

    // The first name is the customer and the others are its companions, in the order of the row.
    auto* event = Played(TimelineEventINITSC::CreateFromRow(*timeline, Row("INIT_SC", {"Lea", "Kid", "Gran", "Ghost"}, {"Bench"}, {})));
    TM_StoryCustomer* lea = event->Customer();
    ASSERT_NE(lea, nullptr);
    EXPECT_EQ(lea->Current(), spotNode);
    EXPECT_EQ(lea->GetTransform().Position(), (engine::Vec3{4, 1, 0}));
    EXPECT_EQ(lea->GetGameObject().GetComponents<Root::PathWalker>().size(), 1u);
    // Ghost has no template: reported and left out.
    EXPECT_TRUE(Reported("Actor prefab doesn't exist \"Ghost\""));
    // Ghost leaves no gap in the list: Kid is entry 0 and Gran entry 1.
    ASSERT_EQ(lea->followers.size(), 2u);
    Follower* kid = lea->followers[0].Get();
    Follower* gran = lea->followers[1].Get();
    ASSERT_NE(kid, nullptr);
    ASSERT_NE(gran, nullptr);
    EXPECT_EQ(kid->customer.Get(), lea);
    EXPECT_EQ(kid->Current(), besideA->node.Get());
    EXPECT_EQ(gran->Current(), nullptr);  // one follower spot only
    EXPECT_NE(kid->GetGameObject().Name(), "Kid");
    // Searching backwards from position 0 can match only at the start, so this checks for a
    // prefix. A companion is renamed, but its new name still begins with the old one.
    EXPECT_EQ(kid->GetGameObject().Name().rfind("Kid", 0), 0u);
    EXPECT_EQ(kid->GetGameObject().GetComponents<Root::PathWalker>().size(), 1u);
}

TEST_F(SetupEventsTest, AnActorThatIsAlreadyAStoryCustomerGetsNoSecondOne) {
    SpawnActor("Lea");
    engine::GameObject* kid = SpawnActor("Kid");
    MakeTarget<CustomerTarget>("Bench", MakeNode("bench_node", {}));
    auto* first = Played(TimelineEventINITSC::CreateFromRow(*timeline, Row("INIT_SC", {"Lea", "Kid"}, {"Bench"}, {})));
    // Read after the first row, which has already renamed Kid. A second renaming would show up as
    // a difference at the end.
    const std::string kidName = kid->Name();
    auto* second = Played(TimelineEventINITSC::CreateFromRow(*timeline, Row("INIT_SC", {"Lea", "Kid"}, {"Bench"}, {})));
    EXPECT_TRUE(Reported("Actor already is a story customer: Lea"));
    ASSERT_NE(first->Customer(), nullptr);
    // The second event gets the customer made by the first, so rows that depend on it still have
    // one to work with.
    EXPECT_EQ(second->Customer(), first->Customer());
    EXPECT_EQ(launcher->spawned["Lea"]->GetComponents<TM_StoryCustomer>().size(), 1u);
    // The companion is still one follower, under the name it got the first time.
    EXPECT_EQ(first->Customer()->followers.size(), 1u);
    EXPECT_EQ(kid->GetComponents<Follower>().size(), 1u);
    EXPECT_EQ(kid->Name(), kidName);
}

TEST_F(SetupEventsTest, APlainCustomerBecomesAStoryCustomer) {
    engine::GameObject* lea = SpawnActor("Lea");
    // The spawned actor's own walker is removed first, so that the plain customer is the only
    // walker the row has to replace.
    world->Destroy(lea->GetComponent<Root::PathWalker>());
    lea->AddComponent<TM_Customer>();
    MakeTarget<CustomerTarget>("Bench", MakeNode("bench_node", {}));
    auto* event = Played(TimelineEventINITSC::CreateFromRow(*timeline, Row("INIT_SC", {"Lea"}, {"Bench"}, {})));
    ASSERT_NE(event->Customer(), nullptr);
    const auto customers = lea->GetComponents<TM_Customer>();
    // A story customer also counts as a plain customer, so a single result means that the old
    // component is gone and the new one stands in its place.
    ASSERT_EQ(customers.size(), 1u);
    EXPECT_EQ(customers[0], event->Customer());
}

TEST_F(SetupEventsTest, AStoryCustomerMayStartAtAPlaceThatIsNotShownYet) {
    SpawnActor("Lea");
    auto* spot = MakeTarget<CustomerTarget>("Bench", MakeNode("bench_node", {}));
    // Hidden places must be found too, since a level may show the place in a later row.
    spot->GetGameObject().SetActive(false);
    EXPECT_NE(Played(TimelineEventINITSC::CreateFromRow(*timeline, Row("INIT_SC", {"Lea"}, {"Bench"}, {})))->Customer(), nullptr);

    // A place the level lacks: reported, and the actor stays as it was.
    engine::GameObject* max = SpawnActor("Max");
    auto* lost = Played(TimelineEventINITSC::CreateFromRow(*timeline, Row("INIT_SC", {"Max"}, {"Pier"}, {})));
    EXPECT_EQ(lost->Customer(), nullptr);
    EXPECT_TRUE(Reported("Place not found! \"Pier\""));
    EXPECT_EQ(max->GetComponent<TM_Customer>(), nullptr);
    // The walker is still there, so the place has to be looked up before the actor is changed.
    // Failing halfway would leave Max unable to walk.
    EXPECT_NE(max->GetComponent<Root::PathWalker>(), nullptr);
}

TEST_F(SetupEventsTest, ASimpleServiceToAPlaceTheLevelLacksBringsNoCustomer) {
    SpawnActor("Lea");
    auto* event = TimelineEventSIMPLESERVICE::CreateFromRow(*timeline, Row("SIMPLE_SERVICE", {"Lea"}, {"Nowhere"}, {"tea"}));
    event->Play();
    EXPECT_TRUE(event->Finished);
    EXPECT_TRUE(Reported("SIMPLE_SERVICE target not found"));
    // The service would normally bring in Lea as a customer. With the target missing it ends
    // before creating one, so nobody is left waiting at a place that does not exist.
    EXPECT_TRUE(world->FindObjectsOfType<TM_Customer>(true).empty());
    EXPECT_EQ(event->afterServiceOrderTarget.Get(), nullptr);
}

// --- Actors' states and clickable actors ---

TEST_F(SetupEventsTest, StateGivesEveryMemberOfACustomerGroupTheSuffix) {
    // The sheet holds no more than its header. The group is put into its macros by hand, so the
    // test does not depend on how customer rows are parsed.
    level->CustomerSheet = std::make_unique<TM_CustomerSheet>(R"({"values": [["#object"]]})", "1", "Customers");
    auto group = Root::RandomExpr::Group();
    group->Add(std::make_unique<Root::RandomExpr>("Lea", 1.0f));
    group->Add(std::make_unique<Root::RandomExpr>("Max", 1.0f));
    level->CustomerSheet->macros.emplace("diners", std::move(group));
    Root::ROOT_ActorStateManager& states = Root::Service<Root::ROOT_ActorStateManager>();
    // The manager is a shared service and not part of the fixture, so it is initialised before and
    // after the test to keep suffixes from carrying over.
    states.Init();

    // The name is first looked up among the customer groups and stands for all its members if
    // found. Anna in the next row belongs to no group and is taken as an actor's name.
    Played(TimelineEventSTATE::CreateFromRow(*timeline, Row("STATE", {"diners"}, {}, {"wet"})));
    Played(TimelineEventSTATE::CreateFromRow(*timeline, Row("STATE", {"Anna"}, {}, {"dry"})));
    EXPECT_EQ(states.actorsAttachments["Lea"], "wet");
    EXPECT_EQ(states.actorsAttachments["Max"], "wet");
    EXPECT_EQ(states.actorsAttachments["Anna"], "dry");
    // The group's own name must not be stored as if it were an actor. The test asks with contains
    // because reading through [] would add the entry.
    EXPECT_FALSE(states.actorsAttachments.contains("diners"));
    Played(TimelineEventSTATE::CreateFromRow(*timeline, Row("STATE", {"Max"}, {}, {"sad"})));
    // A later row replaces the suffix and does not add to it: "wet" becomes "sad".
    EXPECT_EQ(states.actorsAttachments["Max"], "sad");
    states.Init();
}

TEST_F(SetupEventsTest, AClickableActorGetsOneTapAreaAndWalksTheTargetsOfALaterRow) {
    engine::GameObject* dog = SpawnActor("Dog");
    SpawnActor("Cat");
    MakeTarget<Root::ROOT_PathTarget>("Kennel", MakeNode("kennel_node", {}));
    MakeTarget<Root::ROOT_PathTarget>("Gate", MakeNode("gate_node", {}));

    auto* reach = TimelineEventTRYREACHTARGET::CreateFromRow(
        *timeline, Row("TRY_REACH_TARGET", {"Dog", "Cat"}, {"Gate", "Lost", "Kennel"}, {}));
    Played(reach);
    // Dog is spawned but has no clickable component yet. The row reports this and still finishes.
    EXPECT_TRUE(Reported("TRY_REACH_TARGET needs an earlier CLICKABLE_ACTOR row for \"Dog\""));

    Played(TimelineEventCLICKABLEACTOR::CreateFromRow(*timeline, Row("CLICKABLE_ACTOR", {"Dog"}, {"Kennel"}, {})));
    // The same row is played twice on purpose: the second time must reuse the component, or one
    // tap would be handled by two of them.
    Played(TimelineEventCLICKABLEACTOR::CreateFromRow(*timeline, Row("CLICKABLE_ACTOR", {"Dog"}, {"Kennel"}, {})));
    ASSERT_EQ(dog->GetComponents<ClickableActor>().size(), 1u);

    auto* again = TimelineEventTRYREACHTARGET::CreateFromRow(
        *timeline, Row("TRY_REACH_TARGET", {"Dog", "Cat"}, {"Gate", "Lost", "Kennel"}, {"trot"}));
    Played(again);
    ClickableActor* clickable = dog->GetComponent<ClickableActor>();
    // The row names three places, and Lost is left out. The two that remain replace the Kennel set
    // by the CLICKABLE_ACTOR row; had they been added to it, there would be three.
    ASSERT_EQ(clickable->_targets.size(), 2u);
    EXPECT_EQ(clickable->_targets[0]->gameObject()->Name(), "Gate");
    EXPECT_EQ(clickable->_targets[1]->gameObject()->Name(), "Kennel");
    ASSERT_EQ(clickable->_associatedActors.size(), 1u);
    EXPECT_EQ(clickable->_associatedActors[0]->gameObject()->Name(), "Cat");
    EXPECT_EQ(clickable->_walkAnimationName, "trot");
}

// The level's preparation readies every minigame launcher of the scene, those a script shows
// later included: a station hidden until its level's TOGGLE row would otherwise start its runs
// without its reward's star times, and its missing parts would never be reported.
class LauncherPreparationTest : public SetupFixture {
protected:
    // The level manager's preparation, which its gameplay start runs.
    class PreparingLevel : public TimeManagement::TM_LevelManager {
    public:
        using TM_LevelManager::PrepareComponentsForGameplay;
    };
};

TEST_F(LauncherPreparationTest, ShownAndHiddenLaunchersAreBothPreparedAtTheLevelsStart) {
    const struct {
        const char* name;
        bool shown;
    } stations[] = {{"ShownStation", true}, {"HiddenStation", false}};
    for (const auto& s : stations) {
        engine::GameObject* object = world->CreateObject(s.name);
        object->AddComponent<TimeManagement::MinigameLauncher>();
        // Set after the component is added, so both launchers are complete and differ only in
        // being shown or hidden.
        object->SetActive(s.shown);
    }
    // Capturing starts after the stations are made, so it holds what the preparation logs and
    // nothing from the setup.
    engine::LogCapture capture;
    world->CreateObject("preparing level")->AddComponent<PreparingLevel>()->PrepareComponentsForGameplay();
    // Neither has a minigame or a reward: the preparation says so of each, once.
    for (const auto& s : stations) {
        SCOPED_TRACE(s.name);
        int reports = 0;
        // Each comparison adds 0 or 1, so the sum is the number of log entries that name this
        // station.
        for (const auto& entry : capture.Entries())
            reports += entry.message.find(std::string("Minigame not connected in ") + s.name) != std::string::npos;
        // A count of 0 would mean that the launcher was passed over, as a search limited to active
        // objects would do with the hidden one. A count of 2 would mean that it was prepared
        // twice.
        EXPECT_EQ(reports, 1);
    }
}

}  // namespace
}  // namespace tmsetup
