/*
 * Gives a mechanic its default job: an action that starts at once, clears the worker's virtual
 * item and is predicted to succeed.
 */
#include "mechanics/time_management/model/TM_Mechanics.h"

#include <utility>

#include "mechanics/time_management/model/TM_Operative.h"

namespace TimeManagement {

bool TM_Mechanics::TryActionStart(TM_Operative* operative, Callback onMechanicActionSuccess, Callback onMechanicActionFail) {
    // Goes through the virtual OnActionStart, so an override runs from here too; the base version
    // calls neither callback.
    OnActionStart(operative, std::move(onMechanicActionSuccess), std::move(onMechanicActionFail));
    return true;
}

void TM_Mechanics::OnActionStart(TM_Operative* operative, Callback, Callback) {
    if (operative) operative->SetVirtualItem(nullptr);
}

void TM_Mechanics::OnActionEnd(TM_Operative*) {}

bool TM_Mechanics::PredictSuccess() { return true; }

InteractionType TM_Mechanics::GetFailInteractionType() { return InteractionType::NoNo; }

InteractionType TM_Mechanics::GetSuccessInteractionType() { return InteractionType::Default; }

bool TM_Mechanics::ActionIsFinished() { return actionFinished; }

// The base predicts success and yields Default (0); an override predicting failure yields NoNo
// (4).
InteractionType TM_Mechanics::GetInteractionType() { return PredictSuccess() ? GetSuccessInteractionType() : GetFailInteractionType(); }

}  // namespace TimeManagement
