#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace TimeManagement {

class TM_Operative;

// The kind of a worker's interaction; the gameplay core counts series by it. At namespace
// scope so the event bus can declare it ahead.
enum class InteractionType : int { Default = 0, Service = 1, Cleaning = 2, Checkout = 3, NoNo = 4 };

// The job component beside a worker's target (maker, cooker, launcher, ...): the target
// starts its action when the work starts and ends it when the work time has passed. Named
// with the mechanic's prefix because a bare "Mechanics" would hide the framework's namespace
// of that name inside this one.
class TM_Mechanics : public engine::Component {
public:
    using Callback = std::function<void()>;

    bool actionFinished = false;

    // Starts the action (OnActionStart) and says whether it started; the base always does.
    virtual bool TryActionStart(TM_Operative* operative, Callback onMechanicActionSuccess, Callback onMechanicActionFail);
    // The base drops the worker's virtual item.
    virtual void OnActionStart(TM_Operative* operative, Callback onSuccess, Callback onFailed);
    // The work time has passed: the job is done here (a maker hands out its item).
    virtual void OnActionEnd(TM_Operative* operative);
    // Whether the action will succeed; a target shows a refusal instead of its work otherwise.
    virtual bool PredictSuccess();
    virtual InteractionType GetFailInteractionType();
    virtual InteractionType GetSuccessInteractionType();
    virtual bool ActionIsFinished();
    // The success type when success is predicted, else the failure type.
    InteractionType GetInteractionType();
};

}  // namespace TimeManagement
