#pragma once
#include <memory>

#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Merge {

class MRG_NodeData;

// Moves a held piece that lies outside the board under the pointer: within the HUD's board
// borders, or anywhere when it may leave the play area (a flying object).
class MRG_MoveOnScreenManager : public engine::Component {
public:
    std::weak_ptr<MRG_NodeData> CurrentNodeData;
    bool isCurrentNodeSet = false;
    bool CanLeaveScreen = false;
    float PositionZ = 0;

    MRG_NodeData* CurrentNode() const { return CurrentNodeData.lock().get(); }

    void Init() { PositionZ = 0; }
    void SetCurrentNode(const std::shared_ptr<MRG_NodeData>& record, bool canLeaveScreen);
    void EmptyCurrentNode();
    void Update() override;

    void FollowMousePosition();
};

}  // namespace Merge

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Merge::MRG_MoveOnScreenManager> : FoundIncludingInactive<Merge::MRG_MoveOnScreenManager> {};

}  // namespace Root
