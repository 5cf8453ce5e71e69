// The mechanic's tutorial manager and kinds: what it makes, what the player must tap when a
// tutorial points at the playing field, the order-bubble kind, and the specific events.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "TutorialsFixture.h"
#include "core/ROOT_EventManager.h"
#include "engine/ui/Selectable.h"
#include "mechanics/time_management/guidance/TM_TutorialManager.h"
#include "mechanics/time_management/guidance/TM_TutorialTriggerEventManager.h"
#include "mechanics/time_management/guidance/TutorialMinigame.h"
#include "mechanics/time_management/guidance/TutorialShowElementOnOrder.h"
#include "mechanics/time_management/shell/Critter.h"

namespace tmtest {
namespace {

using namespace TimeManagement;

class MechanicTutorials : public TutorialsFixture {
public:
    // Runs the tap the input manager lets through.
    void TapBlocked() {
        // The action is held in a local, so it stays alive while it runs even if the tap ends the
        // tutorial and clears the blocker. The assertion leaves this helper early, because calling
        // an empty std::function throws.
        std::function<void()> action;
        engine::GameObject* object = nullptr;
        input->GetTutorialBlocker(action, object);
        ASSERT_TRUE(action);
        action();
    }
    // Matches part of a message anywhere in the error log, so it tells that an error was reported
    // but not when or how often.
    bool Reported(const std::string& fragment) const {
        for (const std::string& e : Root::ROOT_DebugManager::errorLog())
            if (e.find(fragment) != std::string::npos) return true;
        return false;
    }
};

TEST_F(MechanicTutorials, TheManagerMakesItsTriggersAndItsOwnKinds) {
    ASSERT_NE(mechanic->TriggerEventManager(), nullptr);
    // The accessor must hand out the very object the manager owns, not a second one with triggers
    // of its own.
    EXPECT_EQ(mechanic->TriggerEventManager(), mechanic->TutorialTriggerEventManager.get());
    EXPECT_NE(mechanic->TriggerEventManager()->GetTutorialTriggerEventByName("OrderShown"), nullptr);
    EXPECT_NE(mechanic->TriggerEventManager()->GetTutorialTriggerEventByName("ContentLoaded"), nullptr);
    struct Case {
        std::string id;
        std::function<bool(Root::ROOT_Tutorial*)> isKind;  // null: the mechanic makes none
    };
    const std::vector<Case> cases = {
        {"tut_ShowElementOnOrder", [](Root::ROOT_Tutorial* t) { return dynamic_cast<TutorialShowElementOnOrder*>(t) != nullptr; }},
        {"tut_Minigame", [](Root::ROOT_Tutorial* t) { return dynamic_cast<TutorialMinigame*>(t) != nullptr; }},
        // Ids are exact; the core's own kinds are left to the core.
        {"tut_showElementOnOrder", nullptr},
        {"tut_minigame", nullptr},
        {"tut_TutorialDummy", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::shared_ptr<Root::ROOT_Tutorial> made = mechanic->GetTutorialInstanceByID(c.id);
        // A null check marks an id the mechanic must refuse. Ids differing only in case, such as
        // "tut_minigame", are refused too.
        if (!c.isKind) {
            EXPECT_EQ(made, nullptr);
            continue;
        }
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(c.isKind(made.get()));
        // A fresh one each time: tutorials of one kind keep their own state.
        EXPECT_NE(mechanic->GetTutorialInstanceByID(c.id), made);
    }
    EXPECT_TRUE(mechanic->ObjectActionHandler());
    EXPECT_TRUE(mechanic->ObjectClearHandler());
}

TEST_F(MechanicTutorials, RowsUseTheMechanicsTriggersAndKindsAndTheCoresOtherKinds) {
    // The four rows pair kinds and triggers differently: the mechanic's own kind with its own
    // trigger, its minigame, a core kind, and a trigger name that cannot be resolved. That last
    // row must give no tutorial and leave a warning, while the other rows still load.
    Load({{"own", "", "tut_ShowElementOnOrder()", "OrderShown", "coffee"},
          {"minigame", "", "tut_Minigame(skipClick)", "InventoryFull"},
          {"core_trigger", "", "tut_TutorialDummy()", "GameplayStarted"},
          {"unknown", "", "tut_TutorialDummy()", "LevelStarted"}});
    EXPECT_NE(dynamic_cast<TutorialShowElementOnOrder*>(Find("own")), nullptr);
    // The mechanic's minigame kind, read from its sheet like any tutorial: trigger and actions.
    Root::ROOT_Tutorial* minigame = Find("minigame");
    ASSERT_NE(minigame, nullptr);
    EXPECT_NE(dynamic_cast<TutorialMinigame*>(minigame), nullptr);
    EXPECT_EQ(minigame->TriggerEvent()->ToString(), "InventoryFull");
    // The text between the parentheses of the kind becomes the action list, so
    // "tut_Minigame(skipClick)" gives the single action skipClick.
    EXPECT_EQ(minigame->Data().Actions, std::vector<std::string>{"skipClick"});
    ASSERT_NE(Find("core_trigger"), nullptr);
    EXPECT_EQ(dynamic_cast<TM_Tutorial*>(Find("core_trigger")), nullptr) << "a core kind stays the core's";
    EXPECT_EQ(Find("unknown"), nullptr);
    EXPECT_TRUE(Root::ROOT_DebugManager::warningLog().size() > 0);
}

// --- What the player must tap ---

struct TapCase {
    // Also the source of the generated test's name, so two cases must still differ once their
    // punctuation has been replaced.
    std::string name;
    // Builds the object the tutorial selects; says which object must then be tapped (null:
    // the core's rules apply and the input manager's blocker stays as it was).
    std::function<engine::GameObject*(MechanicTutorials&, engine::GameObject*& mustTap)> build;
};

class TapRules : public MechanicTutorials, public ::testing::WithParamInterface<TapCase> {};

// Each case ends in one of two ways. Either the blocker moves to the object that must be tapped
// and no click handler is left on a button, or the blocker stays put and the tutorial hooks the
// selected button instead.
TEST_P(TapRules, OnlyTheRightObjectGoesThrough) {
    const TapCase& c = GetParam();
    // The trigger is not fired in this test; the tutorial is needed only as the owner of whatever
    // the handler sets up.
    Load({{"t", "", "tut_TutorialDummy()", "InventoryFull"}});
    Root::ROOT_Tutorial* tutorial = Find("t");
    ASSERT_NE(tutorial, nullptr);
    engine::GameObject* mustTap = nullptr;
    engine::GameObject* selected = c.build(*this, mustTap);
    // Puts a known object in the blocker first, so that "left as it was" can be told apart from
    // "cleared" and from "replaced".
    input->SetTutorialBlocker(dummy, {});
    TM_TutorialManager::HandleObjectAction(tutorial, selected);
    if (mustTap) {
        EXPECT_EQ(BlockedFor(), mustTap) << c.name;
        EXPECT_TRUE(BlockerFinishes()) << c.name;
        // Nothing was hung on a button of the object.
        if (auto* button = selected->GetComponent<engine::Button>()) {
            // DropButtonClick tells whether the tutorial was holding a click on that button. False
            // here means none was hooked, which matters for the item that also carries a button.
            EXPECT_FALSE(tutorial->DropButtonClick(button)) << c.name;
        }
    } else {
        EXPECT_EQ(BlockedFor(), dummy) << c.name;
        auto* button = selected->GetComponent<engine::Button>();
        // A case without a mustTap has to select an object with a button, since the core's rule is
        // checked through that button's click.
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(tutorial->DropButtonClick(button)) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Objects, TapRules,
    ::testing::Values(
        TapCase{"an item", [](MechanicTutorials& f, engine::GameObject*& tap) { return tap = &f.Make<Item>("coffee")->GetGameObject(); }},
        TapCase{"an order target",
                [](MechanicTutorials& f, engine::GameObject*& tap) { return tap = &f.Make<RecordingTarget>("table_1")->GetGameObject(); }},
        TapCase{"a critter", [](MechanicTutorials& f, engine::GameObject*& tap) { return tap = &f.Make<Critter>("Critter")->GetGameObject(); }},
        TapCase{"an item that is also a button: the item's rule wins",
                [](MechanicTutorials& f, engine::GameObject*& tap) {
                    // Carries both components, so the outcome depends on which rule is tried
                    // first. If the button's rule won, the blocker would stay on the dummy.
                    auto* item = f.Make<Item>("coffee");
                    item->GetGameObject().AddComponent<engine::Button>();
                    return tap = &item->GetGameObject();
                }},
        TapCase{"a customer's bubble stands for its order target",
                [](MechanicTutorials& f, engine::GameObject*& tap) {
                    // The one case where the selected object and the object to tap differ: the
                    // bubble is returned for selection while tap is set to the table.
                    auto* table = f.Make<RecordingTarget>("table_1");
                    auto o = f.Orders("anna", "coffee", table);
                    tap = &table->GetGameObject();
                    return &o.bubble->GetGameObject();
                }},
        TapCase{"the bubble of a customer without order target is tapped itself",
                [](MechanicTutorials& f, engine::GameObject*& tap) {
                    // No target is passed, so there is no table to stand in for the bubble and the
                    // bubble itself is expected.
                    auto o = f.Orders("anna", "coffee");
                    return tap = &o.bubble->GetGameObject();
                }},
        TapCase{"a bubble of nobody in the registry is tapped itself",
                [](MechanicTutorials& f, engine::GameObject*& tap) {
                    // Made directly and not through Orders, so no customer is tied to this bubble
                    // and the lookup finds nobody.
                    auto* stray = f.Make<Root::Bubble>("stray_bubble");
                    return tap = &stray->GetGameObject();
                }},
        TapCase{"a plain button gets the core's rule",
                [](MechanicTutorials& f, engine::GameObject*&) { return &f.Make<engine::Button>("play")->GetGameObject(); }}),
    [](const ::testing::TestParamInfo<TapCase>& info) {
        std::string name;
        // GoogleTest accepts only letters, digits and underscores here, so "a critter" becomes
        // "a_critter". The cast matters because std::isalnum is undefined for negative char
        // values.
        for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST_F(MechanicTutorials, ClearingLeavesThePlayingFieldAloneAndUndoesTheCoresRule) {
    Load({{"t", "", "tut_TutorialDummy()", "InventoryFull"}});
    Root::ROOT_Tutorial* tutorial = Find("t");
    auto* play = Make<engine::Button>("play");
    TM_TutorialManager::HandleObjectAction(tutorial, &play->GetGameObject());
    TM_TutorialManager::HandleObjectClear(tutorial, &play->GetGameObject());
    // False means the click hooked by HandleObjectAction is already gone, so the clear call
    // removed it and no handler outlives the selection.
    EXPECT_FALSE(tutorial->DropButtonClick(play));  // the core dropped it

    auto* item = Make<Item>("coffee");
    auto* itemButton = item->GetGameObject().AddComponent<engine::Button>();
    // Hooks a click by hand, because HandleObjectAction hooks none on an item. If clearing touched
    // items, this click would be gone and the last check would return false.
    tutorial->KeepButtonClick(itemButton, itemButton->onClick.Add([] {}));
    TM_TutorialManager::HandleObjectClear(tutorial, &item->GetGameObject());
    EXPECT_TRUE(tutorial->DropButtonClick(itemButton));  // left alone
}

TEST_F(MechanicTutorials, GetBubbleOrderTargetTakesTheFirstCustomerOfThatBubble) {
    auto* table = Make<RecordingTarget>("table_1");
    auto anna = Orders("anna", "coffee", table);
    // A second customer with another table shows that the bubble picks the customer, and not
    // merely the first one registered.
    auto ben = Orders("ben", "tea", Make<RecordingTarget>("table_2"));
    EXPECT_EQ(TM_TutorialManager::GetBubbleOrderTarget(anna.bubble), table);
    EXPECT_NE(TM_TutorialManager::GetBubbleOrderTarget(ben.bubble), table);
    // A bubble without a customer and a null bubble both give null, so callers must be ready for a
    // missing target.
    EXPECT_EQ(TM_TutorialManager::GetBubbleOrderTarget(Make<Root::Bubble>("stray")), nullptr);
    EXPECT_EQ(TM_TutorialManager::GetBubbleOrderTarget(nullptr), nullptr);
}

// --- Showing an element on an order ---

TEST_F(MechanicTutorials, ShowElementOnOrderSpotlightsTheBubbleAndWaitsForTheOrderTarget) {
    Load({{"show", "", "tut_ShowElementOnOrder()", "OrderShown", "coffee"}});
    auto* table = Make<RecordingTarget>("table_1");
    auto anna = Orders("anna", "coffee", table);
    // The trigger's argument "coffee" matches anna's order, and the event carries her bubble
    // along. With no delay set, the tutorial is current as soon as this call returns, without a
    // world step.
    bus->OnOrderShown(anna.order, anna.bubble);
    Root::ROOT_Tutorial* show = Find("show");
    ASSERT_EQ(core->CurrentTutorial, show);
    ASSERT_EQ(show->ObjectsToSelect().size(), 1u);
    // What is highlighted and what must be tapped are different objects: the bubble is selected,
    // while the blocker below waits for the table.
    EXPECT_EQ(show->ObjectsToSelect()[0].Get(), &anna.bubble->GetGameObject());
    EXPECT_EQ(BlockedFor(), &table->GetGameObject());
    // Tapping the table is enough to finish the tutorial, and finishing must also release the
    // blocker, or later taps would stay restricted.
    TapBlocked();
    EXPECT_EQ(core->CurrentTutorial, nullptr);
    EXPECT_EQ(BlockedFor(), nullptr);
}

TEST_F(MechanicTutorials, ShowElementOnOrderFiredTwicePointsAtTheLaterCustomer) {
    // The one-second delay leaves room for a second event before the tutorial opens.
    Load({{"show", "", "tut_ShowElementOnOrder()", "OrderShown(delay=1)", "coffee"}});
    auto anna = Orders("anna", "coffee", Make<RecordingTarget>("table_1"));
    auto* table2 = Make<RecordingTarget>("table_2");
    auto ben = Orders("ben", "coffee", table2);
    bus->OnOrderShown(anna.order, anna.bubble);
    world->Step(0.4f);
    bus->OnOrderShown(ben.order, ben.bubble);
    // Three steps of 0.4 add 1.2 seconds, so 1.6 have passed since anna's event and 1.2 since
    // ben's. Both are beyond the delay, whichever event it is counted from.
    for (int frame = 0; frame < 3; ++frame) world->Step(0.4f);
    Root::ROOT_Tutorial* show = Find("show");
    ASSERT_EQ(core->CurrentTutorial, show);
    ASSERT_EQ(show->ObjectsToSelect().size(), 1u);
    // The later event replaces the bubble stored for "coffee", and the blocker has to follow it to
    // ben's table.
    EXPECT_EQ(show->ObjectsToSelect()[0].Get(), &ben.bubble->GetGameObject());
    EXPECT_EQ(BlockedFor(), &table2->GetGameObject());
}

TEST_F(MechanicTutorials, AnAssignedBubbleThatIsGoneFallsBackToTheName) {
    auto show = std::make_shared<TutorialShowElementOnOrder>();
    auto* bubble = Make<Root::Bubble>("anna_bubble");
    // Ties the name to one particular object, and that object is preferred over a search of the
    // scene by name.
    show->AssignObjectAndHandle({"coffee", &bubble->GetGameObject()});
    EXPECT_EQ(show->GetObjectToSelect("coffee"), &bubble->GetGameObject());
    // Created only after the first lookup, so that lookup could be answered only from the
    // assignment.
    engine::GameObject* byName = world->CreateObject("coffee");
    world->Destroy(&bubble->GetGameObject());
    // Lets a frame pass after the destroy call. The tutorial must then notice that its assigned
    // object is gone and not return a dangling pointer.
    world->Step(0.02f);
    EXPECT_EQ(show->GetObjectToSelect("coffee"), byName);
    EXPECT_EQ(show->GetObjectToSelect("nothing"), nullptr);
}

TEST_F(MechanicTutorials, ATutorialNamingAMissingObjectIsReportedAndTheLevelStillEnds) {
    // The blockTimeline action stops the time scale, which makes this the risky case: with no
    // object to tap, the game could stay frozen.
    Load({{"ghost", "", "tut_ShowElementOnOrder(blockTimeline)", "InventoryFull", "no_such_thing"}});
    bus->OnInventoryFull();
    ASSERT_EQ(core->CurrentTutorial, Find("ghost"));
    EXPECT_TRUE(Reported("Couldn't find object on the scene by the name - no_such_thing"));
    EXPECT_TRUE(input->TutorialBlockActive());  // any tap goes on
    EXPECT_EQ(world->GetTime().TimeScale(), 0.0f);
    // Ends the level without a tap. This must drop the current tutorial, release the blocker and
    // start time again, or the zero time scale would carry on past the level.
    hub->OnLevelFinished("1_1");
    EXPECT_EQ(core->CurrentTutorial, nullptr);
    EXPECT_FALSE(core->IsTutorialActive());
    EXPECT_EQ(BlockedFor(), nullptr);
    EXPECT_GT(world->GetTime().TimeScale(), 0.0f);
}

// --- Specific events ---

TEST_F(MechanicTutorials, TheEpisodeTutorialActivatesWithoutDelay) {
    Load({{TM_TutorialSpecificEvents::EPISODE1_TUT2A_ID, "", "tut_Minigame()", "InventoryFull"}});
    bus->OnInventoryFull();
    // Checked straight after the event with no world step between, so even a delay of one frame
    // would fail here.
    EXPECT_EQ(core->CurrentTutorial, Find(TM_TutorialSpecificEvents::EPISODE1_TUT2A_ID));
    EXPECT_FALSE(core->ActivationPending());
    EXPECT_FALSE(TM_TutorialSpecificEvents::IsEventRunning());
}

TEST_F(MechanicTutorials, ActivationWaitsWhileASpecificEventRuns) {
    Load({{"slow", "", "tut_Minigame()", "InventoryFull"}});
    core->AddSpecificEvent("slow", [] {
        // The event raises the flag itself before it starts the wait; WaitAndActivate is what
        // lowers it again.
        TM_TutorialSpecificEvents::IsEventRunning() = true;
        TM_TutorialSpecificEvents::WaitAndActivate(1.0f);
    });
    bus->OnInventoryFull();
    EXPECT_TRUE(core->ActivationPending());
    EXPECT_TRUE(TM_TutorialSpecificEvents::IsEventRunning());
    // Half of the one-second wait has passed, so the activation must still be pending.
    world->Step(0.5f);
    EXPECT_TRUE(core->ActivationPending());
    // Brings the total to 1.1 seconds, past the wait. The short step after it gives the held
    // activation one more frame to go through.
    world->Step(0.6f);
    world->Step(0.02f);
    EXPECT_FALSE(TM_TutorialSpecificEvents::IsEventRunning());
    EXPECT_FALSE(core->ActivationPending());
    EXPECT_EQ(core->CurrentTutorial, Find("slow"));
}

TEST_F(MechanicTutorials, WaitAndActivateWithoutTheEngineClearsAtOnce) {
    // Removes the core's object, so nothing is left to carry the wait over later frames.
    world->Destroy(&core->GetGameObject());
    world->Step(0.02f);
    TM_TutorialSpecificEvents::IsEventRunning() = true;
    // Five seconds are asked for but no step follows. The flag must be down when the call returns,
    // or it would stay raised with nobody to lower it.
    TM_TutorialSpecificEvents::WaitAndActivate(5);
    EXPECT_FALSE(TM_TutorialSpecificEvents::IsEventRunning());
}

}  // namespace
}  // namespace tmtest

namespace tmtest {
namespace {

// A file that cannot be opened gives an empty string and no error, so callers have to check what
// they got.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The café's tutorials sheet: every row becomes a tutorial of the mechanic, and what its
// bubbles say is there in every language.
TEST_F(MechanicTutorials, TheCafesTutorialsSheetLoadsAndIsTranslated) {
    const std::filesystem::path data = GAME_TEST_DATA_DIR;
    Root::TutorialsSheet sheet(ReadText(data / "tm_config" / "Tutorials.json"), "Tutorials");
    ASSERT_FALSE(sheet.rows.empty());
    // Drops warnings from before this point, so the check below covers InitTutorials alone. The
    // error log is not cleared, so an entry already in it fails the test as well.
    Root::ROOT_DebugManager::warningLog().clear();
    core->InitTutorials(sheet, mechanic);
    // A row with an unknown trigger gives no tutorial, so equal counts mean that no row was
    // dropped.
    EXPECT_EQ(core->tutorials.size(), sheet.rows.size());
    EXPECT_TRUE(Root::ROOT_DebugManager::warningLog().empty());
    EXPECT_TRUE(Root::ROOT_DebugManager::errorLog().empty());
    bool ownKind = false;
    std::vector<std::string> keys;
    for (const auto& tutorial : core->tutorials) {
        ownKind = ownKind || dynamic_cast<TutorialShowElementOnOrder*>(tutorial.get());
        for (const Root::TutorialBubble& bubble : tutorial->Data().Bubbles) keys.push_back(bubble.MessageLangKey);
    }
    EXPECT_TRUE(ownKind);
    // Without any keys the loops below would pass while checking nothing.
    ASSERT_FALSE(keys.empty());
    int languages = 0;
    for (const auto& file : std::filesystem::directory_iterator(data / "lang_project")) {
        if (file.path().extension() != ".json") continue;
        ++languages;
        // A language file has the same layout as a sheet export: rows under "values", with the key
        // in the first cell and the text in the second. Malformed JSON throws and fails the test.
        const nlohmann::json values = nlohmann::json::parse(ReadText(file.path()))["values"];
        for (const std::string& key : keys) {
            const bool found = std::ranges::any_of(values, [&](const nlohmann::json& row) {
                // The size check comes first because indexing past the end of a const JSON array
                // is undefined. A key that is present with an empty text counts as untranslated.
                return row.size() > 1 && row[0] == key && !row[1].get<std::string>().empty();
            });
            EXPECT_TRUE(found) << key << " in " << file.path().filename();
        }
    }
    // The exact number also catches an empty folder, where the loop would have checked nothing. It
    // has to change whenever a language file is added or removed.
    EXPECT_EQ(languages, 18);
}

}  // namespace
}  // namespace tmtest
