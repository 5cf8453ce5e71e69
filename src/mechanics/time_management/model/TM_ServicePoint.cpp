/*
 * Runs what happens when a worker reaches an order target: the visit is recorded, then becomes a
 * service, a cleaning, a bill, a trip to the register or a refusal. Interact makes that choice and
 * passes the caller's onFinish to the chosen path, which must run it so the worker can go on with
 * its queue. A service goes from Interaction through Serve and Deliver to the customer's order,
 * with item flights linking the last steps by callbacks. A cleaning goes from Clean through
 * FinishCleaning to OnCleanFinish, and SelfClean joins the same path without a worker. Routines
 * outlive single frames, so workers, customers and targets are mostly held as weak references and
 * looked up again after a wait.
 */
#include "mechanics/time_management/model/TM_ServicePoint.h"

#include <algorithm>
#include <memory>

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/InventoryView.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/KeySetter.h"
#include "mechanics/time_management/model/OrderTargetVariantSwitch.h"
#include "mechanics/time_management/model/MinigameLauncher.h"
#include "mechanics/time_management/model/ServiceCondition.h"
#include "mechanics/time_management/model/Stageable.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Mechanics.h"
#include "mechanics/time_management/model/TM_LevelStaff.h"
#include "mechanics/time_management/model/TM_LevelState.h"
#include "mechanics/time_management/model/TM_ModelEvents.h"
#include "mechanics/time_management/model/TM_ScoreSink.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_OperativeActionManager.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "core/ILevelLauncher.h"
#include "mechanics/time_management/model/ItemView.h"
#include "core/ROOT_DebugManager.h"
#include "story/Bubble.h"
#include "story/BubbleItem.h"
#include "story/BubbleCanvas.h"
#include "story/BubbleSpeaker.h"
#include "story/PathWalker.h"
#include "ui/ROOT_FlyingCanvas.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace TimeManagement {

namespace {

// Reads a tuning value for one object. Without a balance manager the result is 0, so waits based
// on it have no length and a cleaning ends without waiting for a frame.
float BalanceFor(const std::string& name, const engine::GameObject& object) {
    Root::ROOT_BalanceManager* balance = Root::Reach<Root::ROOT_BalanceManager>();
    return balance ? balance->GetValueForObject(name, object) : 0.0f;
}

// Accepts a null speaker or one without a bubble, so callers need no checks of their own.
void HideSpeakerBubble(Root::BubbleSpeaker* speaker) {
    if (speaker && speaker->bubble.Get()) Root::BubbleSpeaker::HideBubble(speaker);
}

Root::BubbleSpeaker* SpeakerOf(const engine::Component* who) { return who ? who->GetComponent<Root::BubbleSpeaker>() : nullptr; }

// The flying canvas of the UI manager, or null (headless levels have none).
Root::ROOT_FlyingCanvas* FlyingCanvas() {
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    return ui ? ui->flyingCanvas.Get() : nullptr;
}

// The place of the speaker's open bubble, or fallback when there is no speaker or no bubble;
// flights use it as their destination.
engine::Vec3 BubblePosition(Root::BubbleSpeaker* speaker, engine::Vec3 fallback) {
    if (speaker)
        if (Root::Bubble* bubble = speaker->bubble.Get()) return bubble->GetTransform().Position();
    return fallback;
}

TM_Operative* MainWorker(engine::World& world) { return LevelStaff(world).GetOperativeByRole(static_cast<int>(TM_Operative::Role::Main)); }

// The player's use of this place goes into the level's record.
void RecordVisit(const engine::GameObject& object) {
    TM_OperativeActionManager* visits = Root::Reach<TM_OperativeActionManager>();
    const Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    if (visits) visits->VisitOperativeTarget(object.Name(), launcher ? launcher->LevelID() : std::string());
}

}  // namespace

float TM_ServicePoint::BalanceForThis(const std::string& name) const { return BalanceFor(name, GetGameObject()); }

// Switches off the point's own renderer and those of the extra objects, and returns the list so
// that Interaction can switch the same ones back on after the work. Extra objects that are gone
// are skipped.
std::vector<engine::SpriteRenderer*> TM_ServicePoint::HideRenderers() {
    std::vector<engine::SpriteRenderer*> hidden;
    if (auto* own = GetComponent<engine::SpriteRenderer>()) hidden.push_back(own);
    for (const auto& other : otherObjectsToHideWhileWorking)
        if (engine::SpriteRenderer* renderer = other.Get()) hidden.push_back(renderer);
    for (engine::SpriteRenderer* renderer : hidden) renderer->SetEnabled(false);
    return hidden;
}

// Sends the cleaning item from its inventory slot to the dirty place's bubble, which is ticked and
// hidden on landing. It must run before the item leaves the inventory, because the slot gives the
// starting position.
void TM_ServicePoint::FlyCleaningItem(Item* item) {
    InventoryView* view = Root::Reach<InventoryView>();
    Root::ROOT_FlyingCanvas* canvas = FlyingCanvas();
    ItemView* slot = view ? view->GetSlotWithItem(item) : nullptr;
    const std::optional<engine::Sprite> sprite = item->InventorySprite();
    Root::BubbleSpeaker* dirtySpeaker = bubbleSpeaker.Get();
    // Without a slot, a canvas or a sprite there is no landing callback to hide the bubble, so it
    // is hidden here.
    if (!slot || !canvas || !sprite) {
        HideSpeakerBubble(dirtySpeaker);
        return;
    }
    // The speaker may be gone by the time the item lands, so the callback holds it weakly and
    // keeps its own copy of the sprite.
    engine::Weak<Root::BubbleSpeaker> speaker(dirtySpeaker);
    const engine::Sprite shown = *sprite;
    canvas->FlyItem(canvas->_template.Get(), Root::FlyingObjectType::Item, slot->GetTransform().Position(),
                    BubblePosition(dirtySpeaker, GetTransform().Position()), shown,
                    [speaker, shown] {
                        Root::BubbleSpeaker* s = speaker.Get();
                        if (!s) return;
                        if (Root::Bubble* bubble = s->bubble.Get()) bubble->CheckItem(shown);
                        HideSpeakerBubble(s);
                    },
                    Root::ROOT_FlyingObject::FadeType::None, false, false, true, engine::Vec2{0, 0}, 0.3f);
}

void TM_ServicePoint::Start() {
    // The walking-graph set-up only: the job component lookup of worker targets is not ours.
    TM_PathTarget::Start();
    // Both collections are cleared first, so running Start again rebuilds them instead of adding
    // duplicates.
    _serviceConditions.clear();
    for (ServiceCondition* condition : GetGameObject().GetComponents<ServiceCondition>()) _serviceConditions.emplace_back(condition);
    _stageable.Reset(GetComponent<Stageable>());
    CustomItemsForOperatives.clear();
    // Pairs whose item is gone are skipped. emplace keeps the first entry for a key: if one item
    // is listed with two roles, the earlier role wins.
    for (const ItemOperativePair& pair : customItemsForOperatives)
        if (const Item* item = pair.item.Get()) CustomItemsForOperatives.emplace(item, pair.operativeRole);
    bubbleSpeaker.Reset(GetComponent<Root::BubbleSpeaker>());
    // An order target assigned beforehand is kept; the lookup on the object fills in only an empty
    // reference.
    if (!orderTarget) orderTarget.Reset(GetComponent<TM_OrderTarget>());
}

// Conditions that no longer exist count as met; the first living one that fails decides the
// result.
bool TM_ServicePoint::CheckIfConditionsMet() const {
    for (const auto& condition : _serviceConditions)
        if (const ServiceCondition* c = condition.Get(); c && !c->CheckIfMet()) return false;
    return true;
}

// Cases are tested in order: failed conditions, then a served or empty place (clean it if dirty),
// then the customer's next action. Exactly one path gets to run onFinish: either the one that was
// started or the fallback near the end.
void TM_ServicePoint::Interact(Root::PathWalker* walker, std::function<void()> onFinish) {
    // Recorded before the busy check, so a visit that is turned away because the point is working
    // counts too.
    RecordVisit(GetGameObject());
    // A second worker is not served here, but its visit ends so it goes on with its queue.
    if (IsWorking()) {
        if (onFinish) onFinish();
        return;
    }
    auto* worker = dynamic_cast<TM_Operative*>(walker);
    operative.Reset(worker);
    TM_OrderTarget* target = orderTarget.Get();
    if (!target) target = GetComponent<TM_OrderTarget>();
    TM_Customer* who = target ? target->customer.Get() : nullptr;
    customer.Reset(who);

    // Set by each branch that hands onFinish on. If it stays false, onFinish is run below; setting
    // it without passing onFinish on would leave the worker's visit open.
    bool started = false;
    // Plays the refusal reaction, which ends the visit when it is over. With noAnimationDisabler
    // nothing is started, so the visit ends at once through the started check.
    auto refuse = [&] {
        if (noAnimationDisabler) return;
        interactionType = InteractionType::NoNo;
        StartRoutine(NoNo(worker, onFinish));
        started = true;
    };
    if (!CheckIfConditionsMet()) {
        refuse();
    } else if (target && (target->served || !who)) {
        if (target->cleanable && target->isDirty) {
            // A place that needs a cleaning item counts as a service in the interaction series, a
            // plain one as a cleaning.
            interactionType = target->cleaningItem ? InteractionType::Service : InteractionType::Cleaning;
            // The handle is kept because IsCleaning reports on it and SelfClean stops the routine
            // through it.
            currentInteraction_ = StartRoutine(Clean(walker, onFinish));
            started = true;
        } else {
            refuse();
        }
    } else if (!target || !who) {
        refuse();
    } else if (who->nextAction == TM_Customer::Action::Leave) {
        // A customer about to leave pays at this point when autoBill is off; with autoBill on, the
        // worker is sent on to the register instead.
        if (!autoBill) {
            interactionType = InteractionType::Checkout;
            Bill(walker, onFinish);
            started = true;
        } else if (!noAnimationDisabler) {
            interactionType = InteractionType::NoNo;
            StartRoutine(GoToCheckout(worker, onFinish));
            started = true;
        }
    } else if (who->nextAction == TM_Customer::Action::Consume) {
        TM_Order* order = who->order;
        if (order && worker && order->CanBeServed(worker)) {
            // The level is told of the minigame before the service starts; Deliver later asks the
            // same level state whether a minigame is active.
            if (order->ItemsHaveMinigame()) LevelState(GetWorld()).SetMinigameIsBeingServed(true);
            who->HasItemNeededForOrder = order->CheckIfOperativeHasItemsNeededForOrder(worker);
            interactionType = InteractionType::Service;
            PlayInteractionAnimation(worker, workAnimation);
            currentMechanics.Reset(TryGetMinigame());
            StartRoutine(Interaction(worker, onFinish, currentMechanics.Get()));
            started = true;
        } else if (!noAnimationDisabler) {
            // The order handles the failed attempt before the worker's refusal is started. With
            // noAnimationDisabler both are skipped.
            if (order) order->HandleServiceResult();
            refuse();
        }
    } else {
        refuse();
    }
    // Nothing started: the visit ends here rather than keeping the worker busy.
    if (!started && onFinish) onFinish();
    if (giveInARowBonus) ScoreSink(GetWorld()).CheckInteractionSeries(interactionType);
    if (worker) {
        worker->SetVirtualItem(nullptr);
        // The point goes on blinking while the worker still has another visit to it in its
        // schedule.
        if (!worker->HasTargetInSchedule(this)) StopBlinking();
    }
}

// A negative index means no fixed choice: the first unused dialogue if the customer takes one
// automatically, else none. With two dialogues, index 1 picks the second and index 2 gives null. A
// dialogue picked by index may be repeated, since wasUsed is checked only in the automatic choice.
// Null makes Interaction wait for the work time instead.
TM_ServicePoint::Dialogue* TM_ServicePoint::ChooseDialogue() {
    const TM_Customer* who = customer.Get();
    if (!who) return nullptr;
    if (who->dialogueOptionIndex < 0) return who->useAutoDialog ? GetAutoDialog() : nullptr;
    if (who->dialogueOptionIndex < static_cast<int>(dialogues.size())) return &dialogues[static_cast<size_t>(who->dialogueOptionIndex)];
    return nullptr;
}

// Shows the texts one at a time, alternating speakers while both have some left. With the worker
// first, one worker text and three customer texts, the order is worker, customer, customer,
// customer. The dialogue must not be null.
engine::Routine TM_ServicePoint::PlayDialogue(Dialogue* dialogue, TM_Operative* op, bool translate) {
    dialogue->wasUsed = true;
    // Texts are taken off the front as they are spoken, so this works on copies and leaves the
    // dialogue complete for another use. The dialogue itself is not read again after the first
    // pause.
    std::vector<std::string> workerTexts = dialogue->operativeTexts;
    std::vector<std::string> customerTexts = dialogue->customerTexts;
    engine::Weak<TM_Operative> worker(op);
    bool workerTurn = dialogue->operativeFirst;
    Root::BubbleSpeaker* lastSpeaker = nullptr;
    const float pause = BalanceForThis("serveWithTextTime");
    while (!workerTexts.empty() || !customerTexts.empty()) {
        TM_Customer* who = customer.Get();
        // Checked before each text, so the exchange stops early when the customer is gone or the
        // order has been completed in the meantime.
        if (!who || (who->order && who->order->Complete())) break;
        HideSpeakerBubble(lastSpeaker);
        // A side whose texts have run out gives its turn to the other. One of the two lists is not
        // empty here, so front below has an element to read.
        const bool workerSpeaks = workerTurn ? !workerTexts.empty() : customerTexts.empty();
        std::vector<std::string>& texts = workerSpeaks ? workerTexts : customerTexts;
        std::string text = texts.front();
        texts.erase(texts.begin());
        Root::BubbleSpeaker* speaker = workerSpeaks ? SpeakerOf(worker.Get()) : SpeakerOf(who);
        if (translate) text = Root::ROOT_LangManager::Translate(text);
        if (Root::BubbleCanvas* canvas = Root::BubbleCanvas::Main(); canvas && speaker)
            canvas->ShowBubble(speaker, text, Root::Bubble::BubbleType::Simple, Root::Bubble::TipType::Simple, false, false, nullptr,
                               engine::Vec3{}, true, false);
        lastSpeaker = speaker;
        workerTurn = !workerTurn;
        co_await engine::WaitSeconds{pause};
    }
}

// Starts the launcher's minigame if there is one, holds the point busy for the work time or
// dialogue, hands over the items, waits for a pending minigame and then ends the visit. The
// customer and target are fixed at the start, so later steps still concern the same ones if the
// point's own references change.
engine::Routine TM_ServicePoint::Interaction(TM_Operative* op, std::function<void()> onFinish, TM_Mechanics* mechanics) {
    engine::Weak<TM_Operative> worker(op);
    engine::Weak<TM_Customer> served(customer.Get());
    engine::Weak<TM_OrderTarget> target(orderTarget.Get());
    if (auto* launcher = dynamic_cast<MinigameLauncher*>(mechanics)) {
        // Reports the result to the order first and then clears CurrentServiceHasMinigame. That
        // flag is one of the things the waiting loop below looks at.
        auto finished = [this, worker, served](bool success) {
            if (TM_Customer* who = served.Get(); who && who->order) {
                if (success) who->order->OrderMinigameIsFinishedSuccess(worker.Get(), {});
                else who->order->OrderMinigameIsFinishedFailed(worker.Get(), {});
            }
            OnMinigameFinish();
        };
        _actionStarted = launcher->TryActionStart(op, [finished] { finished(true); }, [finished] { finished(false); });
        CurrentServiceHasMinigame = true;
        if (TM_Customer* who = served.Get(); who && who->order) who->order->RefreshMinigameAtributes();
    }
    // From here until the matching call below, Interact turns other visits away.
    SetWorking(true);
    if (TM_Customer* who = served.Get()) {
        const TM_OrderTarget* t = target.Get();
        who->GroupPlayAnimation(customerBeingServedAnimation, t && !t->useCustomerMoodForAnimations, true);
        if (hideWhileWorking || _hideBubbleImmediately) HideSpeakerBubble(SpeakerOf(who));
    }
    Dialogue* dialogue = ChooseDialogue();
    std::vector<engine::SpriteRenderer*> hidden;
    if (hideWhileWorking) hidden = HideRenderers();
    // A positive customWorkTime replaces the balance value: 2.5 waits 2.5 seconds, while 0 or less
    // uses "serveTime".
    if (!dialogue) co_await engine::WaitSeconds{customWorkTime > 0 ? customWorkTime : BalanceForThis("serveTime")};
    else co_await PlayDialogue(dialogue, op, true);
    for (engine::SpriteRenderer* renderer : hidden) renderer->SetEnabled(true);
    if (TM_Operative* w = worker.Get(); w && !w->IsSpeedup) HideSpeakerBubble(SpeakerOf(w));
    // The busy state covers only the work itself; it ends before the items are handed over and
    // before any wait for a minigame.
    SetWorking(false);
    Serve(worker.Get());
    // Asked afresh each frame. It turns false when the customer or the order is gone, so the
    // routine does not wait for a result that can no longer come.
    auto minigamePending = [this, served] {
        const TM_Customer* who = served.Get();
        const TM_Order* order = who ? who->order : nullptr;
        return order && (order->OrderHasMinigame() || CurrentServiceHasMinigame) && !order->OrderMinigameFinished();
    };
    while (minigamePending()) co_await engine::NextFrame{};
    if (TM_Customer* who = served.Get(); who && who->order) {
        TM_Order* order = who->order;
        // An incomplete order puts the customer group back into its ordering animation; a complete
        // one may advance the stageable.
        if (!order->Complete()) {
            if (const TM_OrderTarget* t = target.Get()) who->GroupPlayAnimation(t->orderAnimation, !t->useCustomerMoodForAnimations, true);
        } else if (Stageable* stageable = _stageable.Get()) {
            // An order without a minigame of its own counts once complete. One whose own minigame
            // was not won does not advance the stageable, unless CurrentServiceHasMinigame is
            // still set.
            const bool counted = !order->OrderHasMinigame() || CurrentServiceHasMinigame || order->Success();
            if (counted) stageable->Interact(stageable->actionType);
        }
    }
    HandlePostInteractionTarget(InteractionType::Default, false);
    co_await engine::NextFrame{};
    if (onFinish) onFinish();
}

// The event is raised before the delivery starts, so listeners hear of the service before this
// delivery moves any items.
void TM_ServicePoint::Serve(TM_Operative* op) {
    ModelEvents(GetWorld()).StartOrderService(op);
    StartRoutine(Deliver(op));
}

// Moves the order's items from the worker to the customer. Service and minigame items go straight
// to the order; others fly to the customer's bubble, and the callback of the last flight serves
// the order. Without a given worker, the main one is used.
engine::Routine TM_ServicePoint::Deliver(TM_Operative* given) {
    _customerItemsServed = false;
    engine::Weak<TM_Operative> worker(given ? given : MainWorker(GetWorld()));
    TM_Customer* who = customer.Get();
    if (!who || !who->order || !worker) co_return;
    std::vector<Item*> items = who->order->GetItemsToServe(worker.Get(), false);
    // Null entries are dropped here because the code below calls methods on each item unchecked.
    items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
    if (TM_OrderTarget* t = who->OrderTarget()) t->ActivateObjectsByItems(items);
    auto anyOf = [&items](Item::ItemType type) {
        return std::any_of(items.begin(), items.end(), [type](const Item* i) { return i->Type() == type; });
    };
    // While a minigame is active, a delivery containing a minigame item stops here without serving
    // anything.
    if (anyOf(Item::ItemType::Minigame) && LevelState(GetWorld()).MinigameIsActive()) co_return;
    if (anyOf(Item::ItemType::Service) || anyOf(Item::ItemType::Minigame)) {
        ServeCustomer(worker.Get(), items);
        co_return;
    }
    ServiceAnimating = true;
    const TM_OrderTarget* target = who->OrderTarget();
    // When payment is made here and at most one order is left, the order is served before the
    // flights. _customerItemsServed then keeps the landing callback from serving it a second time,
    // so only the animation follows.
    if (target && target->paymentType == PaymentType::Here && who->OrdersLeft() <= 1) {
        _customerItemsServed = true;
        ServeCustomer(worker.Get(), items);
    }
    Root::BubbleSpeaker* customerSpeaker = SpeakerOf(who);
    const engine::Vec3 fallback = BubblePosition(customerSpeaker, who->GetTransform().Position());
    InventoryView* view = Root::Reach<InventoryView>();
    Root::ROOT_FlyingCanvas* canvas = FlyingCanvas();
    // Only items shown in the inventory fly; the last flight to land serves the order.
    std::vector<std::pair<Item*, engine::Vec3>> flights;
    // All starting positions are collected before any item is removed below, so a change in the
    // inventory cannot shift the start of a later flight.
    for (Item* item : items)
        if (ItemView* slot = view && canvas ? view->GetSlotWithItem(item) : nullptr) flights.emplace_back(item, slot->GetTransform().Position());
    // The callbacks may run after this routine has ended and its locals are gone, so they share
    // ownership of a copy of the list.
    auto served = std::make_shared<std::vector<Item*>>(items);
    engine::Weak<TM_Customer> receiver(who);
    for (size_t i = 0; i < flights.size(); ++i) {
        Item* item = flights[i].first;
        // The customer and bubble are looked up for each flight, because the pause between
        // launches gives them time to disappear. The fallback position is used when no bubble is
        // left.
        TM_Customer* c = receiver.Get();
        Root::Bubble* bubble = c ? SpeakerOf(c) ? SpeakerOf(c)->bubble.Get() : nullptr : nullptr;
        engine::Vec3 to = fallback;
        const std::optional<engine::Sprite> sprite = item->InventorySprite();
        if (bubble) {
            to = bubble->GetTransform().Position();
            // Aims at the item's own picture in the bubble when there is one, otherwise at the
            // bubble itself.
            if (sprite)
                if (Root::BubbleItem* spot = bubble->GetBubbleItemBySprite(*sprite)) to = spot->GetTransform().Position();
        }
        if (TM_OrderManager* registry = LevelState(GetWorld()).OrderManager()) registry->currentlyDeliveringItems.emplace_back(item);
        const bool last = i + 1 == flights.size();
        // The point may be destroyed while the item is in the air; the callback then does nothing.
        engine::Weak<TM_ServicePoint> self(this);
        engine::Weak<Item> flying(item);
        canvas->FlyItem(canvas->_template.Get(), Root::FlyingObjectType::Item, flights[i].second, to,
                        sprite ? Root::ROOT_FlyingCanvas::FlyArg(*sprite) : Root::ROOT_FlyingCanvas::FlyArg{},
                        [self, flying, last, worker, served] {
                            TM_ServicePoint* point = self.Get();
                            if (!point) return;
                            point->AnimateDeliveryItem(flying.Get());
                            if (last) point->OnLastItemServeAction(worker.Get(), *served);
                        },
                        Root::ROOT_FlyingObject::FadeType::None, false, false, true, engine::Vec2{0, 0}, 0.3f);
        // The item leaves the inventory at launch, not on landing.
        if (TM_Operative* w = worker.Get()) w->RemoveInventoryItem(item, -1);
        // Launches are spaced out: three items start at about 0, 0.05 and 0.1 seconds, with no
        // wait after the last.
        if (!last) co_await engine::WaitSeconds{0.05f};
    }
    if (flights.empty()) {
        // Nothing to show in flight (no inventory view): serve at once instead of never.
        for (Item* item : items)
            if (TM_Operative* w = worker.Get()) w->RemoveInventoryItem(item, -1);
        OnLastItemServeAction(worker.Get(), items);
    }
    if (TM_Customer* c = receiver.Get())
        if (Root::BubbleSpeaker* speaker = SpeakerOf(c))
            if (Root::Bubble* bubble = speaker->bubble.Get()) bubble->RefreshTemporaryBusyItems();
}

// Starts the order's own serving routine. Does nothing when the customer or the order is gone,
// which can happen while items are in flight.
void TM_ServicePoint::ServeCustomer(TM_Operative* op, const std::vector<Item*>& itemsToServe) {
    TM_Customer* who = customer.Get();
    if (!who || !who->order) return;
    // The minigame may be launched by the point or by an item, but not by both. If both have a
    // launcher, each such item is reported and the order is not served.
    if (CurrentServiceHasMinigame) {
        bool conflict = false;
        for (const Item* item : itemsToServe)
            if (item->Type() == Item::ItemType::Minigame && item->GetComponent<MinigameLauncher>()) {
                Root::ROOT_DebugManager::PromptError("Item: " + item->GetGameObject().Name() +
                                                     " has a MinigameLauncher connected. TM_ServicePoint: " + GetGameObject().Name() +
                                                     " has a MinigameLauncher connected too. In this case Item should not have a "
                                                     "MinigameLauncher connected!");
                conflict = true;
            }
        if (conflict) {
            Root::ROOT_DebugManager::LogError("MinigameLauncher connected on two objects that should not have it connected at the same time.");
            return;
        }
    }
    StartRoutine(who->order->Serve(op, itemsToServe));
}

// Ends a delivery, whether the last item has landed or there was nothing to fly. The order is
// served before its animation starts, unless Deliver has served it already.
void TM_ServicePoint::OnLastItemServeAction(TM_Operative* op, const std::vector<Item*>& itemsToServe) {
    if (!_customerItemsServed) ServeCustomer(op, itemsToServe);
    AnimateService(itemsToServe);
}

void TM_ServicePoint::AnimateService(const std::vector<Item*>& itemsToServe) {
    TM_Customer* who = customer.Get();
    if (!who || !who->order) return;
    // The handle is kept so that StopServiceAnimation can break the animation off.
    currentAnimation_ = StartRoutine(who->order->AnimateService(itemsToServe, nullptr));
}

// The item may have disappeared during its flight, so null is accepted; an item without a sprite
// has nothing to match in the bubbles.
void TM_ServicePoint::AnimateDeliveryItem(Item* item) {
    if (!item) return;
    const std::optional<engine::Sprite> sprite = item->InventorySprite();
    if (!sprite) return;
    if (Root::BubbleSpeaker* speaker = SpeakerOf(customer.Get()))
        if (Root::Bubble* bubble = speaker->bubble.Get()) bubble->CheckItem(*sprite);
    if (const TM_OrderTarget* target = orderTarget.Get())
        if (Root::BubbleSpeaker* own = target->bubbleSpeaker.Get())
            if (Root::Bubble* bubble = own->bubble.Get()) bubble->CheckItem(*sprite);
}

// Hides the customer's bubble only if it is marked as a checkout bubble; another kind of bubble
// stays open.
void TM_ServicePoint::StopServiceAnimation() {
    if (currentAnimation_.IsRunning()) StopRoutine(currentAnimation_);
    if (Root::BubbleSpeaker* speaker = SpeakerOf(customer.Get()))
        if (Root::Bubble* bubble = speaker->bubble.Get(); bubble && bubble->IsOnCheckout) Root::BubbleSpeaker::HideBubble(speaker);
    ServiceAnimating = false;
}

void TM_ServicePoint::Bill(Root::PathWalker* /*walker*/, std::function<void()> onFinish) {
    if (TM_Customer* who = customer.Get()) who->Pay(true);
    if (onFinish) onFinish();
}

// Returns true only for the call that marks the customer paid; a repeat returns false, so a caller
// can tell whether the state changed.
bool TM_ServicePoint::TryAutoBill() {
    TM_Customer* who = customer.Get();
    if (!autoBill || !who || who->paid) return false;
    who->paid = true;
    return true;
}

// The register is added to the worker's targets before the visit ends, so it is already there when
// onFinish lets the worker move on. Without a register or worker the visit just ends.
engine::Routine TM_ServicePoint::GoToCheckout(TM_Operative* op, std::function<void()> onFinish) {
    if (CheckoutRegister* reg = LevelStaff(GetWorld()).LevelCheckoutRegister(); reg && op) op->AddTarget(reg, true, false, false, false, true);
    if (onFinish) onFinish();
    co_return;
}

// Waits for the whole refusal reaction before the visit ends. The main worker reacts when none is
// given; if there is none either, the visit ends without a reaction.
engine::Routine TM_ServicePoint::NoNo(TM_Operative* op, std::function<void()> onFinish) {
    engine::Weak<TM_Operative> worker(op ? op : MainWorker(GetWorld()));
    if (TM_Operative* w = worker.Get()) co_await w->NoNoReaction();
    HandlePostInteractionTarget(InteractionType::NoNo, false);
    if (onFinish) onFinish();
}

// Checks and uses up the cleaning item if the place needs one, runs the cleaning time down and
// then finishes the place. The item is looked for on the main worker, whichever walker arrived.
engine::Routine TM_ServicePoint::Clean(Root::PathWalker* walker, std::function<void()> onFinish) {
    engine::Weak<TM_Operative> mainWorker(MainWorker(GetWorld()));
    InteractionType seriesType = InteractionType::Cleaning;
    // Kept in a member so that SelfClean can still end the worker's visit if it stops this routine
    // halfway.
    _currentOnCleanFinishAction = onFinish;
    TM_OrderTarget* target = orderTarget.Get();
    Item* needed = target ? target->cleaningItem.Get() : nullptr;
    // Without the required item the visit ends here and the place stays dirty. The stored
    // continuation is cleared first, since onFinish is passed on directly and must not run again
    // later.
    if (needed && !(mainWorker && mainWorker->HasInventoryItem(needed, false))) {
        _currentOnCleanFinishAction = nullptr;
        OnCleanFinish(InteractionType::Cleaning, onFinish);
        co_return;
    }
    if (target) target->isBeingCleaned = true;
    if (needed) {
        // The flight is started before the item is removed, while its slot can still be found.
        if (target->AnimateFlyingItemOnClean()) FlyCleaningItem(needed);
        if (TM_Operative* w = mainWorker.Get()) w->RemoveInventoryItem(needed, -1);
        seriesType = InteractionType::Service;
    }
    PlayInteractionAnimation(walker, cleanAnimation);
    ModelEvents(GetWorld()).CleanStarted();
    float left = GetCleaningTime();
    while (left > 0) {
        co_await engine::NextFrame{};
        // Time counts only while the main gameplay is current. With 2 seconds to clean and frames
        // of 0.5 seconds, four such frames are needed; frames spent elsewhere prolong the cleaning
        // without shortening what is left.
        if (LevelState(GetWorld()).IsMainGameplayCurrent()) left -= GetWorld().GetTime().DeltaTime();
    }
    // When the cleaning item is shown flying, the bubble is left for FlyCleaningItem to hide, so
    // that it is still there to be ticked on landing.
    FinishCleaning(!(target && target->AnimateFlyingItemOnClean()));
    // Taken out of the member and cleared before it runs, so a later SelfClean finds nothing to
    // repeat. The explicit reset is needed because a moved-from std::function has an unspecified
    // value.
    std::function<void()> continuation = std::move(_currentOnCleanFinishAction);
    _currentOnCleanFinishAction = nullptr;
    OnCleanFinish(seriesType, continuation);
}

// Frees the place and, if it is keyed, gives the key back and removes the place. True means the
// target has been removed, so callers must not count on it afterwards.
bool TM_ServicePoint::FinishCleaning(bool hideBubble) {
    ScoreSink(GetWorld()).SetCleaningFlag();
    TM_OrderTarget* target = orderTarget.Get();
    if (!target) return false;
    target->SetDirty(false);
    target->isBeingCleaned = false;
    // A keyed place calls nobody yet, because it may be removed below; a reserved one is already
    // taken.
    if (!target->IsReserved() && !target->key) target->CallCustomerFromQueue();
    if (hideBubble) HideSpeakerBubble(bubbleSpeaker.Get());
    Item* key = target->key.Get();
    if (!key) return false;
    KeySetter* setter = nullptr;
    for (KeySetter* candidate : GetWorld().FindObjectsOfType<KeySetter>(true))
        if (candidate->KeyItem() == key) {
            setter = candidate;
            break;
        }
    TM_Stocker* stocker = setter ? setter->Stocker() : nullptr;
    // A key without a stocker to take it back leaves the place in use, so the next customer is
    // called after all.
    if (!stocker) {
        target->CallCustomerFromQueue();
        return false;
    }
    // The key goes back to its stocker and the keyed place disappears.
    stocker->Increment();
    stocker->RefreshDisplay();
    target->GetGameObject().SetActive(false);
    if (TM_OrderManager* registry = LevelState(GetWorld()).OrderManager()) {
        // Taken off the level's list before it is removed, so the list does not keep an entry for
        // a place that is gone.
        auto& points = registry->orderPoints;
        points.erase(std::remove_if(points.begin(), points.end(), [target](const engine::Weak<TM_OrderTarget>& p) { return p.Get() == target; }),
                     points.end());
    }
    // The worker may still have this point in its schedule and would otherwise walk to a removed
    // place.
    if (TM_Operative* cleanerWorker = operative.Get()) cleanerWorker->DeleteTargetFromSchedule(this);
    ModelEvents(GetWorld()).ServicePointDespawned(*this);
    // A place that belongs to a variant switch is removed by that switch; any other is destroyed
    // directly.
    if (OrderTargetVariantSwitch* variants = setter->variantSwitch.Get()) variants->RemoveVariant(*target);
    else GetWorld().Destroy(&target->GetGameObject());
    return true;
}

void TM_ServicePoint::SelfClean(bool& keySetterRemoved, std::function<void()> onFinish) {
    // A worker in the middle of cleaning is released first: its routine is stopped and its
    // continuation run here, since the stopped routine can no longer do so.
    if (currentInteraction_.IsRunning()) {
        StopRoutine(currentInteraction_);
        std::function<void()> kept = std::move(_currentOnCleanFinishAction);
        _currentOnCleanFinishAction = nullptr;
        if (kept) kept();
    }
    keySetterRemoved = false;
    TM_OrderTarget* target = orderTarget.Get();
    if (!target) return;
    // Read before FinishCleaning, which may remove the target.
    const bool withItem = target->cleaningItem.IsAlive();
    keySetterRemoved = FinishCleaning(true);
    OnCleanFinish(withItem ? InteractionType::Service : InteractionType::Cleaning, std::move(onFinish));
}

// The common end of all cleanings, including one given up for lack of the item. The point's object
// is destroyed last, after the bonus check and the continuation.
void TM_ServicePoint::OnCleanFinish(InteractionType bonusInteractionType, std::function<void()> onFinish) {
    ScoreSink(GetWorld()).CheckSeriesBonus(bonusInteractionType, &GetGameObject());
    HandlePostInteractionTarget(InteractionType::Default, false);
    if (onFinish) onFinish();
    if (destroyAfterClean) GetWorld().Destroy(&GetGameObject());
}

// A point with a living cleaning parent takes its time from the parent's object, so points sharing
// a parent share one tuning value.
float TM_ServicePoint::GetCleaningTime() const {
    const TM_ServicePoint* parent = cleaningServicePointParent.Get();
    return BalanceFor("operativeCleanTime", parent ? parent->GetGameObject() : GetGameObject());
}

// A dirty place keeps the worker here even if its customer is due at the register. The redirect
// also needs the register to have the same worker role as this point.
OperativeTarget* TM_ServicePoint::GetTarget() {
    CheckoutRegister* reg = LevelStaff(GetWorld()).LevelCheckoutRegister();
    const TM_OrderTarget* target = orderTarget.Get();
    const TM_Customer* who = customer.Get();
    if (reg && reg->operativeRole == operativeRole && !(target && target->cleanable && target->isDirty) && who &&
        who->CurrentAction() == TM_Customer::Action::Checkout && autoBill)
        return reg;
    return this;
}

MinigameLauncher* TM_ServicePoint::TryGetMinigame() const { return GetComponent<MinigameLauncher>(); }

// Dialogues are used up in list order, since PlayDialogue marks each one it starts. Once all are
// used the result is null.
TM_ServicePoint::Dialogue* TM_ServicePoint::GetAutoDialog() {
    for (Dialogue& dialogue : dialogues)
        if (!dialogue.wasUsed) return &dialogue;
    return nullptr;
}

// Null entries are skipped, and item is set to null when nothing matches, so callers do not see an
// old value.
bool TM_ServicePoint::HasCustomOperativeForAnyItemInOrder(const std::vector<Item*>& orderItems, Item*& item) const {
    for (Item* candidate : orderItems)
        if (candidate && CustomItemsForOperatives.count(candidate)) {
            item = candidate;
            return true;
        }
    item = nullptr;
    return false;
}

// An item listed with Main and an item not listed give the same answer; use
// HasCustomOperativeForAnyItemInOrder to tell them apart.
TM_Operative::Role TM_ServicePoint::CustomOperativeFor(const Item* item) const {
    auto it = CustomItemsForOperatives.find(item);
    return it == CustomItemsForOperatives.end() ? TM_Operative::Role::Main : it->second;
}

void TM_ServicePoint::SetCustomer(TM_Customer* who) { customer.Reset(who); }

void TM_ServicePoint::SetCleaningServicePointParent(TM_ServicePoint* parent) { cleaningServicePointParent.Reset(parent); }

}  // namespace TimeManagement
