#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Component.h"
#include "mechanics/merge/MRG_CONSTANTS.h"

namespace Merge {

class MRG_NodeData;

// The merge rule: a piece come to rest with two or more equal pieces touching it turns the
// group into fewer pieces of the next level, placed from the rest cell outwards.
class MRG_MergeManager : public engine::Component {
public:
    using Group = std::vector<MRG_NodeData*>;
    using Pieces = std::vector<std::shared_ptr<MRG_NodeData>>;

    Pieces BackUpNodes;

    // True when a merge took place. underMeNodeData is the record the piece was dropped on,
    // or the piece itself; it joins the group first when it matches.
    bool Merge(MRG_NodeData* nodeData, MRG_NodeData* underMeNodeData);
    // The pieces connected to nodeData, breadth first (up, down, left, right); hint levels 1
    // and above widen the search over open cells.
    Group FindMergeGroupByNode(MRG_NodeData* nodeData, MRG_NodeData* underMeNodeData, int hintUnlockedNodes) const;
    bool CheckIfBelongsToGroup(const MRG_NodeData& node, const MRG_NodeData& neighbour, const MRG_NodeData& baseNode,
                               int hintUnlockedNodes) const;
    // Pieces of the next level (bNodesCount) and leftovers of the merged level (aNodesCount).
    static void CalculateMergeResult(int mergeCount, int& bNodesCount, int& aNodesCount);
    // Energy a merge releases: its new pieces times the multiplier truncated toward zero.
    static int ReleasedEnergy(int newPieces, float multiplier);
    // The balance value "mergeHealingMultiplier", 0 without one.
    static float MergeHealingMultiplier();

    Pieces GetAfterMergeNodes(const MRG_NodeData& nodeData, BoardIndex index, int bNodesCount, int aNodesCount);
    std::shared_ptr<MRG_NodeData> MakeNewNode(const MRG_NodeData& nodeData, BoardIndex index);
    std::shared_ptr<MRG_NodeData> MakeNewExceptionalNode(const std::string& exceptionalMerge, BoardIndex index);

    void VisualiseMergeNodes(const Pieces& nodesToMerge);
    void SetMergeNodes(const Pieces& nodesToMerge);
    // Gives each new record its visual and its real kind; the pieces made replace the records.
    void SetAferMergeNodes(Pieces& nodesAfterMerge);
    void VisualiseAferMergeNodes(const Pieces& nodesAfterMerge);

private:
    // Places a new record on the empty cell nearest to index and stores it there at once, so
    // the next search passes over it.
    std::shared_ptr<MRG_NodeData> PlaceNewRecord(MRG_ObjectTypeEnum type, BoardIndex index);
};

}  // namespace Merge

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Merge::MRG_MergeManager> : FoundIncludingInactive<Merge::MRG_MergeManager> {};

}  // namespace Root
