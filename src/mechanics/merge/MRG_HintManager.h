#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/FindCachedIncludingInactive.h"
#include "core/InsertionOrderedMap.h"
#include "core/Reach.h"
#include "engine/core/Component.h"

namespace Merge {

class MRG_NodeData;

// What the player can do now, by piece id: free pieces that could merge, locked or rocked
// pieces a merge nearby would open, and pieces that act on a tap. Each request shows the next
// group in turn; the soft-fail check asks the same search whether anything is left to do.
class MRG_HintManager : public engine::Component {
public:
    using Groups = Root::InsertionOrderedMap<std::string, std::vector<MRG_NodeData*>>;

    // The groups found by the latest ShowHint, held weakly: the board may change under them.
    Root::InsertionOrderedMap<std::string, std::vector<std::weak_ptr<MRG_NodeData>>> groupsToHint;
    // Position in groupsToHint of the group shown last; never reset while the manager lives.
    int32_t actualGroupToHint = 0;

    // Finds the groups and shows the next one; unless asked for on demand, only while the
    // player has hints switched on.
    void ShowHint(bool onDemand);
    void ShowHintOnDemand() { ShowHint(true); }
    // The current groups in the order their first piece is met (column by column from the
    // left, each from the top); none before the board is built.
    std::optional<Groups> GetGroupsToHint() const;
};

}  // namespace Merge

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Merge::MRG_HintManager> : FoundIncludingInactive<Merge::MRG_HintManager> {};

}  // namespace Root
