// The level's objectives: the kinds and their N*item parameters, which pieces a kind counts,
// the levels row they are read from, their HUD widgets, and the main one ending the level.
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/Switches.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/MRG_LevelData.h"
#include "progress/ROOT_LevelData.h"
#include "mechanics/merge/MRG_BoardManager.h"
#include "mechanics/merge/MRG_HUD.h"
#include "mechanics/merge/MRG_HudObjective.h"
#include "mechanics/merge/MRG_IngameMenu.h"
#include "mechanics/merge/MRG_Objective.h"
#include "mechanics/merge/MRG_ObjectiveDescription.h"
#include "mechanics/merge/MRG_ObjectiveFactory.h"
#include "mechanics/merge/MRG_ObjectivesManager.h"
#include "mechanics/merge/MRG_UIManager.h"
#include "mechanics/merge/MergeBoardFixture.h"
#include "mechanics/merge/MergeLevelFixture.h"
#include "mechanics/merge/MergeObjectivesFixture.h"
#include "ui/SkinableButton.h"

namespace {

using namespace Merge;
using MergeTest::PieceNamed;

// Checks the merge objectives in three layers: the factory's parsing of kinds and parameters,
// counting against the event bus, and the whole level flow. In the counting tests the factory
// attaches objectives to the manager's game object, Init starts them, and events raised on the bus
// drive their counts. The flow tests install a levels row first, then play to gameplay, where the
// manager builds its objectives from that row and pairs them with HUD widgets. From there a bus
// event moves a count, the widget's text and the hub's progress event, and reaching the main goal
// ends the level after a short delay.
struct ParameterCase {
    const char* parameters;
    int goal;
    const char* item;
};

TEST(MergeObjectiveParameters, CountStarItemWithAnyAndBadCounts) {
    // A star splits the count from the item, and text without one is an item with a goal of 1. The
    // word any, in whatever case, becomes an empty item name. A count that cannot be read falls
    // back to 1, and a single space is enough for that: "3 *pear" gives 1, not 3. A negative count
    // is kept as it stands.
    const ParameterCase cases[] = {{"3*apple", 3, "apple"}, {"apple4", 1, "apple4"}, {"Any", 1, ""},
                                   {"2*any", 2, ""},        {"ANY", 1, ""},          {"", 1, ""},
                                   {"x*apple", 1, "apple"}, {"5*", 5, ""},           {"2*Apple2", 2, "Apple2"},
                                   {"-1*pear", -1, "pear"}, {"3 *pear", 1, "pear"}};
    for (const ParameterCase& c : cases) {
        MRG_ObjectiveMerge objective;
        // The goal starts at a value no case expects, so a row that wants 1 passes because the
        // call wrote it and not because of a default.
        objective.goal = 99;
        MRG_ObjectiveFactory::SetObjectiveParameters(c.parameters, &objective);
        EXPECT_EQ(objective.goal, c.goal) << c.parameters;
        EXPECT_EQ(objective.ItemName, c.item) << c.parameters;
    }
    MRG_ObjectiveFactory::SetObjectiveParameters("3*apple", nullptr);  // no objective: nothing
}

struct KindCase {
    const char* name;
    MRG_ObjectiveTypeEnum kind;
};

// An unknown name and the name NONE both come back as NONE, so the logged error is what tells them
// apart.
TEST(MergeObjectiveKinds, KindNamesParseIgnoringCaseAndAnUnknownOneIsReported) {
    // Errors reach the console in debug mode, a switch of the world.
    engine::World world;
    Root::Reach<Root::Switches>().DebugMode(true);
    const KindCase cases[] = {{"MERGE", MRG_ObjectiveTypeEnum::MERGE},
                              {"merge", MRG_ObjectiveTypeEnum::MERGE},
                              {"Merge", MRG_ObjectiveTypeEnum::MERGE},
                              {"merge_5", MRG_ObjectiveTypeEnum::MERGE_5},
                              {"Create", MRG_ObjectiveTypeEnum::CREATE},
                              {"UNLOCK", MRG_ObjectiveTypeEnum::UNLOCK},
                              {"destroy_rock", MRG_ObjectiveTypeEnum::DESTROY_ROCK},
                              {"OPEN_CRATE", MRG_ObjectiveTypeEnum::OPEN_CRATE},
                              {"harvest", MRG_ObjectiveTypeEnum::HARVEST},
                              {"Catch_Flying_Objects", MRG_ObjectiveTypeEnum::CATCH_FLYING_OBJECTS},
                              {"COLLECT", MRG_ObjectiveTypeEnum::COLLECT},
                              {"NONE", MRG_ObjectiveTypeEnum::NONE}};
    {
        // The capture lives just for this block, and its zero errors include the NONE row: that
        // name is a known kind.
        engine::LogCapture log;
        for (const KindCase& c : cases) EXPECT_EQ(MRG_ObjectiveFactory::GetObjectiveTypeEnum(c.name), c.kind) << c.name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
    // Case is ignored but nothing else is: a missing underscore or a leading space makes the name
    // unknown. The capture inside the loop is new for each name, so a message from an earlier one
    // cannot satisfy a later check.
    for (const char* unknown : {"JUMP", "MERGE5", " MERGE", ""}) {
        engine::LogCapture log;
        EXPECT_EQ(MRG_ObjectiveFactory::GetObjectiveTypeEnum(unknown), MRG_ObjectiveTypeEnum::NONE) << unknown;
        EXPECT_TRUE(log.Contains("Error on parsing enum objective type: Objective type not found! Type:" +
                                     std::string(unknown) + "\n",
                                 engine::LogLevel::Error))
            << unknown;
    }
    // The numeric values are pinned, so a kind inserted ahead of these two shows up here as a
    // failure.
    EXPECT_EQ(static_cast<int>(MRG_ObjectiveTypeEnum::CATCH_FLYING_OBJECTS), 8);
    EXPECT_EQ(static_cast<int>(MRG_ObjectiveTypeEnum::COLLECT), 9);
}

// One pairing of an objective's item with the id of a piece, and whether the piece should count.
struct MatchCase {
    const char* item;
    const char* piece;
    bool counted;
};

TEST(MergeObjectiveMatching, AnItemWithoutADigitCountsEveryLevelOfItsNameOnly) {
    // An item without a digit is compared with the piece's name without its level: "applepie1"
    // becomes "applepie", which is not "apple", though it begins with it. An item with a digit
    // must match the whole id, so "apple2" refuses "apple21". Case is ignored both ways, and an
    // empty item accepts whatever comes.
    const MatchCase cases[] = {
        {"apple", "apple1", true},   {"apple", "apple2", true},    {"apple", "Apple3", true},
        {"apple", "applepie1", false}, {"apple", "pear1", false},  {"apple", "apple", true},
        {"APPLE", "apple2", true},   {"apple2", "apple2", true},   {"apple2", "apple1", false},
        {"apple2", "apple3", false}, {"apple2", "APPLE2", true},   {"apple2", "apple21", false},
        {"", "pear1", true},         {"", "coin1", true},          {"feather", "feather", true},
        {"apple", "", false}};
    for (const MatchCase& c : cases) {
        MRG_ObjectiveMerge objective;
        objective.ItemName = c.item;
        EXPECT_EQ(objective.Counts(PieceNamed(c.piece).get()), c.counted) << c.item << " / " << c.piece;
    }
    // With an empty item there is nothing to compare, so even a null piece counts. A named item
    // needs a piece and refuses null.
    MRG_ObjectiveMerge any;
    EXPECT_TRUE(any.Counts(nullptr));
    MRG_ObjectiveMerge apples;
    apples.ItemName = "apple";
    EXPECT_FALSE(apples.Counts(nullptr));
    // The cut is made at the first digit and takes the rest of the text with it, not just trailing
    // digits: "apple12x" loses the x as well, and "7up" has nothing left.
    EXPECT_EQ(MRG_Objective::RemoveLastDigits("apple12x"), "apple");
    EXPECT_EQ(MRG_Objective::RemoveLastDigits("7up"), "");
}

// A merge scene's board with the objectives manager beside the bus.
class MergeObjectiveCounting : public MergeTest::BoardFixture {
protected:
    // The base set-up has to run first, because it provides the bus whose game object receives the
    // manager.
    void SetUp() override {
        BoardFixture::SetUp();
        manager = bus->GetGameObject().AddComponent<MRG_ObjectivesManager>();
    }
    // Creates an objective and starts it with Init. CreateObjective may return null, so a failed
    // creation is recorded as a test failure and null is passed on; callers that dereference the
    // result at once assert on it first.
    MRG_Objective* Make(const std::string& kind, const std::string& parameters) {
        MRG_Objective* objective = MRG_ObjectiveFactory::CreateObjective(kind, parameters);
        EXPECT_NE(objective, nullptr) << kind;
        if (objective) objective->Init();
        return objective;
    }
    MRG_ObjectivesManager* manager = nullptr;
};

TEST_F(MergeObjectiveCounting, ThreeStarAppleCountsApple2ButNotApplepie1AndStopsAtItsGoal) {
    MRG_Objective* merges = Make("MERGE", "3*apple");
    ASSERT_NE(merges, nullptr);
    // The factory takes no target object, so this pins where the objective ends up: beside the
    // manager.
    EXPECT_EQ(&merges->GetGameObject(), &manager->GetGameObject());
    const char* pieces[] = {"apple2", "applepie1", "apple1", "pear1", "Apple3", "apple1"};
    // Running count after each piece: apple2 makes 1, applepie1 leaves it, apple1 makes 2, pear1
    // leaves it, Apple3 makes 3. The last apple1 matches too, but the goal is reached and the
    // count stays at 3.
    const int counts[] = {1, 1, 2, 2, 3, 3};
    for (size_t i = 0; i < std::size(pieces); ++i) {
        bus->OnMergePieces(PieceNamed(pieces[i]).get());
        EXPECT_EQ(merges->Count(), counts[i]) << pieces[i];
        EXPECT_EQ(merges->IsComplete(), counts[i] == 3) << pieces[i];
    }
}

// Pairs a kind with a pointer to the bus member it should listen to, so one loop can raise nine
// different events.
struct EventCase {
    const char* kind;
    engine::Event<MRG_NodeData*> MRG_EventManager::*event;
};

TEST_F(MergeObjectiveCounting, EachKindCountsItsOwnBusEventOnly) {
    const EventCase cases[] = {{"CREATE", &MRG_EventManager::ProducePiece},
                               {"MERGE", &MRG_EventManager::MergePieces},
                               {"MERGE_5", &MRG_EventManager::Merge_5_Pieces},
                               {"UNLOCK", &MRG_EventManager::UnlockPiece},
                               {"DESTROY_ROCK", &MRG_EventManager::DestroyRock},
                               {"OPEN_CRATE", &MRG_EventManager::OpenCrate},
                               {"HARVEST", &MRG_EventManager::HarvestFromPiece},
                               {"CATCH_FLYING_OBJECTS", &MRG_EventManager::CatchFlyingObject},
                               {"COLLECT", &MRG_EventManager::CollectPiece}};
    std::vector<MRG_Objective*> objectives;
    // A goal of 9 is far above the single count expected, so an objective that counted twice would
    // show 2 and not be hidden by stopping at its goal.
    for (const EventCase& c : cases) objectives.push_back(Make(c.kind, "9*Any"));
    auto piece = PieceNamed("crate");
    for (size_t raised = 0; raised < std::size(cases); ++raised) {
        (bus->*cases[raised].event).Raise(piece.get());
        // The events are raised in table order and the counts are kept between rounds. After the
        // third one CREATE, MERGE and MERGE_5 stand at 1 and the rest at 0; an objective that also
        // heard a foreign event would be early or show 2.
        for (size_t i = 0; i < objectives.size(); ++i)
            EXPECT_EQ(objectives[i]->Count(), i <= raised ? 1 : 0) << cases[i].kind << " after " << cases[raised].kind;
    }
    // Cleared objectives count nothing until they are started again.
    for (MRG_Objective* o : objectives) o->Clear();
    for (const EventCase& c : cases) (bus->*c.event).Raise(piece.get());
    // Zero here proves two things about Clear: the earlier count of 1 is gone, and the second
    // round of events was not heard.
    for (size_t i = 0; i < objectives.size(); ++i) EXPECT_EQ(objectives[i]->Count(), 0) << cases[i].kind;
}

TEST_F(MergeObjectiveCounting, AMergeOfSixCountsOneMergeOneMergeOfFiveAndEachNewPiece) {
    MRG_Objective* merges = Make("MERGE", "5*Any");
    MRG_Objective* merges5 = Make("merge_5", "5*Any");
    MRG_Objective* created = Make("CREATE", "5*Any");
    // This objective stops at its goal of 2, so its count shows that at least two of the three
    // created pieces are apple2 and says nothing about the third.
    MRG_Objective* apple2s = Make("CREATE", "2*apple2");
    MRG_Objective* unlocked = Make("UNLOCK", "5*Any");
    MRG_Objective* rocks = Make("DESTROY_ROCK", "5*apple");
    // Six connected apple1, one behind a lock and one under a rock. Both take part in the merge,
    // which is why a single call also yields one unlock and one destroyed rock. The rock objective
    // asks for apple and accepts the apple1 that was under it.
    Lay({{"apple1", "apple1(2)", "apple1(Rock)"}, {"apple1", "apple1", "apple1"}});
    ASSERT_TRUE(rule->Merge(Node(0, 0), Node(0, 0)));
    EXPECT_EQ(merges->Count(), 1);
    EXPECT_EQ(merges5->Count(), 1);
    EXPECT_EQ(created->Count(), 3);
    EXPECT_EQ(apple2s->Count(), 2);
    EXPECT_TRUE(apple2s->IsComplete());
    EXPECT_EQ(unlocked->Count(), 1);
    EXPECT_EQ(rocks->Count(), 1);
}

TEST_F(MergeObjectiveCounting, ANameThatIsNoKindGivesNoObjective) {
    engine::LogCapture log;
    EXPECT_EQ(MRG_ObjectiveFactory::CreateObjective("JUMP", "2*apple"), nullptr);
    EXPECT_EQ(MRG_ObjectiveFactory::CreateObjective("NONE", "2*apple"), nullptr);
    EXPECT_EQ(manager->GetGameObject().GetComponent<MRG_Objective>(), nullptr);
    // Two calls gave null but just one error: JUMP fails to parse, while NONE parses and simply
    // has no objective to create.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// The level flow with the real objectives: the orchard's location sheet, the bus, the
// objectives manager and a HUD with one main and three side widgets.
class MergeObjectivesFlow : public merge_test::MergeLevelFixture {
protected:
    void SetUp() override {
        MergeLevelFixture::SetUp();
        world->Destroy(&objectives->GetGameObject());  // the fake objectives give way to the real ones
        engine::GameObject& base = levelManager->GetGameObject();
        bus = base.AddComponent<MRG_EventManager>();
        manager = base.AddComponent<MRG_ObjectivesManager>();
        // The merge screens: the UI manager's in-game menu, whose current HUD holds the widgets.
        auto* ui = base.AddComponent<MRG_UIManager>();
        engine::GameObject* menuObject = world->CreateObject("IngameMenu", nullptr, true);
        auto* menu = menuObject->AddComponent<MRG_IngameMenu>();
        ui->_mrgIngameMenu.Reset(menu);
        engine::GameObject* hudObject = world->CreateObject("HUD Horizontal", menuObject, true);
        auto* hud = hudObject->AddComponent<MRG_HUD>();
        // The creation order fixes the indices the tests use: widget 0 belongs to the main
        // objective and 1 to 3 to the side ones.
        for (const char* name : {"MainHudObjective", "SideHudObjective1", "SideHudObjective2", "SideHudObjective3"}) {
            engine::GameObject* o = world->CreateObject(name, hudObject, true);
            auto* widget = o->AddComponent<MRG_HudObjective>();
            widget->SkinableButton.Reset(o->AddComponent<Root::SkinableButton>());
            widget->Init();
            widgets.push_back(widget);
        }
        hud->MainHudObjective.Reset(widgets[0]);
        hud->SideHudObjective1.Reset(widgets[1]);
        hud->SideHudObjective2.Reset(widgets[2]);
        hud->SideHudObjective3.Reset(widgets[3]);
        hud->InitStartUI();
        menu->SetCurrentHUD(hud);
        // Despite the event's name the main objective's progress arrives here as well, so the list
        // mixes both in the order they were counted.
        hub->SideObjectiveProgress.Add([this](Root::ROOT_Objective*, int count, int goal) {
            progress.push_back(std::to_string(count) + "/" + std::to_string(goal));
        });
        world->Step(1.0f / 60.0f);
    }
    // The merge model is shared and points at the manager that sheets owns. It is reset here,
    // while that manager is still alive, so the next test does not start with a dangling pointer.
    void TearDown() override {
        MergeTest::MergeModel() = {};
        MergeLevelFixture::TearDown();
    }
    // Must be called before PlayToGameplay, since the row is read while the level loads. Missing
    // columns are padded with empty text. The second row gives the tests a level after 2_1, with a
    // single objective.
    void UseRow(std::vector<std::string> objectiveColumns) {
        sheets = MergeTest::UseObjectiveSheets("2_orchard", {MergeTest::LevelsRow("2_1", std::move(objectiveColumns)),
                                                             MergeTest::LevelsRow("2_2", {"UNLOCK", "4*Any"})});
    }
    // The index is the position in the manager's list, not the side slot; the two differ once an
    // unknown kind has been skipped. Past the end it gives null.
    MRG_Objective* At(size_t i) const { return i < manager->Objectives.size() ? manager->Objectives[i].Get() : nullptr; }
    std::string Shown(size_t widget) const { return widgets[widget]->Description; }
    // Raises the bus event alone, no board is involved. The name does not get in the way of
    // Merge:: inside the tests, because lookup before :: ignores functions.
    void Merge(const std::string& id) { bus->OnMergePieces(PieceNamed(id).get()); }

    // Keeps the main manager alive for as long as the merge model points at it.
    std::unique_ptr<MergeTest::LevelsOnlyMainManager> sheets;
    MRG_EventManager* bus = nullptr;
    MRG_ObjectivesManager* manager = nullptr;
    std::vector<MRG_HudObjective*> widgets;
    std::vector<std::string> progress;
};

TEST_F(MergeObjectivesFlow, TheLevelsRowGivesTheMainObjectiveThenEachSideOneWithItsWidgetAndText) {
    UseRow({"MERGE", "3*apple", "COLLECT", "Any", "CREATE", "2*apple2", "MERGE_5", "Any"});
    PlayToGameplay();
    ASSERT_EQ(manager->Objectives.size(), 4u);
    using O = MRG_ObjectivesManager::ObjectiveOrderEnum;
    const O orders[] = {O::MAIN, O::SIDE_1, O::SIDE_2, O::SIDE_3};
    // The text is a description, a line break, then goal and item joined by a star. "Any" has an
    // empty item, so it takes the description without parameter and leaves "1*"; "3*apple" takes
    // the one with parameter.
    const char* texts[] = {"Merge these pieces\n3*apple", "Collect coins\n1*", "Make these pieces\n2*apple2",
                           "Merge five or more pieces at once\n1*"};
    const char* names[] = {"Merge", "Collect", "Create", "Merge five"};
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_NE(At(i), nullptr) << i;
        EXPECT_EQ(At(i)->ObjectiveOrderEnum, orders[i]) << i;
        EXPECT_EQ(manager->GetObjective(orders[i]), At(i)) << i;
        EXPECT_EQ(At(i)->description, texts[i]) << i;
        EXPECT_EQ(At(i)->DisplayName, names[i]) << i;
        EXPECT_EQ(At(i)->HudObjective.Get(), widgets[i]) << i;
        EXPECT_TRUE(widgets[i]->GetGameObject().ActiveSelf()) << i;
        EXPECT_EQ(Shown(i), texts[i]) << i;
    }
    // The CREATE kind is built as this class, whose name differs from the kind's.
    EXPECT_NE(dynamic_cast<MRG_ObjectiveProduce*>(At(2)), nullptr);
    EXPECT_EQ(At(2)->goal, 2);
    EXPECT_EQ(At(2)->ItemName, "apple2");
    // The level flow reads them through the interface it knows.
    EXPECT_EQ(Merge::MRG_LevelManager::LevelObjectives(), manager);
    EXPECT_FALSE(levelManager->IsLevelCompleted());
}

TEST_F(MergeObjectivesFlow, TheMainObjectiveReachedEndsTheLevelWonThroughTheSharedCompletion) {
    // Set before playing, because the difficulty is what the level and side objective records are
    // checked for below.
    profile->SetCurrentDifficulty(Root::Difficulty::Hard);
    UseRow({"MERGE", "3*apple", "COLLECT", "Any"});
    PlayToGameplay();
    bus->OnCollectPiece(PieceNamed("coin1").get());
    EXPECT_EQ(Shown(1), "Collect coins\n1* (DONE!)");
    // Two of these four match apple, so the main objective stands at 2 of 3 and the next apple
    // decides.
    for (const char* id : {"apple1", "applepie1", "apple2", "pear1"}) Merge(id);
    EXPECT_FALSE(manager->IsMainObjectiveCompleted());
    Merge("apple3");
    EXPECT_TRUE(manager->IsMainObjectiveCompleted());
    EXPECT_EQ(Shown(0), "Merge these pieces\n3*apple (DONE!)");
    // The side objective reports first with 1/1, then the three apples. applepie1 and pear1 leave
    // no entry, so progress is raised for counted pieces and not for refused ones.
    EXPECT_EQ(progress, (std::vector<std::string>{"1/1", "1/3", "2/3", "3/3"}));
    Merge("apple1");  // counted no further
    EXPECT_EQ(At(0)->Count(), 3);

    // The level does not end in the same frame: nothing has happened after 0.5 seconds, and the
    // transition has been called once by 0.7.
    Advance(0.5f);
    EXPECT_TRUE(launcher->calls.empty());
    Advance(0.2f);
    EXPECT_EQ(launcher->calls, std::vector<std::string>{"OnTransition"});
    ASSERT_TRUE(levelManager->IsLevelCompleted());
    LeaveGameplay();
    const int hard = static_cast<int>(Root::Difficulty::Hard);
    Root::ROOT_LevelData* record = profile->GetLevelData("2_1");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->completed);
    EXPECT_EQ(record->stars.front(), hard);
    Merge::MRG_LevelData* mergeRecord = Merge::MRG_PlayerProfile::GetLevelData("2_1");
    ASSERT_NE(mergeRecord, nullptr);
    // One slot per side objective, holding the difficulty it was reached at. The row fills just
    // the first side column, so the other two stay at -1.
    EXPECT_EQ(mergeRecord->sideObjectives, (std::vector<int>{hard, -1, -1}));
    EXPECT_EQ(completed, std::vector<std::string>{"2_1"});
    EXPECT_TRUE(profile->IsLevelUnlocked("2_2"));
}

TEST_F(MergeObjectivesFlow, ASideObjectiveCountsOneTwoThreeOfThreeAndIsOnlyMarkedDone) {
    UseRow({"MERGE", "5*Any", "COLLECT", "3*Any"});
    PlayToGameplay();
    for (int i = 0; i < 3; ++i) bus->OnCollectPiece(PieceNamed("coin1").get());
    EXPECT_EQ(progress, (std::vector<std::string>{"1/3", "2/3", "3/3"}));
    EXPECT_TRUE(At(1)->IsComplete());
    EXPECT_EQ(Shown(1), "Collect coins\n3* (DONE!)");
    EXPECT_EQ(Shown(0), "Merge any pieces\n5*");
    // A full second is longer than the delay before a won level's transition, so an empty call
    // list means no ending was scheduled.
    Advance(1.0f);
    EXPECT_TRUE(launcher->calls.empty());
    EXPECT_FALSE(levelManager->IsLevelCompleted());
}

TEST_F(MergeObjectivesFlow, AnUnknownKindIsReportedAndTheLevelStillPlaysToItsEnd) {
    UseRow({"MERGE", "1*Any", "JUMP", "2*apple", "COLLECT", "Any"});
    // Opened before the level is played, as the bad kind is reported during loading.
    engine::LogCapture log;
    PlayToGameplay();
    EXPECT_TRUE(log.Contains("Error on parsing enum objective type: Objective type not found! Type:JUMP",
                             engine::LogLevel::Error));
    ASSERT_EQ(manager->Objectives.size(), 2u);
    using O = MRG_ObjectivesManager::ObjectiveOrderEnum;
    // The slot of the unknown kind stays empty and the later objective keeps SIDE_2 from its
    // column, although it is second in the list.
    EXPECT_EQ(manager->GetObjective(O::SIDE_1), nullptr);
    ASSERT_NE(manager->GetObjective(O::SIDE_2), nullptr);
    // The side objective after the unknown one takes the next free widget.
    EXPECT_EQ(At(1)->HudObjective.Get(), widgets[1]);
    Merge("pear1");
    Advance(0.7f);
    EXPECT_EQ(launcher->calls, std::vector<std::string>{"OnTransition"});
    EXPECT_TRUE(levelManager->IsLevelCompleted());
}

TEST_F(MergeObjectivesFlow, WithoutAGoalColumnTheLevelIsNeverCompletedByItsObjectives) {
    UseRow({"", "", "COLLECT", "Any"});
    PlayToGameplay();
    bus->OnCollectPiece(PieceNamed("coin1").get());
    engine::LogCapture log;
    // Asked twice on purpose: the missing main objective is reported on each call, which makes two
    // errors, and the answer is false both times.
    EXPECT_FALSE(manager->IsMainObjectiveCompleted());
    EXPECT_FALSE(manager->IsMainObjectiveCompleted());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("There is no main objective for this level!", engine::LogLevel::Error));
    EXPECT_TRUE(launcher->calls.empty());
}

TEST_F(MergeObjectivesFlow, LoadingAgainStartsFromScratchAndOldObjectivesCountNoMore) {
    UseRow({"MERGE", "3*Any", "COLLECT", "2*Any"});
    PlayToGameplay();
    Merge("apple1");
    // A weak reference watches the first objective without keeping it alive.
    engine::Weak<MRG_Objective> old = manager->Objectives[0];
    manager->LoadObjectives();
    // Raised before the next frame, when the replaced objective may not be destroyed yet; it must
    // already have stopped listening.
    Merge("apple1");
    world->Step(1.0f / 60.0f);
    EXPECT_FALSE(old);
    ASSERT_EQ(manager->Objectives.size(), 2u);
    // The merge before the reload is forgotten and the one after it counted once.
    EXPECT_EQ(At(0)->Count(), 1);
    EXPECT_EQ(Shown(0), "Merge any pieces\n3*");
}

TEST_F(MergeObjectivesFlow, ResettingTheBoardCountsFromZeroWithThePlainTexts) {
    auto* board = levelManager->GetGameObject().AddComponent<MRG_BoardManager>();
    UseRow({"MERGE", "3*Any", "COLLECT", "Any"});
    PlayToGameplay();
    Merge("apple1");
    Merge("apple1");
    bus->OnCollectPiece(PieceNamed("coin1").get());
    ASSERT_EQ(Shown(1), "Collect coins\n1* (DONE!)");
    // Unlike LoadObjectives, the reset is checked on the same list: counts return to zero and the
    // done mark leaves the widget's text.
    board->ResetBoard();
    EXPECT_EQ(At(0)->Count(), 0);
    EXPECT_FALSE(At(1)->IsComplete());
    EXPECT_EQ(Shown(1), "Collect coins\n1*");
    Merge("apple1");  // subscribed again, once
    EXPECT_EQ(At(0)->Count(), 1);
}

TEST_F(MergeObjectivesFlow, TheDebugCompletionsMarkObjectivesDoneWithoutEventsOrALevelEnd) {
    UseRow({"MERGE", "3*Any", "COLLECT", "Any"});
    PlayToGameplay();
    // The objectives become complete without a bus event, so no progress is reported, and the main
    // one being complete does not start the level's ending.
    manager->FinishAllObjectives();
    EXPECT_TRUE(manager->IsMainObjectiveCompleted());
    EXPECT_TRUE(At(1)->IsComplete());
    EXPECT_EQ(Shown(0), "Merge any pieces\n3* (DONE!)");
    EXPECT_TRUE(progress.empty());
    Advance(1.0f);
    EXPECT_TRUE(launcher->calls.empty());

    // On a manager with no objectives yet: the level's are added and marked successful.
    auto* spare = world->CreateObject("Spare")->AddComponent<MRG_ObjectivesManager>();
    // Loads by level id, so it takes the 2_2 row although 2_1 is being played: one UNLOCK
    // objective, which becomes the main one.
    spare->DebugLoadAndFinishObjectives("2_2");
    ASSERT_EQ(spare->Objectives.size(), 1u);
    EXPECT_TRUE(spare->IsMainObjectiveCompleted());
    EXPECT_TRUE(spare->Objectives[0]->Success());
    // No widget is attached on this path, and the objective sits on the spare manager's own
    // object, not beside the level's manager.
    EXPECT_EQ(spare->Objectives[0]->HudObjective.Get(), nullptr);
    EXPECT_EQ(&spare->Objectives[0]->GetGameObject(), &spare->GetGameObject());
}

}  // namespace
