/*
 * Shows in debug mode how a spawn spot is linked to its nodes; otherwise starting does no more
 * than record the switch.
 */
#include "mechanics/time_management/model/SpawnPoint.h"

#include "core/CONSTANTS.h"
#include "core/Switches.h"
#include "mechanics/time_management/model/DebugLinkDrawing.h"

namespace TimeManagement {

void SpawnPoint::Start() {
    _debugMode = Root::Reach<Root::Switches>().DebugMode();
    if (!_debugMode) return;
    std::vector<const engine::Component*> places{spawn.Get()};
    for (const auto& node : followerSpawns) places.push_back(node.Get());
    DebugLinkDrawing::Draw(GetGameObject(), places, true);
}

}  // namespace TimeManagement
