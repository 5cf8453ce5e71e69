// The slot search casts a widening chain of circles along the direction from the current
// slot proxy and takes the proxy that lies nearest and closest to the line; proxies of other
// groups are out of reach, and the proxies sit on the layer pointer picking ignores.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/Switches.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "ui/RaycastAccessorsGroup.h"
#include "ui/RaycastSelector.h"
#include "ui/SelectableObject.h"
#include "ui/SelectableSlot.h"
#include "ui/SelectableSlotRaycastAccessor.h"

namespace {

using engine::Vec2;
using Root::RaycastAccessorsGroup;
using Root::RaycastSelector;
using Root::SelectableSlot;
using Root::SelectableSlotRaycastAccessor;

// Fixture that each test builds afresh: a world with one selector, plus helpers to place slots and
// to ask for a move. The selector belongs to the world, so the pointer is good only while the
// world lives.
struct SlotWorld {
    engine::World world;
    RaycastSelector* selector = nullptr;

    SlotWorld() {
        selector = world.CreateObject("Selector")->AddComponent<RaycastSelector>();
        // The distances in the tests are chosen for these numbers. A circle of radius 1 at
        // distance 10 reaches x = 11, so the slot at x = 14, whose box starts at 13.75, stays out
        // of range while one at x = 5 is well within it.
        selector->_castRange = 10;
        selector->_initialCircleRadius = 0.5f;
        selector->_circleRadiusAtFinish = 1;
    }

    // A slot at a place: its proxy with a box collider and one active selectable.
    SelectableSlotRaycastAccessor* Slot(const std::string& name, Vec2 at, RaycastAccessorsGroup* group = nullptr) {
        // The proxy, its collider and the slot share one object, so the name given here is the one
        // that Move returns and FindByName looks up.
        engine::GameObject* o = world.CreateObject(name);
        o->GetTransform().SetPosition({at.x, at.y, 0});
        o->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
        auto* slot = o->AddComponent<SelectableSlot>();
        engine::GameObject* station = world.CreateObject(name + " station", o);
        slot->selectableObjects.emplace_back(station->AddComponent<Root::SelectableObject>());
        auto* accessor = o->AddComponent<SelectableSlotRaycastAccessor>();
        // The slot and the group have to be set before Init, which reports a proxy without a slot
        // and leaves it inactive. A null group leaves the proxy ungrouped.
        accessor->_associatedSlot.Reset(slot);
        accessor->_group.Reset(group);
        slot->accessor.Reset(accessor);
        accessor->Init();
        return accessor;
    }

    // Moves the selection as well as answering: a hit becomes the current slot, so a second call
    // starts from there. The null argument leaves the choice to the selector's own ranking, and an
    // empty string means that nothing was found.
    std::string Move(Vec2 direction) {
        engine::Vec3 position;
        Vec2 size;
        SelectableSlot* slot = selector->GetSlotToByDirection(direction, nullptr, position, size);
        return slot ? slot->GetGameObject().Name() : "";
    }
};

// An empty expected name stands for a search that finds nothing.
struct SlotCase {
    const char* label;
    std::vector<std::pair<std::string, Vec2>> slots;
    Vec2 direction;
    std::string expected;
};

TEST(RaycastSelector, TheNearestSlotClosestToTheLineWins) {
    // In the second case the slot beside the line spans y 0.25 to 0.75, so a circle of radius 0.5
    // does touch it. It loses on its offset, although it is about 2.06 away and the winner 3.
    const std::vector<SlotCase> cases = {
        {"the nearer of two in a row", {{"far", {5, 0}}, {"near", {2, 0}}}, {1, 0}, "near"},
        {"one on the line beats a nearer one beside it", {{"beside", {2, 0.5f}}, {"on the line", {3, 0}}}, {1, 0}, "on the line"},
        {"nothing the other way", {{"right", {2, 0}}}, {-1, 0}, ""},
        {"beyond the cast range", {{"far", {14, 0}}}, {1, 0}, ""},
        {"upwards", {{"right", {2, 0}}, {"up", {0, 3}}}, {0, 1}, "up"},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.label);
        SlotWorld w;
        // The selected slot is where the search starts. Its own collider lies at that point too,
        // yet it must not count as a find, as the cases expecting nothing show.
        w.selector->Select(w.Slot("start", {0, 0}));
        for (const auto& [name, at] : c.slots) w.Slot(name, at);
        EXPECT_EQ(w.Move(c.direction), c.expected);
        // A miss must leave the selection where it was.
        const SelectableSlotRaycastAccessor* current = w.selector->currentSlot.Get();
        EXPECT_EQ(current->GetGameObject().Name(), c.expected.empty() ? "start" : c.expected);
    }
}

TEST(RaycastSelector, ASlotOfAnotherGroupIsOutOfReach) {
    SlotWorld w;
    auto* mine = w.world.CreateObject("Mine")->AddComponent<RaycastAccessorsGroup>();
    auto* other = w.world.CreateObject("Other")->AddComponent<RaycastAccessorsGroup>();
    w.selector->Select(w.Slot("start", {0, 0}, mine));
    w.Slot("other group", {2, 0}, other);
    // Twice as far as the other group's slot and on the same line, so only the group can make it
    // win.
    w.Slot("same group", {4, 0}, mine);
    EXPECT_EQ(w.Move({1, 0}), "same group");
}

TEST(RaycastSelector, TheChosenSlotsBoundsComeBackAndAChoiceFunctionDecides) {
    SlotWorld w;
    w.selector->Select(w.Slot("start", {0, 0}));
    w.Slot("near", {2, 0});
    SelectableSlotRaycastAccessor* far = w.Slot("far", {5, 0});
    engine::Vec3 position;
    Vec2 size;
    SelectableSlot* slot = w.selector->GetSlotToByDirection({1, 0}, nullptr, position, size);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(position, (engine::Vec3{2, 0, 0}));
    EXPECT_EQ(size, (Vec2{0.5f, 0.5f}));
    // The first search moved the selection to the near slot; going back makes the second one start
    // from the same place.
    w.selector->Select(w.world.FindByName("start")->GetComponent<SelectableSlotRaycastAccessor>());
    // Gets the proxies that were hit and answers with a collider, or null for no choice. The far
    // one must be among the hits although the near one lies before it.
    auto farthest = [far](engine::Vec3, const std::vector<SelectableSlotRaycastAccessor*>& hits) {
        return std::find(hits.begin(), hits.end(), far) != hits.end() ? far->AssociatedCollider() : nullptr;
    };
    slot = w.selector->GetSlotToByDirection({1, 0}, farthest, position, size);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->GetGameObject().Name(), "far");
}

TEST(RaycastSelector, ProxiesSitOnTheSlotLayerAndOneWithoutASlotIsReported) {
    // Capturing starts before the world is built, so reports made during setup are caught too.
    engine::LogCapture log;
    SlotWorld w;
    // Reports of the logging facade reach the log in debug mode.
    Root::Reach<Root::Switches>().DebugMode(true);
    SelectableSlotRaycastAccessor* proxy = w.Slot("slot", {0, 0});
    EXPECT_EQ(proxy->GetGameObject().Layer(), 12);
    EXPECT_TRUE(proxy->IsActive());
    engine::GameObject* lone = w.world.CreateObject("lone");
    lone->AddComponent<engine::BoxCollider2D>();
    auto* orphan = lone->AddComponent<SelectableSlotRaycastAccessor>();
    // Only the slot is missing here, as the collider was added. Init must get through without it.
    orphan->Init();
    EXPECT_EQ(orphan->GetSelectableSlot(), nullptr);
    EXPECT_TRUE(log.Contains("lone: Associated selectable slot not assigned"));
    EXPECT_FALSE(orphan->IsActive());
}

TEST(RaycastSelector, AGroupWithAnEmptyEntryIsReported) {
    engine::LogCapture log;
    SlotWorld w;
    // Reports of the logging facade reach the log in debug mode.
    Root::Reach<Root::Switches>().DebugMode(true);
    auto* group = w.world.CreateObject("Group")->AddComponent<RaycastAccessorsGroup>();
    // Made without a group, so the membership checked below can only come from the group's Init.
    SelectableSlotRaycastAccessor* member = w.Slot("member", {0, 0});
    group->accessorsWithinGroup.emplace_back(member);
    group->accessorsWithinGroup.emplace_back();
    group->Init();
    EXPECT_TRUE(log.Contains("Raycast accessor group: Group contains null"));
    EXPECT_EQ(member->GetGroup(), group);
    EXPECT_TRUE(member->IfBelongsToGroup(group));
    // Asking about a null group is allowed and is false for a proxy that has one.
    EXPECT_FALSE(member->IfBelongsToGroup(nullptr));
}

}  // namespace
