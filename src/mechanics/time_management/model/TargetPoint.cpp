#include "mechanics/time_management/model/TargetPoint.h"

#include "core/CONSTANTS.h"
#include "mechanics/time_management/model/DebugLinkDrawing.h"
#include "mechanics/time_management/model/OperativeTarget.h"

namespace TimeManagement {

void TargetPoint::Start() {
    _debugMode = Root::CONSTANTS::IF_DEBUG_MODE();
    if (!_debugMode) return;
    std::vector<const engine::Component*> places{target.Get()};
    for (const auto& place : followerTargets) places.push_back(place.Get());
    DebugLinkDrawing::Draw(GetGameObject(), places, false);
}

}  // namespace TimeManagement
