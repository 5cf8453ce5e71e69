/*
 * Checks the button hints that appear when a player hovers a button group or selects a station,
 * and the group's handling of face buttons. HintWorld sets up the hidden markers and the player's
 * colour; GroupWorld and StationHintWorld build on it with something to point at. The hints are
 * shared markers of the UI manager: the group or station shows the one that matches a button,
 * places and tints it, and hides it again on deselect. The tests therefore read visibility,
 * position and tint from the markers themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SelectableTestWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "ui/InputEnums.h"
#include "ui/InputManager.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SelectableButtonGroup.h"
#include "ui/SelectableStation.h"

namespace {

using Root::SelectableButtonGroup;
using Root::SelectableStation;
using B = Root::ActionButtonType;
using E = Root::ActionButtonEventType;
using engine::Vec2;
using engine::Vec3;

// Differs from the grey of unusable hints in every channel, so the two tints can't be mistaken for
// each other.
constexpr engine::Color kPlayerColor{1, 0.2f, 0.2f, 1};

// A UI manager with player 0's five hint markers (hidden) and an input manager that gives
// player 0 its colour.
struct HintWorld : uitest::SelectableWorld {
    Root::ROOT_UIManager* ui = nullptr;
    engine::RectTransform *up = nullptr, *down = nullptr, *right = nullptr, *left = nullptr, *any = nullptr;

    HintWorld() {
        engine::GameObject* hints = Box("ControllerHints", {0, 0}, {1280, 640});
        auto marker = [&](const char* name) {
            engine::GameObject* o = Box(name, {0, 0}, {30, 30}, hints);
            o->AddComponent<engine::Image>();
            // Starts hidden, so a marker that is shown later was switched on by the code under
            // test.
            o->SetActive(false);
            return o->GetRectTransform();
        };
        up = marker("HintUp");
        down = marker("HintDown");
        right = marker("HintRight");
        left = marker("HintLeft");
        any = marker("HintAny");
        ui = world.CreateObject("UIManager")->AddComponent<Root::ROOT_UIManager>();
        Root::ControllerHintSet set;
        set.controllerHintUp.Reset(up);
        set.controllerHintDown.Reset(down);
        set.controllerHintRight.Reset(right);
        set.controllerHintLeft.Reset(left);
        set.controllerHintAny.Reset(any);
        // The set is copied in at index 0, which is the one player 0 uses.
        ui->_controllerHintSets.push_back(set);
        auto* input = world.CreateObject("InputManager")->AddComponent<Root::InputManager>();
        input->playerConfigs.resize(1);
        input->playerConfigs[0].color = kPlayerColor;
    }
    static bool Shown(const engine::RectTransform* marker) { return marker->GetGameObject().ActiveSelf(); }
    static engine::Color Tint(const engine::RectTransform* marker) {
        return marker->GetComponent<engine::Image>()->color;
    }
};

void ExpectColor(engine::Color got, engine::Color want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1e-4f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-4f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-4f) << what;
    EXPECT_NEAR(got.a, want.a, 1e-4f) << what;
}

// A group of three buttons: "Buy" on the right face button, "Info" (not usable) on the left,
// "Hidden" (inactive) on the top one.
struct GroupWorld : HintWorld {
    SelectableButtonGroup* group = nullptr;
    engine::Button *buy = nullptr, *info = nullptr, *hidden = nullptr;
    engine::RectTransform *buyAnchor = nullptr, *infoAnchor = nullptr;
    int buyClicks = 0, infoClicks = 0;

    GroupWorld() {
        engine::GameObject* o = Box("Offer", {0, 0}, {400, 200});
        group = o->AddComponent<SelectableButtonGroup>();
        // Builds a button with a hint anchor as its child and adds the pair to the group. The list
        // gets a copy of the element, but both refer to the same button, so the one returned here
        // is the one the group presses. Pass null for anchor when the test has no use for it.
        auto element = [&](const char* name, B action, Vec2 at, engine::RectTransform** anchor) {
            engine::GameObject* b = Box(name, at, {100, 40}, o);
            SelectableButtonGroup::ButtonGroupElement e;
            e._interactionButton.Reset(b->AddComponent<engine::Button>());
            e._actionType = action;
            engine::GameObject* a = Box(std::string(name) + "Hint", {60, 0}, {24, 24}, b);
            // The hover test expects the marker to take over this left-edge pivot.
            a->GetRectTransform()->SetPivot({0, 0.5f});
            e._hintMatch.Reset(a->GetRectTransform());
            if (anchor) *anchor = a->GetRectTransform();
            group->_interactions.push_back(e);
            return e.InteractionButton();
        };
        buy = element("Buy", B::ButtonRight, {-100, 0}, &buyAnchor);
        info = element("Info", B::ButtonLeft, {100, 0}, &infoAnchor);
        hidden = element("Hidden", B::ButtonUp, {0, 60}, nullptr);
        info->interactable = false;
        hidden->GetGameObject().SetActive(false);
        // The handlers capture this, so a GroupWorld has to stay where it was built and must not
        // be copied or moved.
        buy->onClick.Add([this] { ++buyClicks; });
        info->onClick.Add([this] { ++infoClicks; });
    }
};

// handled and the click counts are kept apart because a press can be taken without clicking
// anything: for ButtonLeft handled is true and both counts are 0.
struct GroupCase {
    const char* label;
    B button;
    E event;
    bool groupActive;
    bool handled;
    int buyClicks, infoClicks;
};

class GroupButtons : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupButtons, EachFaceButtonPressesItsElement) {
    const GroupCase& c = GetParam();
    GroupWorld w;
    // The elements are children of the group, so the inactive case keeps them apart.
    if (!c.groupActive) w.group->gameObject()->SetActive(false);
    EXPECT_EQ(w.group->TryHandleButtonEvent(c.button, c.event), c.handled);
    EXPECT_EQ(w.buyClicks, c.buyClicks);
    EXPECT_EQ(w.infoClicks, c.infoClicks);
}

// Only ButtonDown on a bound face button is taken: with the group active, holding or releasing the
// right button gives false, though pressing it gives true and one Buy click. An inactive group
// takes nothing, not even that press.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupButtons,
    ::testing::Values(GroupCase{"RightPressesBuy", B::ButtonRight, E::ButtonDown, true, true, 1, 0},
                      // Not usable: not pressed, but taken, so nothing else acts on it.
                      GroupCase{"LeftTakenButNotPressed", B::ButtonLeft, E::ButtonDown, true, true, 0, 0},
                      GroupCase{"UpOnAnInactiveButton", B::ButtonUp, E::ButtonDown, true, true, 0, 0},
                      GroupCase{"DownIsNotBound", B::ButtonDown, E::ButtonDown, true, false, 0, 0},
                      GroupCase{"Held", B::ButtonRight, E::ButtonHold, true, false, 0, 0},
                      GroupCase{"Released", B::ButtonRight, E::ButtonUp, true, false, 0, 0},
                      GroupCase{"GroupInactive", B::ButtonRight, E::ButtonDown, false, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(GroupHints, HoverShowsEachActiveButtonsHintOnItsAnchor) {
    GroupWorld w;
    w.group->OnHover(0);
    const auto& e = w.group->_interactions;
    EXPECT_EQ(e[0].CurrHint(), w.right);
    EXPECT_EQ(e[1].CurrHint(), w.left);
    EXPECT_EQ(e[2].CurrHint(), nullptr);  // its button is inactive
    EXPECT_TRUE(HintWorld::Shown(w.right));
    EXPECT_TRUE(HintWorld::Shown(w.left));
    EXPECT_FALSE(HintWorld::Shown(w.up));
    ExpectColor(HintWorld::Tint(w.right), kPlayerColor, "usable: the player's colour");
    ExpectColor(HintWorld::Tint(w.left), {0.5f, 0.5f, 0.5f, 0.85f}, "not usable: grey");
    // The marker takes on the anchor's pivot and its width of 24 in place of its own 30, so
    // position and size are compared with the anchor's.
    EXPECT_EQ(w.right->Pivot(), w.buyAnchor->Pivot());
    EXPECT_NEAR(w.right->Position().x, w.buyAnchor->Position().x, 1e-3f);
    EXPECT_NEAR(w.left->Position().x, w.infoAnchor->Position().x, 1e-3f);
    EXPECT_NEAR(w.right->Size().x, 24, 1e-3f);
}

TEST(GroupHints, HintsFollowTheirAnchorsAndGoOnDeselect) {
    GroupWorld w;
    w.group->OnHover(0);
    // The anchor moves after the hover, and the marker must have caught up after one step.
    w.buyAnchor->SetAnchoredPosition({90, 15});
    w.Step();
    EXPECT_NEAR(w.right->Position().x, w.buyAnchor->Position().x, 1e-3f);
    EXPECT_NEAR(w.right->Position().y, w.buyAnchor->Position().y, 1e-3f);

    w.group->OnDeselect(0);
    for (const auto& e : w.group->_interactions) EXPECT_EQ(e.CurrHint(), nullptr);
    for (auto* marker : {w.up, w.down, w.right, w.left, w.any}) EXPECT_FALSE(HintWorld::Shown(marker));
}

TEST(GroupHints, WithoutShowHintsNothingIsShown) {
    GroupWorld w;
    w.group->showHints = false;
    w.group->OnHover(0);
    for (auto* marker : {w.up, w.down, w.right, w.left, w.any}) EXPECT_FALSE(HintWorld::Shown(marker));
    EXPECT_EQ(w.group->_interactions[0].CurrHint(), nullptr);
}

// A machine with three parts 2 world units wide; the hints sit right of each part.
struct StationHintWorld : HintWorld {
    SelectableStation* station = nullptr;
    engine::GameObject* parts[3] = {};

    StationHintWorld() {
        engine::GameObject* machine = world.CreateObject("Machine");
        station = machine->AddComponent<SelectableStation>();
        // The three interactions are separate fields, so pointers to them let one loop fill them.
        SelectableStation::Interaction* slots[] = {&station->interaction1, &station->interaction2, &station->interaction3};
        for (int i = 0; i < 3; ++i) {
            parts[i] = world.CreateObject("Part" + std::to_string(i + 1), machine);
            // The parts stand at x = 0, 3 and 6 with y = 1; at 2 units wide they leave a gap of 1
            // between neighbours.
            parts[i]->GetTransform().SetPosition({static_cast<float>(3 * i), 1, 0});
            parts[i]->AddComponent<engine::SpriteRenderer>()->size = {2, 1};
            slots[i]->interactionObject.Reset(parts[i]);
        }
        // The interactions need their objects before this step, since the station gives out its
        // buttons at start.
        Step();  // start: left, up, right
    }
};

TEST(StationHints, SelectShowsEachInteractionsButtonBesideIt) {
    StationHintWorld w;
    // An inactive part still gets its marker when the station is selected, only in grey.
    w.parts[1]->SetActive(false);
    w.station->Select(0);
    for (auto* marker : {w.left, w.up, w.right}) EXPECT_TRUE(HintWorld::Shown(marker));
    EXPECT_FALSE(HintWorld::Shown(w.any));
    EXPECT_NEAR(w.left->Position().x, 0 + 1, 1e-3f);  // half the part's width to its right
    EXPECT_NEAR(w.left->Position().y, 1, 1e-3f);
    // Part 3 is at x = 3 * 2 = 6, plus half of its width of 2, which gives 7.
    EXPECT_NEAR(w.right->Position().x, 6 + 1, 1e-3f);
    ExpectColor(HintWorld::Tint(w.left), kPlayerColor, "active part");
    ExpectColor(HintWorld::Tint(w.up), {0.5f, 0.5f, 0.5f, 0.7f}, "inactive part");

    w.station->OnDeselect(0);
    for (auto* marker : {w.up, w.down, w.right, w.left, w.any}) EXPECT_FALSE(HintWorld::Shown(marker));
}

TEST(StationHints, AHintPlaceWinsOverTheOffset) {
    StationHintWorld w;
    engine::GameObject* place = w.world.CreateObject("Place");
    place->GetTransform().SetPosition({-4, 2, 0});
    // Without the place, the right marker would sit at (7, 1), beside part 3; with it the marker
    // goes to (-4, 2) exactly, with no offset added.
    w.station->interaction3.controllerHintPlaceTransform.Reset(&place->GetTransform());
    w.station->Select(0);
    EXPECT_NEAR(w.right->Position().x, -4, 1e-3f);
    EXPECT_NEAR(w.right->Position().y, 2, 1e-3f);
}

TEST(StationHints, AnOverrideShowsOneAnyButtonHintAtItsPlace) {
    StationHintWorld w;
    engine::GameObject* actor = w.world.CreateObject("Actor");
    engine::GameObject* place = w.world.CreateObject("ActorHint");
    place->GetTransform().SetPosition({5, -2, 0});
    // The override replaces the hints of the three parts with a single one. Its colour depends on
    // this place: with it the marker is in the player's colour, without it, as in the next test,
    // grey.
    w.station->overrideControllerHintPlaceTransform.Reset(&place->GetTransform());
    w.station->SetOverrideSceneObject(actor);
    w.station->Select(0);
    EXPECT_TRUE(HintWorld::Shown(w.any));
    for (auto* marker : {w.left, w.up, w.right, w.down}) EXPECT_FALSE(HintWorld::Shown(marker));
    EXPECT_NEAR(w.any->Position().x, 5, 1e-3f);
    EXPECT_NEAR(w.any->Position().y, -2, 1e-3f);
    ExpectColor(HintWorld::Tint(w.any), kPlayerColor, "override and place set");
}

TEST(StationHints, AnOverrideWithoutAPlaceIsGrey) {
    StationHintWorld w;
    w.station->SetOverrideSceneObject(w.world.CreateObject("Actor"));
    // The marker is shown even with no place to put it; only its tint tells the difference.
    w.station->Select(0);
    EXPECT_TRUE(HintWorld::Shown(w.any));
    ExpectColor(HintWorld::Tint(w.any), {0.5f, 0.5f, 0.5f, 0.7f}, "no place");
}

}  // namespace
