/*
 * A slot built over child candidates is driven with selection, button and direction calls, and the
 * candidates' records show which of them it reached. Candidate supplies the settable answers and
 * the call records, while SlotWorld wires candidates into a slot in priority order. Button tests
 * call Select first, because the slot forwards buttons to the candidate chosen then; directions
 * need no selection. The last tests put the same slot behind a map and a selector, which reach it
 * through the map's currentSlot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SelectableTestWorld.h"
#include "ui/CurrentSelectableSlotGetter.h"
#include "ui/InputEnums.h"
#include "ui/SelectableMap.h"
#include "ui/SelectableObject.h"
#include "ui/SelectableSlot.h"
#include "ui/SelectableSlotSelector.h"

namespace {

using Root::SelectableMap;
using Root::SelectableObject;
using Root::SelectableSlot;
using B = Root::ActionButtonType;
using E = Root::ActionButtonEventType;
using D = Root::AxisDirection;

// A candidate whose answers the test sets, and that records what it is asked.
class Candidate : public SelectableObject {
public:
    // Read when the slot looks for its active station, so changing the flag in mid-test affects
    // the next search but not a choice already made.
    bool CheckIfActive() const override { return active; }
    // The call is counted even when it is refused, so a test can tell a candidate that declined
    // from one that was not asked.
    bool TryHandleButtonEvent(B, E) override {
        ++buttonEvents;
        return handlesButtons;
    }
    bool TryHandleDirection(D, D, E) override {
        ++directions;
        return handlesDirections;
    }
    void Select(int playerId) override { selectedBy.push_back(playerId); }
    void OnDeselect(int playerId) override { deselectedBy.push_back(playerId); }

    bool active = true, handlesButtons = false, handlesDirections = false;
    int buttonEvents = 0, directions = 0;
    // Player ids are stored rather than a count, so comparing with {0} checks both that there was
    // exactly one call and that it was for player 0.
    std::vector<int> selectedBy, deselectedBy;
};

struct SlotWorld : uitest::SelectableWorld {
    SelectableSlot* slot = nullptr;
    std::vector<Candidate*> candidates;

    // The loop fills both lists in the same order, so candidates[i] is the slot's entry i, and a
    // lower i means a higher priority.
    explicit SlotWorld(int count) {
        engine::GameObject* place = world.CreateObject("Place");
        slot = place->AddComponent<SelectableSlot>();
        for (int i = 0; i < count; ++i) {
            auto* c = world.CreateObject("Candidate" + std::to_string(i), place)->AddComponent<Candidate>();
            candidates.push_back(c);
            slot->selectableObjects.emplace_back(c);
        }
    }
};

struct ActiveCase {
    const char* label;
    std::vector<bool> active;
    // Otherwise an index into active, so {false, true, true} expects 1.
    int chosen;  // -1: none
};

class SlotActiveStation : public ::testing::TestWithParam<ActiveCase> {};

TEST_P(SlotActiveStation, FirstActiveCandidateInPriorityOrder) {
    const ActiveCase& c = GetParam();
    SlotWorld w(static_cast<int>(c.active.size()));
    for (size_t i = 0; i < c.active.size(); ++i) w.candidates[i]->active = c.active[i];
    // The sign is tested before the cast, since -1 turned into size_t would be a huge index.
    SelectableObject* want = c.chosen < 0 ? nullptr : w.candidates[static_cast<size_t>(c.chosen)];
    EXPECT_EQ(w.slot->GetActiveStation(), want);
    // IsActive has to agree with the search: the slot is active exactly when a station was found.
    EXPECT_EQ(w.slot->IsActive(), want != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlotActiveStation,
                         ::testing::Values(ActiveCase{"Empty", {}, -1}, ActiveCase{"AllActive", {true, true, true}, 0},
                                           ActiveCase{"FirstInactive", {false, true, true}, 1},
                                           ActiveCase{"OnlyLast", {false, false, true}, 2},
                                           ActiveCase{"NoneActive", {false, false}, -1}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(SlotSelection, SelectsTheActiveOneAndForwardsToIt) {
    SlotWorld w(2);
    w.candidates[0]->active = false;
    w.candidates[1]->handlesButtons = true;
    EXPECT_EQ(w.slot->GetInteractionSceneObject(B::ButtonLeft), nullptr);  // nothing chosen yet
    EXPECT_FALSE(w.slot->TryHandleButtonEvent(B::ButtonLeft, E::ButtonDown));

    w.slot->Select(0);
    EXPECT_EQ(w.slot->ActiveSelectableObject(), w.candidates[1]);
    EXPECT_EQ(w.candidates[1]->selectedBy, std::vector<int>{0});
    EXPECT_TRUE(w.candidates[0]->selectedBy.empty());
    EXPECT_EQ(w.slot->GetInteractionSceneObject(B::ButtonLeft), w.candidates[1]->gameObject());
    EXPECT_TRUE(w.slot->TryHandleButtonEvent(B::ButtonLeft, E::ButtonDown));
    // Candidate 0 was sent neither the event before the selection nor the one after it.
    EXPECT_EQ(w.candidates[0]->buttonEvents, 0);

    // The choice stays until the next selection, even when another becomes active.
    w.candidates[0]->active = true;
    EXPECT_EQ(w.slot->ActiveSelectableObject(), w.candidates[1]);
    w.slot->Deselect(0);
    // Candidate 0 is active again and has the higher priority, yet the deselect goes to candidate
    // 1, the one that was told it was selected.
    EXPECT_EQ(w.candidates[1]->deselectedBy, std::vector<int>{0});
    w.slot->Select(0);
    EXPECT_EQ(w.slot->ActiveSelectableObject(), w.candidates[0]);
}

TEST(SlotSelection, WithNoActiveCandidateNothingIsSelected) {
    SlotWorld w(2);
    for (auto* c : w.candidates) c->active = false;
    w.slot->Select(0);
    EXPECT_EQ(w.slot->ActiveSelectableObject(), nullptr);
    for (auto* c : w.candidates) EXPECT_TRUE(c->selectedBy.empty());
    // A deselect after a selection that chose nothing must be harmless and reach no candidate.
    w.slot->Deselect(0);
    for (auto* c : w.candidates) EXPECT_TRUE(c->deselectedBy.empty());
}

// Directions go to every candidate in order, active or not, until one takes it.
TEST(SlotDirections, AskedInOrderUntilOneHandlesIt) {
    SlotWorld w(3);
    w.candidates[0]->active = false;
    w.candidates[1]->handlesDirections = true;
    // Candidate 0 is asked though inactive and declines, candidate 1 accepts, and the walk ends
    // before candidate 2.
    EXPECT_TRUE(w.slot->TryHandleDirection(D::E, D::None, E::None));
    EXPECT_EQ(w.candidates[0]->directions, 1);
    EXPECT_EQ(w.candidates[1]->directions, 1);
    EXPECT_EQ(w.candidates[2]->directions, 0);

    w.candidates[1]->handlesDirections = false;
    EXPECT_FALSE(w.slot->TryHandleDirection(D::E, D::None, E::None));
    // With nobody accepting, the walk reaches the end, which gives candidate 2 its first call.
    EXPECT_EQ(w.candidates[2]->directions, 1);
}

TEST(SlotDirections, DestroyedCandidatesAreSkipped) {
    SlotWorld w(2);
    // The slot's list is not edited here, so its first entry now refers to a destroyed object, and
    // both the station search and the direction walk have to pass over it.
    w.world.Destroy(w.candidates[0]->gameObject());
    w.candidates[1]->handlesDirections = true;
    EXPECT_EQ(w.slot->GetActiveStation(), w.candidates[1]);
    EXPECT_TRUE(w.slot->TryHandleDirection(D::N, D::None, E::None));
}

// The proxy the searches see comes on when its slot is selected with something to select.
TEST(SlotSelection, SelectingActivatesTheProxy) {
    SlotWorld w(1);
    engine::GameObject* proxy = w.world.CreateObject("Proxy");
    w.slot->accessor.Reset(proxy->AddComponent<SelectableObject>());
    // The proxy starts switched off, so finding it on later can only come from Select.
    proxy->SetActive(false);
    w.candidates[0]->active = false;
    w.slot->Select(0);
    EXPECT_FALSE(proxy->ActiveSelf());
    w.candidates[0]->active = true;
    w.slot->Select(0);
    EXPECT_TRUE(proxy->ActiveSelf());
}

TEST(SelectableMapForwarding, ButtonsGoToTheCurrentSlot) {
    SlotWorld w(1);
    w.candidates[0]->handlesButtons = true;
    auto* map = w.world.CreateObject("Map")->AddComponent<SelectableMap>();
    EXPECT_EQ(map->GetInteractionSceneObject(B::ButtonRight), nullptr);
    EXPECT_FALSE(map->HandleButtonEvent(B::ButtonRight, E::ButtonDown));

    map->currentSlot.Reset(w.slot);
    // The map needs both steps: currentSlot tells it which slot to ask, and Select gives that slot
    // a candidate to forward to.
    w.slot->Select(0);
    EXPECT_EQ(map->GetInteractionSceneObject(B::ButtonRight), w.candidates[0]->gameObject());
    EXPECT_TRUE(map->HandleButtonEvent(B::ButtonRight, E::ButtonDown));
    EXPECT_EQ(w.candidates[0]->buttonEvents, 1);
    EXPECT_TRUE(map->AllowSelectionOutsideMap());
}

// A selector whose getter is counted, to show it is made once.
class CountingSelector : public Root::SelectableSlotSelector {
public:
    int made = 0;

protected:
    std::unique_ptr<Root::ISelectableSlotGetter> GetSlotGetter() override {
        ++made;
        // The real getter is returned, so the override adds the count and leaves the lookup
        // unchanged.
        return SelectableSlotSelector::GetSlotGetter();
    }
};

TEST(SlotSelector, TheBaseGetterGivesTheCurrentSlotAndIsMadeOnce) {
    SlotWorld w(1);
    auto* map = w.world.CreateObject("Map")->AddComponent<SelectableMap>();
    auto* selector = map->gameObject()->AddComponent<CountingSelector>();
    EXPECT_EQ(selector->GetSlotFromMap(*map), nullptr);
    map->currentSlot.Reset(w.slot);
    // The getter is kept between the two lookups but its answer is not: the second lookup sees the
    // slot set after the first returned null.
    EXPECT_EQ(selector->GetSlotFromMap(*map), w.slot);
    EXPECT_EQ(selector->made, 1);

    Root::CurrentSelectableSlotGetter getter;
    EXPECT_EQ(getter.GetSlot(*map), w.slot);
}

}  // namespace
