/*
 * Reads the debug switch once at start and, when it is on, passes the main target and then the
 * follower targets to the link drawing.
 */
#include "mechanics/time_management/model/TargetPoint.h"

#include "core/CONSTANTS.h"
#include "core/Switches.h"
#include "mechanics/time_management/model/DebugLinkDrawing.h"
#include "mechanics/time_management/model/OperativeTarget.h"

namespace TimeManagement {

void TargetPoint::Start() {
    _debugMode = Root::Reach<Root::Switches>().DebugMode();
    if (!_debugMode) return;
    std::vector<const engine::Component*> places{target.Get()};
    // Unset entries are not filtered out here.
    for (const auto& place : followerTargets) places.push_back(place.Get());
    DebugLinkDrawing::Draw(GetGameObject(), places, false);
}

}  // namespace TimeManagement
