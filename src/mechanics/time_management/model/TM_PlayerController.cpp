/*
 * Turns raw input into clicks and work for the level's staff. InterpretInput sends free play
 * straight from GetTargetSceneObject to CallMouseEvent, while a waiting tutorial routes the event
 * through ProcessInputWhileTutorial first. When several colliders lie under the finger,
 * PrepareHintPriorities fills the priority map from the open orders and GetBestTarget reads it, so
 * the two must run in that order. CallMouseEvent offers a press to a fixed chain of takers and
 * lets other events reach only a click callback. Only the collider list and the priority map are
 * kept between calls; managers and staff are looked up anew.
 */
#include "mechanics/time_management/model/TM_PlayerController.h"

#include <functional>

#include "core/FUNCTIONS.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "core/TimelineEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "mechanics/time_management/model/ActionOperative.h"
#include "mechanics/time_management/model/ActionOperativeTarget.h"
#include "mechanics/time_management/model/ClickableActor.h"
#include "mechanics/time_management/model/CustomerTarget.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/OrderTargetSimple.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Mechanics.h"
#include "mechanics/time_management/model/TM_LevelStaff.h"
#include "mechanics/time_management/model/TM_LevelState.h"
#include "mechanics/time_management/model/TM_ModelHints.h"
#include "mechanics/time_management/model/TM_ScoreSink.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "story/Bubble.h"
#include "story/BubbleSpeaker.h"
#include "ui/InputEnums.h"
#include "ui/InputManager.h"
#include "ui/InputPlayer.h"
#include "ui/ROOT_PlayerUIController.h"

namespace TimeManagement {

namespace {

using EventType = Root::ActionButtonEventType;
using UI = Root::ROOT_PlayerUIController;

// A missing player counts as id 0, which CallMouseEvent treats as the first player; a non-zero id
// plays the first helper.
int PlayerIdOf(const Root::InputPlayer* player) { return player ? player->Id() : 0; }

// Without an input manager the answer is no, and the worker, critter and clickable branches of
// CallMouseEvent stay shut.
bool ControlAllowed() {
    Root::InputManager* input = Root::Reach<Root::InputManager>();
    return input && input->controlAllowed;
}

// What the tutorial waits for: its timeline event or action, the object to tap, and whether
// the workers are held.
struct TutorialBlock {
    Root::TimelineEvent* event = nullptr;
    std::function<void()> action;
    engine::GameObject* object = nullptr;
    bool operativesBlocked = false;
};

// The action is asked for only when no event is set, so at most one of the two is filled. With no
// input manager the block stays empty, which reads as no tutorial waiting.
TutorialBlock ReadBlock() {
    TutorialBlock block;
    Root::InputManager* input = Root::Reach<Root::InputManager>();
    if (!input) return block;
    input->GetTutorialBlocker(block.event, block.object);
    if (!block.event) input->GetTutorialBlocker(block.action, block.object);
    input->GetOperativeTutorialBlocker(block.operativesBlocked);
    return block;
}

// The controller is made by the mechanic's model with no scene object: it plays in the current world.
engine::World& PlayWorld() { return engine::World::Current(); }

TM_Operative* OperativeOfRole(TM_Operative::Role role) { return LevelStaff(PlayWorld()).GetOperativeByRole(static_cast<int>(role)); }

ActionOperative* ActionOperativeFor(const ActionOperativeTarget& place) {
    return LevelStaff(place.GetWorld()).GetActionOperativeByRole(static_cast<int>(place.OperativeRole()));
}

// A tapped bubble stands for its speaker's worker target, or its customer's order target.
engine::GameObject* StandInForBubble(engine::GameObject* tapped) {
    Root::Bubble* bubble = tapped ? tapped->GetComponent<Root::Bubble>() : nullptr;
    Root::BubbleSpeaker* speaker = bubble ? bubble->Speaker() : nullptr;
    if (!speaker) return tapped;
    // The speaker's own worker target comes first. A customer without an order target leaves the
    // tapped bubble itself as the answer.
    if (speaker->GetComponent<OperativeTarget>()) return &speaker->GetGameObject();
    if (auto* customer = speaker->GetComponent<TM_Customer>(); customer && customer->OrderTarget())
        return &customer->OrderTarget()->GetGameObject();
    return tapped;
}

}  // namespace

void TM_PlayerController::InterpretInput(float, bool onEscape, Root::ActionButtonEventType actionButtonEventType,
                                         Root::InputPlayer* player, engine::Vec3 mousePosition) {
    // Escape is handled before the tutorial is looked at, so it works while one waits, and it
    // drops a tap that arrives in the same call.
    if (onEscape) {
        Root::FUNCTIONS::EscapeContent();
        return;
    }
    if (actionButtonEventType == EventType::None) return;
    const TutorialBlock block = ReadBlock();
    Root::InputManager* input = Root::Reach<Root::InputManager>();
    const bool tutorialActive = input && input->TutorialBlockActive();
    if (!block.object && !block.action && !tutorialActive) {
        engine::GameObject* target = GetTargetSceneObject(mousePosition);
        // Held workers block the whole delivery here, click callbacks included, not just worker
        // targets.
        if (target && !block.operativesBlocked) CallMouseEvent(target, actionButtonEventType, PlayerIdOf(player));
        return;
    }
    ProcessInputWhileTutorial(actionButtonEventType, player, mousePosition);
}

// Accepts only a press, and only while an event or action waits. Without an object to tap, a press
// anywhere completes the wait and is not passed on. With one, the press must hit that object: if
// the tutorial wants object A, a tap on B is ignored, while a tap on A both completes the wait and
// clicks A.
void TM_PlayerController::ProcessInputWhileTutorial(Root::ActionButtonEventType eventType, Root::InputPlayer* player,
                                                    engine::Vec3 mousePosition) {
    const TutorialBlock block = ReadBlock();
    if (eventType != EventType::ButtonDown || (!block.action && !block.event)) return;
    engine::GameObject* target = StandInForBubble(GetTargetSceneObject(mousePosition));
    // With no object to tap, no tap counts.
    const bool counted = block.object && target == block.object;
    if (block.event && (!block.object || counted)) {
        // The blocker is cleared before Finish, so that a new one set up during Finish would not
        // be wiped.
        if (Root::InputManager* input = Root::Reach<Root::InputManager>())
            input->SetTutorialBlocker(static_cast<Root::TimelineEvent*>(nullptr), nullptr);
        block.event->Finish();
    } else if (block.action && !block.object) {
        block.action();
    }
    if (counted) {
        // For an action the click is delivered before the action runs; for an event it arrives
        // after Finish.
        CallMouseEvent(target, eventType, PlayerIdOf(player));
        if (block.action) block.action();
    }
}

engine::GameObject* TM_PlayerController::GetTargetSceneObject(engine::Vec3 mousePosition) {
    _collidersWithinCircle.clear();
    // Colliders on the proxy layer are dropped before counting, so one real target beside a proxy
    // is still taken without scoring.
    for (engine::Collider2D* c : engine::Physics2D::Get().OverlapCircleAll(mousePosition.xy(), UI::INPUT_RADIUS))
        if (c->gameObject()->Layer() != UI::kSlotProxyLayer) _collidersWithinCircle.push_back(c);
    if (_collidersWithinCircle.empty()) return nullptr;
    // A lone collider is taken without a score, and the priority map then keeps the values of the
    // last ambiguous tap.
    if (_collidersWithinCircle.size() == 1) return _collidersWithinCircle.front()->gameObject();
    PrepareHintPriorities();
    engine::Collider2D* best = GetBestTarget(mousePosition, _collidersWithinCircle);
    return best ? best->gameObject() : nullptr;
}

// Sums the hints per target over the items left in the active orders. If two items point to the
// same target with priorities 2 and 3, its counter ends at 5, and it is top as soon as either hint
// was top.
void TM_PlayerController::PrepareHintPriorities() {
    // Cleared before the early return, so without an order manager distance alone decides and no
    // target keeps a bonus from an earlier tap.
    _operativeTargetPriorities.clear();
    TM_OrderManager* registry = LevelState(PlayWorld()).OrderManager();
    if (!registry) return;
    // A copy: asking the hints must not disturb the walk.
    const std::vector<TM_Order*> orders = registry->orders;
    for (TM_Order* order : orders) {
        if (!order || !order->Active()) continue;
        // The item list is copied too: the hint call receives the order itself, and a change to
        // its list would break this loop.
        const std::vector<engine::Weak<Item>> items = order->itemsLeft;
        for (const auto& left : items) {
            Item* item = left.Get();
            if (!item) continue;
            int priority = 0;
            bool top = false;
            const OperativeTarget* target = ModelHints(PlayWorld()).HintOperativeTarget(*order, *item, priority, top);
            // An item no target can advance says nothing about the others: go on with them.
            if (!target) continue;
            auto found = _operativeTargetPriorities.find(target);
            if (found == _operativeTargetPriorities.end()) {
                _operativeTargetPriorities.emplace(target, ClickPriority(top, priority));
            } else {
                found->second.topPrority = found->second.topPrority || top;
                found->second.priorityCounter += priority;
            }
        }
    }
}

// Adds up closeness and hint bonuses. A collider at distance 0 gets INPUT_RADIUS times the
// distance factor, one at the edge of the radius gets 0, and one farther out goes negative. A
// hinted top target with counter 3 also gains the ordered bonus, the top bonus and three times the
// hint factor.
engine::Collider2D* TM_PlayerController::GetBestTarget(engine::Vec3 mousePosition, const std::vector<engine::Collider2D*>& targets) const {
    engine::Collider2D* best = nullptr;
    // Starting at 0 means an unhinted collider right at the edge cannot win, so the result can be
    // null even for a filled list.
    float bestScore = 0;
    for (engine::Collider2D* c : targets) {
        engine::GameObject* object = c->gameObject();
        // Ends the search at once, even if an earlier collider already scored higher; of two
        // forced targets the first in the list wins.
        if (auto* simple = object->GetComponent<OrderTargetSimple>(); simple && simple->forceClickPriority) return c;
        const float distance = Root::ROOT_PlayerController::DistanceToBounds(mousePosition.xy(), c->Bounds());
        float score = (UI::INPUT_RADIUS - distance) * static_cast<float>(UI::DISTANCE_PRIORITY_FACTOR);
        if (const auto* target = object->GetComponent<OperativeTarget>()) {
            if (auto found = _operativeTargetPriorities.find(target); found != _operativeTargetPriorities.end()) {
                score += static_cast<float>(UI::ORDERED_PRIORITY_FACTOR);
                if (found->second.topPrority) score += static_cast<float>(UI::TOP_PRIORITY_FACTOR);
                score += static_cast<float>(found->second.priorityCounter * UI::HINT_PRIORITY_FACTOR);
            }
        }
        // Only a strictly higher score wins, so the earlier of equals stays.
        if (score > bestScore) {
            bestScore = score;
            best = c;
        }
    }
    return best;
}

// Offers a press in a fixed order: worker target, action place, critter, clickable actor, click
// callback. An object that is both worker target and callback therefore gives its press to the
// worker side while control is allowed, and its callback sees only the other events.
void TM_PlayerController::CallMouseEvent(engine::GameObject* target, Root::ActionButtonEventType mouseEventType, int playerIndex) {
    if (!target) return;
    const bool control = ControlAllowed();
    Root::ClickCallback* callback = target->GetComponent<Root::ClickCallback>();
    const bool callbackMayClick = callback && (!callback->gameplayOnly || control);
    if (mouseEventType != EventType::ButtonDown) {
        if (callbackMayClick) ClickOnCallback(callback, mouseEventType);
        return;
    }

    ClickableActor* clickable = nullptr;
    Root::Bubble* bubble = target->GetComponent<Root::Bubble>();
    // A press on a bubble first goes to whoever speaks through it; the checks on the tapped object
    // below still follow.
    if (Root::BubbleSpeaker* speaker = bubble ? bubble->Speaker() : nullptr) {
        clickable = speaker->GetComponent<ClickableActor>();
        OperativeTarget* bubbleTarget = speaker->GetComponent<OperativeTarget>();
        bool handled = false;
        // The customer matters only when the speaker is not itself a worker target; the customer's
        // order target then stands in.
        auto* customer = bubbleTarget ? nullptr : speaker->GetComponent<TM_Customer>();
        if (TM_OrderTarget* orderTarget = customer ? customer->OrderTarget() : nullptr) {
            bubbleTarget = orderTarget->GetComponent<OperativeTarget>();
            auto* place = speaker->GetComponent<ActionOperativeTarget>() ? nullptr : orderTarget->GetComponent<ActionOperativeTarget>();
            // A picked-up action worker takes over the customer's place if it is free, and handled
            // then keeps the ordinary worker target from getting the same tap.
            if (place && LevelStaff(PlayWorld()).ActionOperativeTargeted() && !place->isBusy()) {
                if (ActionOperative* actionOperative = ActionOperativeFor(*place)) {
                    place->Interact(actionOperative, false);
                    handled = true;
                }
            }
        }
        if (!handled && bubbleTarget) bubbleTarget->OnBubbleCicked();
    }
    // The bubble speaker's clickable actor has precedence over one on the tapped object.
    if (!clickable) clickable = target->GetComponent<ClickableActor>();

    auto* operativeTarget = target->GetComponent<OperativeTarget>();
    auto* actionPlace = target->GetComponent<ActionOperativeTarget>();
    if (control && operativeTarget) {
        // A second player always plays the first helper.
        TM_Operative* operative =
            OperativeOfRole(playerIndex != 0 ? TM_Operative::Role::Helper1 : operativeTarget->operativeRole);
        // An idle cooker is left as it is and a finished one is stopped first; both then go on to
        // queue the worker. The other states leave the method, skipping the put-down check at the
        // end as well.
        if (auto* cooker = target->GetComponent<ItemCooker>()) {
            switch (cooker->currentSate) {
                case ItemCookerState::Idle: break;
                case ItemCookerState::Done:
                case ItemCookerState::BeforeBurned:
                    cooker->stopped = true;
                    cooker->StopCooker();
                    break;
                default: return;  // cooking or burned: the tap does nothing at all
            }
        }
        // Filled only inside the check that actionPlace exists, so actionPlace can be used without
        // a further test wherever takenBy is set.
        ActionOperative* takenBy = nullptr;
        if (auto* service = target->GetComponent<TM_ServicePoint>()) {
            if (TM_OrderTarget* orderTarget = service->orderTarget.Get()) {
                if (actionPlace && LevelStaff(PlayWorld()).ActionOperativeTargeted() && !actionPlace->isBusy())
                    takenBy = ActionOperativeFor(*actionPlace);
                Item* custom = nullptr;
                // Through the spot's base: every kind of order target answers there.
                const CustomerTarget& spot = *orderTarget;
                // A custom worker for an ordered item replaces the role picked above, whichever
                // player tapped.
                if (service->HasCustomOperativeForAnyItemInOrder(spot.GetOrderItems(), custom))
                    operative = OperativeOfRole(service->CustomOperativeFor(custom));
            }
        }
        // If no worker of the wanted role is found, the main one or, for a second player, the
        // first helper steps in; if that one is missing too, nothing is queued.
        if (!operative) operative = OperativeOfRole(playerIndex != 0 ? TM_Operative::Role::Helper1 : TM_Operative::Role::Main);
        if (takenBy) actionPlace->Interact(takenBy, false);
        else if (operative) operative->AddTarget(operativeTarget, false, false, false, false, true);
    } else if (control && actionPlace && !LevelStaff(PlayWorld()).ActionOperativeTargeted()) {
        // The return skips the check at the end, which would otherwise put down a worker that this
        // very tap had picked up.
        if (ActionOperative* actionOperative = ActionOperativeFor(*actionPlace)) actionPlace->Interact(actionOperative, false);
        return;
    } else if (control && ScoreSink(PlayWorld()).CatchCritter(*target)) {
        // The gameplay core has caught it.
    } else if (control && clickable) {
        clickable->OnClick();
    } else if (callbackMayClick) {
        ClickOnCallback(callback, EventType::ButtonDown);
    }
    // A tap beside the place a picked-up action worker waits for puts it down.
    if (LevelStaff(PlayWorld()).ActionOperativeTargeted()) LevelStaff(PlayWorld()).OnActionOperativeTargetNotClicked();
}

void TM_PlayerController::ClickOnCallback(Root::ClickCallback* callback, Root::ActionButtonEventType eventType) {
    Root::ROOT_PlayerController::ClickOnCallback(callback, eventType);
}

// Two places with a job and no collider give two log lines and the result 2; a result of 0 means
// none was found.
int TM_PlayerController::ReportUntappableTargets(engine::World& world) {
    int reported = 0;
    for (OperativeTarget* target : world.FindObjectsOfType<OperativeTarget>(false)) {
        engine::GameObject& object = target->GetGameObject();
        // Only a place with a job waits for the player's tap; homes are walked to, not tapped.
        if (!object.GetComponent<TM_Mechanics>()) continue;
        if (object.GetComponentInChildren<engine::Collider2D>(false)) continue;
        Root::ROOT_DebugManager::LogError(object.Name() + " has no collider: it cannot be tapped");
        ++reported;
    }
    return reported;
}

// Goes straight to CallMouseEvent, past the tutorial block and the worker hold, so a forced click
// is delivered while the tutorial still waits.
void TM_PlayerController::OnTutorialClickForced(engine::GameObject* target, Root::InputPlayer* player) {
    CallMouseEvent(target, EventType::ButtonUp, PlayerIdOf(player));
}

// The target is given by the caller, so no picking by radius or priority takes place;
// CallMouseEvent ignores a null one.
void TM_PlayerController::OnAutoplayTargetFound(engine::GameObject* target, Root::InputPlayer* player) {
    CallMouseEvent(target, EventType::ButtonUp, PlayerIdOf(player));
}

}  // namespace TimeManagement
