/*
 * Gives the core tutorial system this mechanic's tutorials, object handling and start-up events.
 * Init creates the trigger manager and registers the specific events, so it has to run before
 * TriggerEventManager has anything to return. The object handlers deal with items, order targets,
 * critters and bubbles themselves and pass other objects on to the core. The specific events share
 * one running flag, which the core reads through a callback and Activate lowers.
 */
#include "mechanics/time_management/guidance/TM_TutorialManager.h"

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/Routine.h"
#include "mechanics/time_management/guidance/TM_TutorialTriggerEventManager.h"
#include "mechanics/time_management/guidance/TutorialMinigame.h"
#include "mechanics/time_management/guidance/TutorialShowElementOnOrder.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/shell/Critter.h"
#include "story/Bubble.h"
#include "story/ROOT_TutorialManager.h"
#include "ui/InputManager.h"

namespace TimeManagement {


namespace {

// Only a tap on target goes through, and that tap finishes the tutorial's step.
void BlockAllBut(Root::ROOT_Tutorial& tutorial, engine::GameObject* target) {
    if (Root::InputManager* input = Root::Reach<Root::InputManager>())
        input->SetTutorialBlocker(target, tutorial.finishCurrentEventSystemAction);
}

// The kinds that are tapped on their own object. The action and clear handlers both rely on this
// test, so a kind added here changes both.
bool TappedItself(const engine::GameObject& object) {
    return object.GetComponent<Item>() || object.GetComponent<TM_OrderTarget>() || object.GetComponent<Critter>();
}

}  // namespace

TM_TutorialManager::TM_TutorialManager() = default;

TM_TutorialManager::~TM_TutorialManager() = default;

void TM_TutorialManager::Init() {
    TutorialTriggerEventManager = std::make_unique<TM_TutorialTriggerEventManager>();
    if (Root::ROOT_TutorialManager* core = Root::Reach<Root::ROOT_TutorialManager>()) TM_TutorialSpecificEvents::SetSpecificEvents(*core);
}

// The handlers are static and work only from their arguments, so they carry no reference to this
// manager.
Mechanics::TutorialObjectAction TM_TutorialManager::ObjectActionHandler() { return &HandleObjectAction; }

Mechanics::TutorialObjectAction TM_TutorialManager::ObjectClearHandler() { return &HandleObjectClear; }

Root::ROOT_TutorialTriggerEventManager* TM_TutorialManager::TriggerEventManager() { return TutorialTriggerEventManager.get(); }

// Each call for one of the mechanic's ids makes a new tutorial, so no progress is shared between
// two requests. Other ids get null.
std::shared_ptr<Root::ROOT_Tutorial> TM_TutorialManager::GetTutorialInstanceByID(const std::string& tutorialId) {
    if (tutorialId == SHOW_ELEMENT_ON_ORDER_ID) return std::make_shared<TutorialShowElementOnOrder>();
    // The core cannot reach the mechanic's kinds: its own "tut_Minigame" would be a plain
    // core tutorial, not the mechanic's.
    if (tutorialId == Root::ROOT_TutorialManager::TUT_MINIGAME) return std::make_shared<TutorialMinigame>();
    return nullptr;
}

// Finds the customer who owns the bubble by comparing addresses across the registered customers,
// skipping entries that are gone. The result is null for a bubble that belongs to none of them.
TM_OrderTarget* TM_TutorialManager::GetBubbleOrderTarget(const Root::Bubble* bubble) {
    const TM_OrderManager* registry = Root::Reach<TM_OrderManager>();
    if (!bubble || !registry) return nullptr;
    for (const auto& entry : registry->customers)
        if (const TM_Customer* customer = entry.Get(); customer && customer->Bubble() == bubble) return customer->OrderTarget();
    return nullptr;
}

void TM_TutorialManager::HandleObjectAction(Root::ROOT_Tutorial* tutorial, engine::GameObject* object) {
    if (!tutorial || !object) return;
    // Comes before the bubble test, so an object that has both an item and a bubble is blocked on
    // itself and not redirected.
    if (TappedItself(*object)) {
        BlockAllBut(*tutorial, object);
        return;
    }
    if (const auto* bubble = object->GetComponent<Root::Bubble>()) {
        TM_OrderTarget* target = GetBubbleOrderTarget(bubble);
        // A customer's bubble sends the permitted tap to the order target's object. A bubble
        // without an order target stays tappable itself, so the tutorial still has something to
        // finish on.
        BlockAllBut(*tutorial, target ? &target->GetGameObject() : object);
        return;
    }
    Root::ROOT_TutorialManager::HandleObjectAction(tutorial, object);
}

void TM_TutorialManager::HandleObjectClear(Root::ROOT_Tutorial* tutorial, engine::GameObject* object) {
    // The kinds skipped below must stay the same as those HandleObjectAction keeps from the core;
    // otherwise the core would be asked to clear an object it never handled.
    if (!tutorial || !object) return;
    // Closing the tutorial already lifts the input blocker these objects were given.
    if (TappedItself(*object) || object->GetComponent<Root::Bubble>()) return;
    Root::ROOT_TutorialManager::HandleObjectClear(tutorial, object);
}

// --- Actions run right before given tutorials activate ---

namespace {

engine::Routine ActivateAfter(float seconds) {
    float waited = 0;
    // Time is added after each frame, so the wait ends on the first frame that reaches the limit:
    // 0.1 seconds at 0.04 per frame ends on the third, at 0.12. A limit of zero or less activates
    // without waiting a frame, and frames without a world add nothing.
    while (waited < seconds) {
        co_await engine::NextFrame{};
        engine::World* world = engine::World::CurrentOrNull();
        waited += world ? world->GetTime().DeltaTime() : 0;
    }
    TM_TutorialSpecificEvents::Activate();
}

}  // namespace

void TM_TutorialSpecificEvents::SetSpecificEvents(Root::ROOT_TutorialManager& manager) {
    manager.AddSpecificEvent(EPISODE1_TUT2A_ID, &playEpisode1_tut2a_Event);
    // The callback reads the flag each time it is called, so the core sees later changes and not
    // the value at registration.
    manager.SpecificEventRunning = [] { return IsEventRunning(); };
}

void TM_TutorialSpecificEvents::playEpisode1_tut2a_Event() {
    IsEventRunning() = true;
    Activate();
}

// IsEventRunning hands out the flag itself by reference, so this assignment is seen by everything
// that reads it.
void TM_TutorialSpecificEvents::Activate() { IsEventRunning() = false; }

void TM_TutorialSpecificEvents::WaitAndActivate(float seconds) {
    // Without the engine nothing would wait on the flag, and nothing would clear it.
    if (Root::ROOT_TutorialManager* manager = Root::Reach<Root::ROOT_TutorialManager>()) manager->StartRoutine(ActivateAfter(seconds));
    else Activate();
}

}  // namespace TimeManagement
