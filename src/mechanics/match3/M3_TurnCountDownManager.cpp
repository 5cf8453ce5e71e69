/*
 * Runs an action after a set number of turn ends of one side. AddTurnTimer creates a countdown
 * that subscribes itself to the bus, each event lowers its count, and at 0 it unsubscribes and
 * runs the action. Finished countdowns stay in the list, idle, until ResetTurnCountDownList.
 */
#include "mechanics/match3/M3_TurnCountDownManager.h"

#include <utility>

#include "core/Reach.h"
#include "mechanics/match3/M3_EventManager.h"

namespace Match3 {

M3_TurnCountDownManager::M3_TurnCountDown::M3_TurnCountDown(M3_EventManager* bus, bool tickAfterAITurn, int turnsToCountdown,
                                                            std::function<void()> actionToActivate) {
    if (turnsToCountdown <= 0 || !actionToActivate) return;
    _actionToActivate = std::move(actionToActivate);
    _turnsCountDown = turnsToCountdown;
    _tickAfterAITurn = tickAfterAITurn;
    if (!bus) return;
    bus_.Reset(bus);
    engine::Event<>& ticks = tickAfterAITurn ? bus->AITurnEnded : bus->PlayerTurnEnded;
    subscription_ = ticks.Add([this] { CountDown(); });
}

void M3_TurnCountDownManager::M3_TurnCountDown::CountDown() {
    // A count of 2 drops to 1 at the first turn end and returns; the second brings 0 and runs the
    // action.
    if (--_turnsCountDown > 0) return;
    Unsubscribe();
    // The action may clear the list this countdown lives in: nothing of it is touched after.
    std::function<void()> action = std::move(_actionToActivate);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    _actionToActivate = nullptr;
    if (action) action();
}

void M3_TurnCountDownManager::M3_TurnCountDown::Unsubscribe() {
    if (!subscription_) return;
    // The event must be the one chosen in the constructor, which is why the side is stored. A bus
    // that is already gone needs no removal.
    if (M3_EventManager* bus = bus_.Get()) (_tickAfterAITurn ? bus->AITurnEnded : bus->PlayerTurnEnded).Remove(subscription_);
    subscription_ = {};
}

void M3_TurnCountDownManager::AddTurnTimer(bool tickAfterAITurn, int turnsToCountdown, std::function<void()> actionToActivate) {
    _turnCountDownsList.push_back(std::make_unique<M3_TurnCountDown>(Root::Reach<M3_EventManager>(), tickAfterAITurn,
                                                                     turnsToCountdown, std::move(actionToActivate)));
}

void M3_TurnCountDownManager::ResetTurnCountDownList() {
    // Moved out first: a destructor that reaches back here finds an empty list.
    std::vector<std::unique_ptr<M3_TurnCountDown>> dropped = std::move(_turnCountDownsList);
    _turnCountDownsList.clear();
    for (auto& countDown : dropped) countDown->Unsubscribe();
}

}  // namespace Match3
