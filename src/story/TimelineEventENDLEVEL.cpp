/*
 * Finishes the event first and only then tells the current mechanics model's timeline, if there is
 * one, that the end-level row has played.
 */
#include "story/TimelineEventENDLEVEL.h"

#include "framework/ITimeline.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"

namespace Root {

void TimelineEventENDLEVEL::Play() {
    Skip();
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    if (Mechanics::ITimeline* mechanic = model ? model->Timeline.Get() : nullptr) mechanic->OnEndLevelPlayed();
}

}  // namespace Root
