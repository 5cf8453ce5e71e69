#include "mechanics/time_management/model/SpawnPoint.h"

#include "core/CONSTANTS.h"
#include "mechanics/time_management/model/DebugLinkDrawing.h"

namespace TimeManagement {

void SpawnPoint::Start() {
    _debugMode = Root::CONSTANTS::IF_DEBUG_MODE();
    if (!_debugMode) return;
    std::vector<const engine::Component*> places{spawn.Get()};
    for (const auto& node : followerSpawns) places.push_back(node.Get());
    DebugLinkDrawing::Draw(GetGameObject(), places, true);
}

}  // namespace TimeManagement
