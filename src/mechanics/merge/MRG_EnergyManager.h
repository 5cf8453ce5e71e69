#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Component.h"

namespace Merge {

class MRG_NodeData;
class MRG_NodeData_EnergyOrb;

// Shares released energy out among locked pieces: a merge's at once, a tapped orb's one
// target after another while it flies.
class MRG_EnergyManager : public engine::Component {
public:
    // A locked piece and the energy it receives.
    struct ItemToUnlock {
        Merge::MRG_NodeData* MRG_NodeData = nullptr;
        int32_t Amount = 0;

        ItemToUnlock() = default;
        ItemToUnlock(Merge::MRG_NodeData* piece, int32_t amount) : MRG_NodeData(piece), Amount(amount) {}
    };

    // Orbs released and still flying. Weak: an orb whose visual went with a cleared board
    // leaves no dangling entry.
    std::vector<std::weak_ptr<MRG_NodeData_EnergyOrb>> EnergyOrbInAction;

    // The locked pieces nearest to nodeData's cell, each with what it still needs, the last
    // with the remainder; energy left when no locked piece remains is dropped. Leaves no
    // piece marked.
    std::vector<ItemToUnlock> FindItemsToUnlock(int amount, const MRG_NodeData& nodeData) const;
    void ReleaseEnergy(const std::vector<ItemToUnlock>& items);
    void ReleaseEnergy(const ItemToUnlock& item);
    // The piece absorbs the amount (opening at 0) and its lock pulses.
    void Unlock(const ItemToUnlock& item);

    void AddEnergyOrbInAction(const std::shared_ptr<MRG_NodeData_EnergyOrb>& orb);
    void RemoveEnergyOrbInAction(const MRG_NodeData_EnergyOrb& orb);
    // The orbs still flying, for the stuck check.
    std::vector<std::shared_ptr<MRG_NodeData_EnergyOrb>> OrbsInAction() const;
};

}  // namespace Merge

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Merge::MRG_EnergyManager> : FoundIncludingInactive<Merge::MRG_EnergyManager> {};

}  // namespace Root
