// Tutorial triggers on the fake hub: which raise of which event gives a tutorial its chance.
#include <functional>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "story/ROOT_TutorialTriggerEventManager.h"
#include "screens/ROOT_LocationMarker.h"
#include "ui/Popup.h"

namespace storytest {
namespace {

// An aggregate filled in the order of its fields, so a new field belongs at the end with a
// default, as otherRows has, or the existing cases would need changing. The row's id must be "t",
// because the test looks the tutorial up by it.
struct TriggerCase {
    std::string name;
    Cells row;  // one Tutorials row, id "t"
    // Builds what the raise needs and raises.
    std::function<void(Root::ROOT_EventManager&, engine::World&)> raise;
    // Whether "t" is expected to be current after the raise. False says only that "t" did not
    // start; another loaded tutorial may have.
    bool fires;
    std::vector<Cells> otherRows = {};  // loaded beside it
};

// Joins the tutorial fixture to the parameter interface, so each case runs with its own set-up and
// nothing triggered in one case carries over in the fixture's members to the next.
class TutorialTriggerTest : public TutorialFixture, public ::testing::WithParamInterface<TriggerCase> {};

// Calls a raise without arguments through a pointer to member, so such cases differ only in the
// event they name.
void NoArgs(void (Root::ROOT_EventManager::*raise)(), Root::ROOT_EventManager& hub) { (hub.*raise)(); }

TEST_P(TutorialTriggerTest, FiresOnlyOnItsEvent) {
    const TriggerCase& c = GetParam();
    // Put in the scene for the rows that name "target". The cases about "lamp" build their own
    // objects inside the raise, because what matters there is where the object hangs.
    world->CreateObject("target", nullptr, true);
    std::vector<Cells> rows{c.row};
    rows.insert(rows.end(), c.otherRows.begin(), c.otherRows.end());
    Load(rows);
    ASSERT_NE(Find("t"), nullptr) << c.name;
    // Loading alone must start nothing; otherwise a case could pass without its event having done
    // anything.
    ASSERT_EQ(manager->CurrentTutorial, nullptr);
    c.raise(*hub, *world);
    // Comparing the outcome with the flag lets one line check both the cases that must start the
    // tutorial and those that must not.
    EXPECT_EQ(manager->CurrentTutorial == Find("t"), c.fires) << c.name;
}

// Several cases come in pairs that differ in one thing. With tutr=first the finish of the dummy
// "first" starts "t", with tutr=other the same finish does not. GameplayStarted(param=1_9) fires
// even for level 1_1, as that trigger does not compare its parameter, while PopupClose does
// compare it with the popup's object name.
INSTANTIATE_TEST_SUITE_P(
    Triggers, TutorialTriggerTest,
    ::testing::Values(
        TriggerCase{"gameplay start ignores param", {"t", "", "tut_PointOnElement", "GameplayStarted(param=1_9)", "target"},
                    [](auto& h, auto&) { h.OnGamePlayStarted("1_1"); }, true},
        TriggerCase{"gameplay trigger ignores content loads", {"t", "", "tut_PointOnElement", "GameplayStarted", "target"},
                    [](auto& h, auto&) { h.OnContentLoaded("1_1"); }, false},
        TriggerCase{"content loaded", {"t", "", "tut_PointOnElement", "ContentLoaded", "target"},
                    [](auto& h, auto&) { h.OnContentLoaded("4_1"); }, true},
        TriggerCase{"content loaded, targeted set-up", {"t", "", "tut_ShowUIElement", "ContentLoaded", "target"},
                    [](auto& h, auto&) { h.OnContentLoaded("4_1"); }, true},
        TriggerCase{"map loaded", {"t", "", "tut_PointOnElement", "MapLoaded", "target"},
                    [](auto& h, auto&) { NoArgs(&Root::ROOT_EventManager::OnMapLoaded, h); }, true},
        TriggerCase{"objective opened", {"t", "", "tut_PointOnElement", "ObjectiveOpened", "target"},
                    [](auto& h, auto&) { NoArgs(&Root::ROOT_EventManager::OnObjectiveOpen, h); }, true},
        TriggerCase{"collectibles loaded", {"t", "", "tut_PointOnElement", "CollectiblesLoaded", "target"},
                    [](auto& h, auto&) { NoArgs(&Root::ROOT_EventManager::OnCollectiblesLoaded, h); }, true},
        TriggerCase{"navbar score", {"t", "", "tut_PointOnElement", "NavbarScoreAnimationEnded", "target"},
                    [](auto& h, auto&) { h.OnNavbarScoreAnimationEnd("1_1"); }, true},
        TriggerCase{"tutorial finished, the named one",
                    {"t", "", "tut_PointOnElement", "TutorialFinished(tutr=first)", "target"},
                    [](auto& h, auto&) { h.OnMapLoaded(); }, true, {{"first", "", "tut_TutorialDummy", "MapLoaded"}}},
        TriggerCase{"tutorial finished, another one",
                    {"t", "", "tut_PointOnElement", "TutorialFinished(tutr=other)", "target"},
                    [](auto& h, auto&) { h.OnMapLoaded(); }, false, {{"first", "", "tut_TutorialDummy", "MapLoaded"}}},
        TriggerCase{"togglable holding a target", {"t", "", "tut_PointOnElement", "TogglableEnabled", "lamp"},
                    [](auto& h, engine::World& w) {
                        // The lamp sits two levels below the shelf, and only the shelf is handed
                        // to the event, so the trigger has to search all descendants and not just
                        // the direct children.
                        engine::GameObject* shelf = w.CreateObject("shelf");
                        w.CreateObject("lamp", w.CreateObject("row", shelf));
                        h.OnTogglableEnabled(shelf);
                    },
                    true},
        TriggerCase{"togglable without the target", {"t", "", "tut_PointOnElement", "TogglableEnabled", "lamp"},
                    [](auto& h, engine::World& w) { h.OnTogglableEnabled(w.CreateObject("shelf")); }, false},
        TriggerCase{"popup close named by param, no targets", {"t", "", "tut_PointOnElement", "PopupClose(param=Settings)", ""},
                    [](auto& h, engine::World& w) {
                        // The popup's name matches the parameter, yet nothing may start, because
                        // the object cell is empty. The next case is the same but for a named
                        // target, and there the tutorial starts.
                        h.OnPopupHide(w.CreateObject("Settings")->AddComponent<Root::Popup>());
                    },
                    false},
        TriggerCase{"popup close named by param", {"t", "", "tut_PointOnElement", "PopupClose(param=Settings)", "target"},
                    [](auto& h, engine::World& w) {
                        h.OnPopupHide(w.CreateObject("Settings")->AddComponent<Root::Popup>());
                    },
                    true},
        TriggerCase{"popup close of another popup", {"t", "", "tut_PointOnElement", "PopupClose(param=Settings)", "target"},
                    [](auto& h, engine::World& w) { h.OnPopupHide(w.CreateObject("Shop")->AddComponent<Root::Popup>()); },
                    false},
        TriggerCase{"popup show", {"t", "", "tut_PointOnElement", "PopupShow", "target"},
                    [](auto& h, engine::World& w) { h.OnPopupShow(w.CreateObject("Shop")->AddComponent<Root::Popup>()); },
                    true},
        TriggerCase{"location marker, plain set-up", {"t", "", "tut_PointOnElement", "LocationMarkerStateShown", "target"},
                    [](auto& h, auto&) { h.OnLocationMarkerStateShown(nullptr); }, true}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "popup show" becomes
        // "popup_show". Case names must still differ after this, since two that vary only in
        // punctuation would collide.
        std::string n = info.param.name;
        // The loop takes each character by reference to change it in place. The cast is needed
        // because isalnum is undefined for negative values, which a plain char can have.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(TutorialTriggerFactory, KnowsItsSeventeenNamesExactlyAndNothingElse) {
    Root::ROOT_TutorialTriggerEventManager factory;
    // The count is fixed on purpose: adding or removing a trigger name has to be matched here.
    ASSERT_EQ(Root::ROOT_TutorialTriggerEventManager::KnownNames().size(), 17u);
    // A round trip for each name: the factory builds a trigger from it, and the trigger must give
    // the same name back.
    for (const std::string& name : Root::ROOT_TutorialTriggerEventManager::KnownNames()) {
        auto trigger = factory.GetTutorialTriggerEventByName(name);
        ASSERT_NE(trigger, nullptr) << name;
        EXPECT_EQ(trigger->ToString(), name);
    }
    // The lookup is exact. An empty name, a different case, a trailing space and a name that
    // merely resembles a known one all give null.
    for (const char* unknown : {"", "gameplaystarted", "GameplayStarted ", "MapOpened"})
        EXPECT_EQ(factory.GetTutorialTriggerEventByName(unknown), nullptr) << unknown;
}

TEST_F(TutorialFixture, TriggerParametersFillParamAndValue) {
    // The brackets set only param, so eventParam is filled and eventValue stays empty.
    Load({{"t", "", "tut_PointOnElement", "MenuShown(param=MapMenu)", "target"}});
    ASSERT_NE(Find("t"), nullptr);
    EXPECT_EQ(Find("t")->TriggerEvent()->eventParam, "MapMenu");
    EXPECT_EQ(Find("t")->TriggerEvent()->eventValue, "");
}

TEST_F(TutorialFixture, AssigningAgainKeepsOneSubscription) {
    Load({{"t", "", "tut_PointOnElement", "MapLoaded", "target"}});
    // Taken after Load, so it already includes the tutorial's own subscription, and the test does
    // not depend on who else listens.
    const size_t before = hub->MapLoaded.Count();
    Find("t")->TriggerEvent()->AssignEvent();
    Find("t")->Refresh();
    EXPECT_EQ(hub->MapLoaded.Count(), before);
    // One unsubscribe must bring the count exactly one below the start. Had assigning again added
    // a second entry, one would be left over and would go on firing.
    Find("t")->UnsubscribeFromEvents();
    EXPECT_EQ(hub->MapLoaded.Count(), before - 1);
}

// The marker's own object name is what the row targets; the tutorial points at its button.
TEST_F(TutorialFixture, TargetedMarkerTriggerHandsOverTheButtonAndFires) {
    Load({{"m", "", "tut_ShowMarker", "LocationMarkerStateShown", "1_cafe"}});
    // The marker object is created after Load, so the row's name is matched when the event is
    // raised and not when the tutorial is built.
    engine::GameObject* markerObject = world->CreateObject("1_cafe", nullptr, true);
    engine::Button* button = AddButton("MarkerButton", markerObject);
    hub->OnLocationMarkerStateShown(markerObject->AddComponent<Root::ROOT_LocationMarker>());
    ASSERT_EQ(manager->CurrentTutorial, Find("m"));
    ASSERT_EQ(Find("m")->ObjectsToSelect().size(), 1u);
    // The selected object is the button's, a child of the marker, and not the marker object whose
    // name the row gives.
    EXPECT_EQ(Find("m")->ObjectsToSelect()[0].Get(), button->gameObject());

    // The targeted trigger needs a marker to compare names with. The plain set-up among the cases
    // above fires even with a null marker.
    hub->OnLocationMarkerStateShown(nullptr);  // no marker: nothing happens
    EXPECT_EQ(manager->CurrentTutorial, Find("m"));
}

TEST_F(TutorialFixture, TargetedMarkerTriggerIgnoresOtherMarkers) {
    Load({{"m", "", "tut_ShowMarker", "LocationMarkerStateShown", "1_cafe"}});
    engine::GameObject* other = world->CreateObject("2_park", nullptr, true);
    // This marker has a button too, so its name is the one reason for the tutorial not to start.
    AddButton("MarkerButton", other);
    hub->OnLocationMarkerStateShown(other->AddComponent<Root::ROOT_LocationMarker>());
    EXPECT_EQ(manager->CurrentTutorial, nullptr);
}

}  // namespace
}  // namespace storytest
