/*
 * Puts one World through a run of changes and, after each, compares the Roster's member list with
 * a fresh search for the same component. A component joins the roster when it is enabled and
 * leaves when it is disabled, so switching objects, moving them and destroying them all reach the
 * list. The comparison includes the order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Roster.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

class Listed : public Component {
public:
    void OnEnable() override { GetWorld().Module<Roster<Listed>>().Join(this); }
    void OnDisable() override { GetWorld().Module<Roster<Listed>>().Leave(this); }

private:
    friend class Roster<Listed>;
    // The roster reaches this through the friend line above; -1 is the value before any join.
    int rosterSlot_ = -1;
};

// Members() lists what a search finds, in its order, after every kind of change: the order
// members joined in is not the order they are found in.
TEST(Roster, ListsWhatASearchFindsInItsOrder) {
    World world;
    // The lambda returns by value, so each call gives a copy of the list as it stands.
    auto members = [&] { return world.Module<Roster<Listed>>().Members(); };
    GameObject* a = world.CreateObject("a");
    GameObject* b = world.CreateObject("b");
    GameObject* a1 = world.CreateObject("a1", a);
    GameObject* a2 = world.CreateObject("a2", a);
    GameObject* c = world.CreateObject("c");
    // Added in the order c, a2, a1, a, b, a, on purpose unlike the order the objects were made in.
    Listed* onC = c->AddComponent<Listed>();
    Listed* onA2 = a2->AddComponent<Listed>();
    a1->AddComponent<Listed>();
    Listed* onA = a->AddComponent<Listed>();
    b->AddComponent<Listed>();
    Listed* secondOnA = a->AddComponent<Listed>();
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    // Declared ahead of the steps because one fills it in and a later one unloads it.
    Scene* other = nullptr;
    const Step steps[] = {
        {"as made", [] {}},
        {"a switched off", [&] { a->SetActive(false); }},
        {"a switched on again, so its members joined last", [&] { a->SetActive(true); }},
        {"a disabled and enabled", [&] { onA->SetEnabled(false); onA->SetEnabled(true); }},
        {"c disabled", [&] { onC->SetEnabled(false); }},
        {"c enabled", [&] { onC->SetEnabled(true); }},
        {"a2 moved first among its siblings", [&] { a2->SetSiblingIndex(0); }},
        {"c moved under a1", [&] { c->SetParent(a1, false); }},
        {"b moved to a scene made later", [&] {
             other = &world.CreateScene("other");
             world.MoveObjectToScene(b, *other);
         }},
        {"a2's member destroyed, before the frame ends", [&] { world.Destroy(onA2); }},
        {"the frame ended", [&] { world.Step(0.0f); }},
        {"a's second member destroyed", [&] { world.Destroy(secondOnA); world.Step(0.0f); }},
        {"the other scene unloaded", [&] { world.UnloadScene(other); }},
        {"a destroyed", [&] { world.Destroy(a); }},
    };
    // The steps build on each other, so moving or removing one changes what the later ones start
    // from.
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(members(), world.FindObjectsOfType<Listed>()) << "after: " << step.name;
    }
    // Nothing is left: b went with the other scene, and a took a1, a2 and c, which an earlier step
    // had put under a1.
    EXPECT_TRUE(members().empty());
}

}  // namespace
