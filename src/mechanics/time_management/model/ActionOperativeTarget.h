#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_PathTarget.h"

namespace TimeManagement {

class ActionOperative;
class TM_OrderTarget;

// What an action worker does to a customer.
enum class OperativeAction : int { None = 0, AddHeart = 1 };

// The place to which a tapped action worker is sent; without an order target on its object
// it is the worker's home place.
class ActionOperativeTarget : public TM_PathTarget {
public:
    TM_Operative::Role _operativeRole = TM_Operative::Role::Main;
    TimeManagement::OperativeAction _operativeAction = TimeManagement::OperativeAction::None;
    std::string _ambientAnimation = "ambient";
    std::string _waitingAnimation = "waiting";
    std::string _workAnimation = "work";
    std::string _postWorkAnimation = "postWork";
    bool _usePostWorkAction = true;
    engine::AudioClipPtr onActionAudioClip;

    TM_Operative::Role OperativeRole() const { return _operativeRole; }
    TimeManagement::OperativeAction OperativeAction() const { return _operativeAction; }
    bool isBusy() const { return _targetIsBusy; }
    ActionOperative* CurrentActionOperative() const { return _currentActionOperative.Get(); }

    using TM_PathTarget::Interact;
    // A tap on the place, or the action worker's arrival (operativeOnTarget).
    void Interact(ActionOperative* actionOperative, bool operativeOnTarget);
    void TargetOperative(ActionOperative* actionOperative);
    void ResetOperative(ActionOperative* actionOperative);
    void MoveOperativeToTarget(ActionOperative* operative, ActionOperativeTarget* operativeTarget, bool operativeOnTarget);
    void AsignTargetAmbientAnimation(ActionOperative* actionOperative);
    engine::Routine ServeAction(ActionOperative* actionOperative);
    engine::Routine PostWorkAction();

private:
    engine::Weak<ActionOperative> _currentActionOperative;
    engine::Weak<TM_OrderTarget> _orderTarget;
    bool _targetIsBusy = false;
};

}  // namespace TimeManagement
