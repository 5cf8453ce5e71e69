/*
 * A station made of a machine and up to four child parts is configured, started with one world
 * step, and then asked which button each interaction has, which object a button reaches and
 * whether it is active. StationWorld does this setup in Build, which has to run before the station
 * or the parts are used. Buttons are read after that step, while part activity, the key part,
 * conditions and the override are changed afterwards and show up in the next query. When no usable
 * part matches a button, the expected answer is the machine itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SelectableTestWorld.h"
#include "core/ROOT_DebugManager.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/ISelectableActivationCondition.h"
#include "ui/InputEnums.h"
#include "ui/SelectableStation.h"

namespace {

using Root::SelectableStation;
using B = Root::ActionButtonType;

// A condition the mechanic would supply (an ordering customer, say).
class OpenCondition : public engine::Component, public Root::ISelectableActivationCondition {
public:
    // The test flips this flag between checks, so the station has to ask again each time rather
    // than remember an answer.
    bool ConditionIsMet() const override { return open; }
    bool open = true;
};

// A machine with four parts; each test says which of them are its interactions.
struct StationWorld : uitest::SelectableWorld {
    // These stay null until Build has run.
    engine::GameObject* machine = nullptr;
    engine::GameObject* parts[4] = {};
    SelectableStation* station = nullptr;

    // used[i]: part i is configured as interaction i+1; custom[i]: its custom button.
    void Build(const bool (&used)[4], const B (&custom)[4] = {B::None, B::None, B::None, B::None}) {
        machine = world.CreateObject("Machine");
        for (int i = 0; i < 4; ++i) parts[i] = world.CreateObject("Part" + std::to_string(i + 1), machine);
        station = machine->AddComponent<SelectableStation>();
        // The station has four separate members, and this array of pointers lets the loop address
        // them by the same index as parts.
        SelectableStation::Interaction* slots[] = {&station->interaction1, &station->interaction2,
                                                   &station->interaction3, &station->interaction4};
        for (int i = 0; i < 4; ++i) {
            // A place counts as unused because its interactionObject stays unset; the part itself
            // exists as a child either way.
            if (used[i]) slots[i]->interactionObject.Reset(parts[i]);
            // Set for unused places too, which lets the Gaps case show that a custom button on an
            // unused place has no effect.
            slots[i]->customInteractionButton = custom[i];
        }
        // The configuration must be complete before this step, because the tests expect the
        // buttons to be assigned once it has run.
        Step();  // start
    }
    std::vector<B> Buttons() const {
        std::vector<B> out;
        // The list follows the order of Interactions(), so comparing it checks the order of the
        // interactions as well as their buttons.
        for (auto* interaction : station->Interactions()) out.push_back(interaction->interactionButton);
        return out;
    }
};

struct AssignCase {
    const char* label;
    bool used[4];
    B custom[4];
    // One entry for each used place, in place order; unused places leave no gap in it.
    std::vector<B> buttons;
    bool anyButton;
};

class StationButtons : public ::testing::TestWithParam<AssignCase> {};

TEST_P(StationButtons, AssignedByCountAndPlaceUnlessCustom) {
    const AssignCase& c = GetParam();
    StationWorld w;
    w.Build(c.used, c.custom);
    EXPECT_EQ(w.Buttons(), c.buttons);
    EXPECT_EQ(w.station->InteractOnAnyButton(), c.anyButton);
}

// The number of used places picks the layout: two give left and right, three put up between them,
// and four add down at the end. A custom button replaces only its own entry, so ThreeOneCustom
// turns left, up, right into left, down, right. A single interaction gets no button of its own and
// answers to any, and it still does so when it has a custom one.
INSTANTIATE_TEST_SUITE_P(
    Counts, StationButtons,
    ::testing::Values(
        AssignCase{"One", {true, false, false, false}, {B::None, B::None, B::None, B::None}, {B::None}, true},
        AssignCase{"OneCustom", {true, false, false, false}, {B::ButtonUp, B::None, B::None, B::None}, {B::ButtonUp}, true},
        AssignCase{"Two", {true, true, false, false}, {B::None, B::None, B::None, B::None},
                   {B::ButtonLeft, B::ButtonRight}, false},
        AssignCase{"Three", {true, true, true, false}, {B::None, B::None, B::None, B::None},
                   {B::ButtonLeft, B::ButtonUp, B::ButtonRight}, false},
        AssignCase{"Four", {true, true, true, true}, {B::None, B::None, B::None, B::None},
                   {B::ButtonLeft, B::ButtonUp, B::ButtonRight, B::ButtonDown}, false},
        AssignCase{"ThreeOneCustom", {true, true, true, false}, {B::None, B::ButtonDown, B::None, B::None},
                   {B::ButtonLeft, B::ButtonDown, B::ButtonRight}, false},
        // Unused places are skipped: the second and fourth parts are the first and second interactions.
        AssignCase{"Gaps", {false, true, false, true}, {B::ButtonUp, B::None, B::None, B::None},
                   {B::ButtonLeft, B::ButtonRight}, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(StationStart, WithoutInteractionsItWarnsAndIsNeverActive) {
    // The log is reached through the class and outlives a single test, so it is emptied first to
    // make sure the warning found below comes from this station.
    Root::ROOT_DebugManager::warningLog().clear();
    StationWorld w;
    w.Build({false, false, false, false});
    // An assertion that stops the test, because back() on an empty log would be undefined.
    ASSERT_FALSE(Root::ROOT_DebugManager::warningLog().empty());
    EXPECT_EQ(Root::ROOT_DebugManager::warningLog().back(), "SelectableStation: Machine has no interactions");
    EXPECT_TRUE(w.station->Interactions().empty());
    EXPECT_FALSE(w.station->CheckIfActive());
    EXPECT_EQ(w.station->GetInteractionSceneObject(B::ButtonLeft), w.machine);
}

TEST(StationObjects, EachFaceButtonReachesItsActivePart) {
    StationWorld w;
    w.Build({true, true, true, false});
    struct Case {
        B button;
        engine::GameObject* object;
    };
    // Three interactions leave the down button unassigned, so it falls back to the machine, as
    // None does.
    for (const Case& c : {Case{B::ButtonLeft, w.parts[0]}, Case{B::ButtonUp, w.parts[1]},
                          Case{B::ButtonRight, w.parts[2]}, Case{B::ButtonDown, w.machine}, Case{B::None, w.machine}})
        EXPECT_EQ(w.station->GetInteractionSceneObject(c.button), c.object) << static_cast<int>(c.button);
    // An inactive part is not handed out, so its button falls back to the machine while the
    // station stays active through the other two.
    w.parts[0]->SetActive(false);
    EXPECT_EQ(w.station->GetInteractionSceneObject(B::ButtonLeft), w.machine);
    EXPECT_TRUE(w.station->CheckIfActive());  // the others are still there
}

TEST(StationObjects, OneInteractionTakesEveryFaceButton) {
    StationWorld w;
    // The only interaction sits in the third place, which shows that taking every button depends
    // on the count and not on the place.
    w.Build({false, false, true, false});
    for (B button : {B::ButtonDown, B::ButtonRight, B::ButtonLeft, B::ButtonUp})
        EXPECT_EQ(w.station->GetInteractionSceneObject(button), w.parts[2]) << static_cast<int>(button);
}

// A clickable actor can stand in for the machine while it is there.
TEST(StationOverride, StaysActiveUntilDeselectedAfterTheOverrideIsReset) {
    StationWorld w;
    w.Build({true, false, false, false});
    engine::GameObject* actor = w.world.CreateObject("Actor");
    EXPECT_TRUE(w.station->CheckIfActive());
    // With its only part off, the station has no reason of its own to be active, so what follows
    // is due to the override alone.
    w.parts[0]->SetActive(false);
    EXPECT_FALSE(w.station->CheckIfActive());

    w.station->SetOverrideSceneObject(actor);
    EXPECT_TRUE(w.station->useOverrideSceneObject);
    EXPECT_TRUE(w.station->CheckIfActive());
    // The override answers for None as well, which would otherwise give the machine.
    for (B button : {B::ButtonDown, B::ButtonLeft, B::None})
        EXPECT_EQ(w.station->GetInteractionSceneObject(button), actor);

    w.station->ResetOverrideSceneObject();
    EXPECT_FALSE(w.station->useOverrideSceneObject);
    // The override is gone and the part is still off, so this flag is what keeps the station
    // active until OnDeselect. That way a station that is selected does not drop out before it has
    // been deselected.
    EXPECT_TRUE(w.station->toDeselectFlag);
    EXPECT_TRUE(w.station->CheckIfActive());
    // Staying active does not keep the actor reachable: the lookup is already back to the machine.
    EXPECT_EQ(w.station->GetInteractionSceneObject(B::ButtonLeft), w.machine);

    w.station->OnDeselect(0);
    EXPECT_FALSE(w.station->CheckIfActive());
}

TEST(StationOverride, AnInactiveObjectIsNotUsed) {
    StationWorld w;
    w.Build({true, false, false, false});
    engine::GameObject* actor = w.world.CreateObject("Actor");
    // The actor has to be switched off before it is passed in, since its state at that moment
    // decides the outcome.
    actor->SetActive(false);
    w.station->SetOverrideSceneObject(actor);
    EXPECT_FALSE(w.station->useOverrideSceneObject);
    EXPECT_EQ(w.station->GetInteractionSceneObject(B::ButtonLeft), w.parts[0]);
    // Activating it later does not switch the override on: it is decided when set.
    actor->SetActive(true);
    EXPECT_FALSE(w.station->useOverrideSceneObject);
}

struct KeyCase {
    const char* label;
    SelectableStation::ObjectType key;
    bool partActive[2];
    bool active;
};

class StationKeyObject : public ::testing::TestWithParam<KeyCase> {};

TEST_P(StationKeyObject, TheKeyPartMustBeActive) {
    const KeyCase& c = GetParam();
    StationWorld w;
    w.Build({true, true, false, false});
    // The key is set after the station has started and must still count, so it is read when the
    // check is made.
    w.station->keyObjectType = c.key;
    w.parts[0]->SetActive(c.partActive[0]);
    w.parts[1]->SetActive(c.partActive[1]);
    EXPECT_EQ(w.station->CheckIfActive(), c.active);
}

using OT = SelectableStation::ObjectType;
// Without a key, one active part is enough. With a key, only that part matters: in KeyInactive the
// other part is active and does not help, and in KeyNotConfigured the third place has no object,
// so two active parts still give false.
INSTANTIATE_TEST_SUITE_P(Cases, StationKeyObject,
                         ::testing::Values(KeyCase{"NoKeyAnyPart", OT::None, {false, true}, true},
                                           KeyCase{"NoKeyNoPart", OT::None, {false, false}, false},
                                           KeyCase{"KeyActive", OT::Interaction2, {false, true}, true},
                                           KeyCase{"KeyInactive", OT::Interaction2, {true, false}, false},
                                           KeyCase{"KeyNotConfigured", OT::Interaction3, {true, true}, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(StationConditions, EveryConditionOnTheObjectMustHold) {
    uitest::SelectableWorld w;
    engine::GameObject* machine = w.world.CreateObject("Machine");
    engine::GameObject* part = w.world.CreateObject("Part", machine);
    // Two components of the same type sit on one object, so the station has to collect all of them
    // and not stop at the first.
    auto* first = machine->AddComponent<OpenCondition>();
    auto* second = machine->AddComponent<OpenCondition>();
    auto* station = machine->AddComponent<SelectableStation>();
    station->interaction1.interactionObject.Reset(part);
    w.Step();
    EXPECT_TRUE(station->AllConditionsAreMet());
    EXPECT_TRUE(station->CheckIfActive());
    second->open = false;
    EXPECT_FALSE(station->AllConditionsAreMet());
    EXPECT_FALSE(station->CheckIfActive());
    // The failing condition is swapped, so a check that looked at only one of the two would be
    // caught here or above.
    second->open = true;
    first->open = false;
    EXPECT_FALSE(station->CheckIfActive());
}

TEST(StationDeselect, TheSpriteGoesBackToWhite) {
    StationWorld w;
    w.Build({true, true, false, false});
    auto* sprite = w.machine->AddComponent<engine::SpriteRenderer>();
    // A tint other than white, so that the reset can be seen.
    sprite->color = {1, 0.5f, 0.5f, 1};
    w.station->spriteRenderer.Reset(sprite);
    w.station->OnDeselect(0);
    EXPECT_EQ(sprite->color, engine::Color::White());
}

TEST(StationDefaults, DefaultActionButtonsByIndex) {
    // This table is separate from the layouts assigned by count: index 0 is down here, while a
    // station with two or more interactions starts from left. Indexes outside 0 to 3, such as 4
    // and -1, give None.
    const B want[] = {B::ButtonDown, B::ButtonUp, B::ButtonLeft, B::ButtonRight, B::None, B::None};
    const int index[] = {0, 1, 2, 3, 4, -1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(SelectableStation::GetDefaultActionButton(index[i]), want[i]) << index[i];
}

}  // namespace
