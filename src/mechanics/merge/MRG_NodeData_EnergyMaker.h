#pragma once
#include <memory>
#include <string>

#include "mechanics/merge/MRG_NodeData_Productable.h"

namespace Merge {

class MRG_NodeData_EnergyOrb;

// A producer whose orbs emerge from it and glide to their cell; other products are placed like
// any producer's.
class MRG_NodeData_EnergyMaker : public MRG_NodeData_ProductablePiece {
public:
    static constexpr const char* TRIGGER_NAME_START_HARVEST = "startHarvest";
    static constexpr const char* TRIGGER_NAME_STOP_HARVEST = "stopHarvest";
    // Glide of a new orb from the maker to its cell.
    static constexpr float EMERGE_VELOCITY = 0.3f;
    static constexpr float EMERGE_ACCELERATION = 0.1f;

    // The piece's description and its remaining lives (-1 without a limit).
    std::string GetDescription() const override;
    // A maker shows no hourglass: its animation says it is producing.
    void VisualiseStartProduceOnProductableItem() override;
    void VisualiseStopProduceOnProductableItem() override;
    std::shared_ptr<MRG_NodeData> CreateNewNodeOnBoard(const std::string& item, BoardIndex index) override;

    void ResetTriggers();
    // A new orb has reached its cell: it stops emerging and is drawn among the pieces again.
    void OnNewOrbReachTarget(MRG_NodeData_EnergyOrb& orb);
};

}  // namespace Merge
