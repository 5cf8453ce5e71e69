/*
 * Runs payment visits at the checkout and the cashier's idle life between them. Init collects the
 * lines from the queue spots; Interact picks the customers for a visit and starts Interaction,
 * which pays them in turn, awards combo points and finally calls onFinish. The working flag spans
 * the whole visit and turns other workers away meanwhile. Which customers can pay is decided by
 * WaitsToPay, shared by the list, the quick check and the blinking meshes. Apart from visits, the
 * code switches scene objects as customers leave and sends the cashier to sleep after a delay.
 */
#include "mechanics/time_management/model/CheckoutRegister.h"

#include <algorithm>

#include "core/ILevelLauncher.h"
#include "core/ROOT_MainConfig.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_LevelCrowd.h"
#include "mechanics/time_management/model/TM_LevelState.h"
#include "mechanics/time_management/model/TM_ModelEvents.h"
#include "mechanics/time_management/model/TM_ScoreSink.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_OperativeActionManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "story/Actor.h"
#include "story/PathWalker.h"

namespace TimeManagement {

namespace {

Root::ROOT_BalanceManager* Balance() {
    return Root::Reach<Root::ROOT_BalanceManager>();
}

// The fallback is used both as the manager's default and when there is no manager.
float BalanceValue(const char* name, float fallback) {
    Root::ROOT_BalanceManager* balance = Balance();
    return balance ? balance->GetValueFloat(name, fallback) : fallback;
}

bool DisallowCombo() {
    const Root::ROOT_MainConfig* config = Root::Reach<Root::ROOT_MainConfig>();
    return config && config->DisallowCombo;
}

std::string CurrentLevelId() {
    const Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    return launcher ? launcher->LevelID() : std::string();
}

bool Listed(const std::deque<engine::Weak<TM_Customer>>& list, const TM_Customer* who) {
    return std::any_of(list.begin(), list.end(), [who](const engine::Weak<TM_Customer>& c) { return c.Get() == who; });
}

}  // namespace

// Can run again: the lines are cleared and rebuilt. Without an order target on the register's own
// object the list stays empty, so no customer is found to pay.
void CheckoutRegister::Init() {
    if (Root::Actor* cashier = GetComponent<Root::Actor>()) {
        _actorComponent.Reset(cashier);
        // An actor that was already set up elsewhere keeps its setup.
        if (!cashier->Initialized()) cashier->Init("", "");
    }
    TM_OrderTarget* head = GetGameObject().GetComponent<TM_OrderTarget>();
    OrderTarget.Reset(head);
    _checkoutLines.clear();
    if (!head) return;
    for (const auto& spot : head->queueTargets)
        if (QueueTarget* place = spot.Get())
            if (TM_OrderTarget* line = place->GetGameObject().GetComponent<TM_OrderTarget>()) _checkoutLines.emplace_back(line);
}

void CheckoutRegister::Start() {
    OperativeTarget::Start();
    Init();
}

void CheckoutRegister::OnEnable() {
    if (LevelState(GetWorld()).IsGameplayActive()) StartSleep();
}

// Paying is the step before leaving, so a customer counts once its next action is Leave and it has
// not paid yet. Null gives false, which lets callers pass an empty line's customer directly.
bool CheckoutRegister::WaitsToPay(const TM_Customer* customer) {
    return customer && !customer->paid && customer->nextAction == TM_Customer::Action::Leave;
}

// A customer held by two lines is listed once: lines holding A, A, B give A, B. Without this check
// the visit's first list could charge A twice.
std::deque<engine::Weak<TM_Customer>> CheckoutRegister::GetCustomersToCheckout() const {
    std::deque<engine::Weak<TM_Customer>> waiting;
    for (const auto& entry : _checkoutLines) {
        const TM_OrderTarget* line = entry.Get();
        TM_Customer* who = line ? line->customer.Get() : nullptr;
        if (WaitsToPay(who) && !Listed(waiting, who)) waiting.emplace_back(who);
    }
    return waiting;
}

// Applies the same test as GetCustomersToCheckout but stops at the first match and builds no list.
bool CheckoutRegister::AnyCustomersToCheckout() const {
    return std::any_of(_checkoutLines.begin(), _checkoutLines.end(), [](const engine::Weak<TM_OrderTarget>& entry) {
        const TM_OrderTarget* line = entry.Get();
        return line && WaitsToPay(line->customer.Get());
    });
}

bool CheckoutRegister::IsCheckoutLine(const TM_OrderTarget* orderTarget) const {
    return orderTarget && std::any_of(_checkoutLines.begin(), _checkoutLines.end(),
                                      [orderTarget](const engine::Weak<TM_OrderTarget>& line) { return line.Get() == orderTarget; });
}

void CheckoutRegister::Interact(Root::PathWalker* walker, std::function<void()> onFinish) {
    if (IsWorking()) {
        // Nobody else is served during a visit; the arriving worker moves on.
        if (onFinish) onFinish();
        return;
    }
    std::deque<engine::Weak<TM_Customer>> customers;
    const auto* initTarget = walker ? dynamic_cast<const TM_OrderTarget*>(walker->InitTarget()) : nullptr;
    // With combos disallowed, a worker sent to a particular paying customer serves just that one.
    // In the other cases the visit starts with everybody waiting on the lines.
    if (DisallowCombo() && initTarget && WaitsToPay(initTarget->customer.Get())) customers.emplace_back(initTarget->customer.Get());
    else customers = GetCustomersToCheckout();
    if (TM_OperativeActionManager* visits = Root::Reach<TM_OperativeActionManager>())
        visits->VisitOperativeTarget(GetGameObject().Name(), CurrentLevelId());
    // Reset before the routine starts, because Interaction counts up from here and derives the
    // combo from it.
    customerCounter = 0;
    auto* worker = dynamic_cast<TM_Operative*>(walker);
    // A worker already noted is kept; the end of Interaction clears the reference for the next
    // visit.
    if (!Operative) Operative.Reset(worker);
    StartRoutine(Interaction(walker, std::move(customers), std::move(onFinish)));
    ScoreSink(GetWorld()).CheckInteractionSeries(InteractionType::Checkout);
    if (worker) {
        worker->SetVirtualItem(nullptr);
        // The register goes on blinking while this worker still has another stop here in its
        // schedule.
        if (!worker->HasTargetInSchedule(this)) StopBlinking();
    }
}

engine::Routine CheckoutRegister::Interaction(Root::PathWalker* walker, std::deque<engine::Weak<TM_Customer>> customersToCheckout,
                                              std::function<void()> onFinish) {
    SetWorking(true);
    // The visit spans several waits during which the walker may vanish, so the loop asks this weak
    // reference each time.
    const engine::Weak<Root::PathWalker> worker(walker);
    if (walker) ModelEvents(GetWorld()).Checkout(*walker, *this);
    // A worker who finds nobody to serve plays its refusal first; the loop is then skipped and the
    // visit still closes normally.
    if (customersToCheckout.empty())
        if (auto* refusing = dynamic_cast<TM_Operative*>(walker)) co_await refusing->NoNoReaction();
    for (const auto& who : customersToCheckout)
        if (TM_Customer* c = who.Get())
            if (TM_OrderTarget* line = c->OrderTarget()) line->StopBlinking();
    // Read once, so one visit keeps to one rule even if the setting changes meanwhile.
    const bool disallowCombo = DisallowCombo();
    while (!customersToCheckout.empty()) {
        TM_Customer* next = customersToCheckout.front().Get();
        customersToCheckout.pop_front();
        // A customer who vanished while waiting its turn costs no time and does not count towards
        // the combo.
        if (!next) continue;
        if (Root::PathWalker* w = worker.Get()) PlayInteractionAnimation(w, interactionAnimation.empty() ? "cash" : interactionAnimation);
        if (Root::Actor* cashier = animate ? _actorComponent.Get() : nullptr)
            cashier->PlayAnimation(Root::Actor::SkeletonType::Default, workAnimation.empty() ? "work" : workAnimation, false, false, 1, true);
        next->Pay(true);
        ++customerCounter;
        if (customerCounter >= 2) {
            // The bonus grows with each further customer: with cashComboBonus at 10, the first
            // brings no bonus, the second 10 and the third 20. The balance value is cut to a whole
            // number before it is multiplied.
            const int points = static_cast<int>(BalanceValue("cashComboBonus", 0)) * (customerCounter - 1);
            ScoreSink(GetWorld()).EarnSeriesBonus(BonusType::Combo, "Combo: " + std::to_string(customerCounter), points, customerCounter - 1,
                                         bubblePointForComboLabels.Get());
        }
        co_await engine::WaitSeconds{BalanceValue("checkoutTime", 0)};
        // Customers who reached a line meanwhile pay in the same visit.
        if (!disallowCombo) customersToCheckout = GetCustomersToCheckout();
    }
    // The working flag and the worker are cleared before onFinish runs, so a new visit begun from
    // that callback is not turned away by Interact.
    SetWorking(false);
    if (Root::Actor* cashier = animate ? _actorComponent.Get() : nullptr) {
        float duration = 0;
        cashier->PlaySequence({"idle"}, duration, true);
        StartSleep();
    }
    Operative.Reset();
    if (onFinish) onFinish();
}

void CheckoutRegister::UpdateQueue() {
    // Loops over a copy, so a call that changes _checkoutLines cannot invalidate the loop.
    for (const auto& entry : std::vector<engine::Weak<TM_OrderTarget>>(_checkoutLines))
        if (TM_OrderTarget* line = entry.Get()) line->CallCustomerFromQueue();
}

// By default a customer heading for any despawn spot counts. With changeStatesOnlyForGlobalDespawn
// set, it must be walking to the level's own exit, and a level without one gives false.
bool CheckoutRegister::AnyCustomerGoingToDespawn() const {
    const std::vector<engine::GameObject*> going = LevelCrowd(GetWorld()).CustomersGoingToDespawn();
    if (going.empty()) return false;
    if (!changeStatesOnlyForGlobalDespawn) return true;
    const CustomerTarget* exit = LevelCrowd(GetWorld()).LevelDespawnSpot();
    if (!exit) return false;
    return std::any_of(going.begin(), going.end(), [exit](const engine::GameObject* object) {
        const auto* walker = object ? object->GetComponent<Root::PathWalker>() : nullptr;
        return walker && walker->GetCurrentTarget() == exit;
    });
}

void CheckoutRegister::CheckForDespawnStateChange() {
    if (statesWhenGoingToDespawn.empty()) return;
    const bool going = AnyCustomerGoingToDespawn();
    // Objects are touched only when the answer flips. As previousDespawnState starts as false,
    // they keep their scene setting until the first customer heads out.
    if (going == previousDespawnState) return;
    for (const SceneObjectState& entry : statesWhenGoingToDespawn)
        if (engine::GameObject* object = entry.sceneObject.Get()) object->SetActive(entry.state == going);
    previousDespawnState = going;
}

void CheckoutRegister::AnimateSleep() {
    Root::Actor* cashier = _actorComponent.Get();
    if (!cashier) return;
    float duration = 0;
    cashier->PlaySequence({"idle", sleepAnimation.empty() ? "sleep" : sleepAnimation}, duration, true);
}

engine::Routine CheckoutRegister::OnFinishDelaySleepAnimation(float delayTime) {
    // The cashier is looked up after the delay, not before it, and AnimateSleep does nothing if
    // there is none.
    co_await engine::WaitSeconds{delayTime};
    AnimateSleep();
}

// Restarts the countdown instead of adding a second one: with a delay of 2, a call at 0 and
// another at 1.5 give a single sleep at 3.5.
void CheckoutRegister::StartSleep() {
    StopRoutine(sleepRoutine_);
    sleepRoutine_ = StartRoutine(OnFinishDelaySleepAnimation(sleepDelay));
}

std::vector<engine::MeshRenderer*> CheckoutRegister::GetMeshRenderersToBlink() const {
    std::vector<engine::MeshRenderer*> meshes;
    // Customers without a mesh renderer are skipped, so the result can be shorter than the list of
    // payers, or empty.
    for (const auto& who : GetCustomersToCheckout())
        if (const TM_Customer* c = who.Get())
            if (auto* mesh = c->GetComponent<engine::MeshRenderer>()) meshes.push_back(mesh);
    if (auto* own = GetComponent<engine::MeshRenderer>()) meshes.push_back(own);
    return meshes;
}

}  // namespace TimeManagement
