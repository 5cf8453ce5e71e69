#pragma once
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "framework/BasePlayerController.h"
#include "ui/ClickCallback.h"

namespace engine {
class Collider2D;
class GameObject;
class World;
}  // namespace engine

namespace Root {
enum class ActionButtonEventType : int;
class InputPlayer;
}  // namespace Root

namespace TimeManagement {

class OperativeTarget;

// Turns the player's taps during a time-management level into work for the workers: finds
// what lies under the finger, picks the best of several, and queues it with the worker of
// its role, lets an action worker act, catches a critter, sends a clickable actor home or
// clicks a callback. While a tutorial waits, only the tap it asks for goes through.
class TM_PlayerController : public Mechanics::BasePlayerController {
public:
    using ClickPriority = Root::ClickPriority;

    // --- IPlayerController ---
    void InterpretInput(float deltaTime, bool onEscape, Root::ActionButtonEventType actionButtonEventType,
                        Root::InputPlayer* player, engine::Vec3 mousePosition) override;
    // Both deliver a ButtonUp to the object, which reaches only its click callback.
    void OnTutorialClickForced(engine::GameObject* target, Root::InputPlayer* player) override;
    void OnAutoplayTargetFound(engine::GameObject* target, Root::InputPlayer* player) override;

    void ProcessInputWhileTutorial(Root::ActionButtonEventType eventType, Root::InputPlayer* player,
                                   engine::Vec3 mousePosition);
    // Every collider within the pick radius except those on the untappable layer; null for
    // none, its object for one, the best one's object for more.
    engine::GameObject* GetTargetSceneObject(engine::Vec3 mousePosition);
    // Which worker targets the hints would use for the open orders, with their weight.
    void PrepareHintPriorities();
    // A forced-priority simple order target at once; else the first highest score above 0.
    engine::Collider2D* GetBestTarget(engine::Vec3 mousePosition, const std::vector<engine::Collider2D*>& targets) const;
    void CallMouseEvent(engine::GameObject* target, Root::ActionButtonEventType mouseEventType, int playerIndex);
    void ClickOnCallback(Root::ClickCallback* callback, Root::ActionButtonEventType eventType);
    // Logs every active worker place with a job but no collider, which no tap can reach;
    // the level plays on without it. The number reported.
    static int ReportUntappableTargets(engine::World& world);

    // The records of the last ambiguous tap; keyed by identity only, never dereferenced.
    const std::map<const OperativeTarget*, ClickPriority>& OperativeTargetPriorities() const {
        return _operativeTargetPriorities;
    }

private:
    std::map<const OperativeTarget*, ClickPriority> _operativeTargetPriorities;
    std::vector<engine::Collider2D*> _collidersWithinCircle;
};

}  // namespace TimeManagement
