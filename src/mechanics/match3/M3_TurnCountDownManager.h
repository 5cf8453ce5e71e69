#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"

namespace Match3 {

class M3_EventManager;

// Timed duel effects: each countdown counts turn ends of one side on the bus and runs its
// action once when it reaches 0.
class M3_TurnCountDownManager : public engine::Component {
public:
    class M3_TurnCountDown {
    public:
        // Subscribes only with turns left and an action; otherwise it stays idle for good.
        M3_TurnCountDown(M3_EventManager* bus, bool tickAfterAITurn, int turnsToCountdown,
                         std::function<void()> actionToActivate);
        ~M3_TurnCountDown() { Unsubscribe(); }
        M3_TurnCountDown(const M3_TurnCountDown&) = delete;
        M3_TurnCountDown& operator=(const M3_TurnCountDown&) = delete;

        void CountDown();
        void Unsubscribe();
        bool IsSubscribed() const { return static_cast<bool>(subscription_); }
        int TurnsLeft() const { return _turnsCountDown; }
        bool TickAfterAITurn() const { return _tickAfterAITurn; }

    private:
        std::function<void()> _actionToActivate;
        int _turnsCountDown = 0;
        bool _tickAfterAITurn = false;
        engine::Weak<M3_EventManager> bus_;
        engine::Subscription subscription_;
    };

    // Counts AITurnEnded when tickAfterAITurn, else PlayerTurnEnded.
    void AddTurnTimer(bool tickAfterAITurn, int turnsToCountdown, std::function<void()> actionToActivate);
    // Drops every countdown without running its action.
    void ResetTurnCountDownList();
    const std::vector<std::unique_ptr<M3_TurnCountDown>>& TurnCountDowns() const { return _turnCountDownsList; }

    void OnDestroy() override { ResetTurnCountDownList(); }

private:
    std::vector<std::unique_ptr<M3_TurnCountDown>> _turnCountDownsList;
};

}  // namespace Match3

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Match3::M3_TurnCountDownManager> : FoundIncludingInactive<Match3::M3_TurnCountDownManager> {};

}  // namespace Root
