#pragma once
#include <memory>

namespace Merge {

class MRG_HUD;
class MRG_NodeData;

// The merge HUD on screen, or none.
MRG_HUD* CurrentMergeHud();
// The on-screen HUD's item description forgets node if it describes it.
void ResetItemDescriptionOf(const MRG_NodeData& node);
// The on-screen HUD's item description describes node.
void DescribeInHud(const std::shared_ptr<MRG_NodeData>& node);

}  // namespace Merge
