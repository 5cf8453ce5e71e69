#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "mechanics/time_management/model/OperativeTarget.h"

namespace engine {
class GameObject;
}

namespace Root {
class Actor;
class PathWalker;
}  // namespace Root

namespace TimeManagement {

class TM_Customer;
class TM_Operative;
class TM_OrderTarget;

// The checkout: its own object's order target heads the checkout queue, and the order
// targets on that queue's spots are its lines. A worker sent here takes the payment of every
// customer waiting on a line, one after the other; two or more in one visit earn a combo.
class CheckoutRegister : public OperativeTarget {
public:
    // A scene object switched while customers head for the exit: active then when state is
    // true, inactive then when false.
    struct SceneObjectState {
        engine::Weak<engine::GameObject> sceneObject;
        bool state = false;
    };

    int customerCounter = 0;  // customers paid in the current visit
    std::deque<engine::Weak<TM_Customer>> _customersToCheckout;
    engine::Weak<TM_OrderTarget> OrderTarget;
    std::vector<engine::Weak<TM_OrderTarget>> _checkoutLines;
    bool animate = false;
    std::string workAnimation = "work";
    float sleepDelay = 2;
    std::string sleepAnimation = "sleep";
    std::vector<SceneObjectState> statesWhenGoingToDespawn;
    bool changeStatesOnlyForGlobalDespawn = false;
    bool previousDespawnState = false;
    engine::Weak<TM_Operative> Operative;  // the worker at the register now
    engine::Weak<Root::Actor> _actorComponent;
    engine::Weak<engine::GameObject> bubblePointForComboLabels;

    bool ChangeStatesOnlyForGlobalDespawn() const { return changeStatesOnlyForGlobalDespawn; }

    // Caches the cashier, the register's own order target and the lines on its queue spots.
    void Init();
    void Start() override;
    // Enabled during the level's gameplay: the cashier's sleep routine starts.
    void OnEnable() override;

    // The worker arrived. While a visit runs, nobody else is served here and the arriving
    // worker's visit ends at once (onFinish), so it goes on with its queue.
    void Interact(Root::PathWalker* walker, std::function<void()> onFinish) override;
    using OperativeTarget::Interaction;
    // One visit: pays the customers one by one, "checkoutTime" apart, picking up customers who
    // reach a line meanwhile (unless combos are disallowed); always ends with onFinish.
    engine::Routine Interaction(Root::PathWalker* walker, std::deque<engine::Weak<TM_Customer>> customersToCheckout,
                                std::function<void()> onFinish);
    // The customers waiting to pay on the lines, in line order, each once.
    std::deque<engine::Weak<TM_Customer>> GetCustomersToCheckout() const;
    bool AnyCustomersToCheckout() const;
    bool IsCheckoutLine(const TM_OrderTarget* orderTarget) const;
    // Every line calls the next customer from its queue.
    void UpdateQueue();
    // Switches the configured objects when the answer of AnyCustomerGoingToDespawn changed.
    void CheckForDespawnStateChange();
    bool AnyCustomerGoingToDespawn() const;
    // The cashier plays "idle", then the sleep animation looping.
    void AnimateSleep();
    engine::Routine OnFinishDelaySleepAnimation(float delayTime);
    // The customers waiting to pay, then the register's own mesh.
    std::vector<engine::MeshRenderer*> GetMeshRenderersToBlink() const override;

    // A waiting-to-pay customer: alive, on a line, in its Checkout action.
    static bool WaitsToPay(const TM_Customer* customer);

private:
    void StartSleep();

    engine::RoutineHandle sleepRoutine_;
};

}  // namespace TimeManagement
