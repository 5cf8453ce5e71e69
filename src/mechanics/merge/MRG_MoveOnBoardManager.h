#pragma once
#include <memory>
#include <vector>

#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace Merge {

class MRG_NodeData;

// Moves the board piece held by the pointer under it, inside the rectangle of the cell
// centres, and lets the group it would merge with shine.
class MRG_MoveOnBoardManager : public engine::Component {
public:
    std::weak_ptr<MRG_NodeData> CurrentNodeData;
    bool isCurrentNodeSet = false;
    float UpBorder = 0, DownBorder = 0, LeftBorder = 0, RightBorder = 0;
    float PositionZ = 0;
    // Weak: a merge or a cleared board may take the previewed pieces at any time.
    std::vector<std::weak_ptr<MRG_NodeData>> actualMergeGroup;

    MRG_NodeData* CurrentNode() const { return CurrentNodeData.lock().get(); }

    // The limits from the current board and piece size.
    void Init();
    // Holds the piece unless one is held already.
    void SetCurrentNode(const std::shared_ptr<MRG_NodeData>& record);
    void EmptyCurrentNode();
    void Update() override;

    void FollowMousePosition();
    bool ReachVerticalBorder(engine::Vec2& delta) const;
    bool ReachHorizontalBorder(engine::Vec2& delta) const;
    void FixVerticalPosition();
    void FixHorizontalPosition();
    void VisualizePotentialMergeItems();

    // The pointer's world point at a depth, through the gameplay camera; false without one.
    static bool PointerWorldPoint(engine::World& world, float depth, engine::Vec2& point);

private:
    void ResetShine();
};

}  // namespace Merge

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Merge::MRG_MoveOnBoardManager> : FoundIncludingInactive<Merge::MRG_MoveOnBoardManager> {};

}  // namespace Root
