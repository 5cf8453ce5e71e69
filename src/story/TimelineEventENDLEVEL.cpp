#include "story/TimelineEventENDLEVEL.h"

#include "mechanics/framework/ITimeline.h"
#include "mechanics/framework/MechanicsConnector.h"
#include "mechanics/framework/MechanicsModel.h"

namespace Root {

void TimelineEventENDLEVEL::Play() {
    Skip();
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    if (Mechanics::ITimeline* mechanic = model ? model->Timeline.Get() : nullptr) mechanic->OnEndLevelPlayed();
}

}  // namespace Root
