#pragma once
#include <memory>

#include "mechanics/merge/MRG_EnergyManager.h"
#include "mechanics/merge/MRG_NodeData.h"
#include "mechanics/merge/MRG_SheetData.h"

namespace Merge {

// An energy orb: an ordinary piece until tapped, then it leaves its cell and flies from locked
// piece to locked piece, giving each what it needs, until its charge is spent.
class MRG_NodeData_EnergyOrb : public MRG_NodeData {
public:
    // The orb's own copy of its EnergyOrb row; amount is the charge still carried.
    MRG_EnergyOrbSheetData energyOrbData;

    static constexpr const char* TRIGGER_NAME_START_CREATE_ORB = "startCreateOrb";
    static constexpr const char* TRIGGER_NAME_STOP_CREATE_ORB = "stopCreateOrb";
    static constexpr const char* TRIGGER_NAME_START_RELEASE_ENERGY = "startReleaseEnergy";
    static constexpr const char* TRIGGER_NAME_STOP_RELEASE_ENERGY = "stopReleaseEnergy";
    // Glide of an orb flying to a lock.
    static constexpr float FLY_VELOCITY = 1.0f;
    static constexpr float FLY_ACCELERATION = 0.1f;

    // Hooks the visual's handlers and copies the EnergyOrb row; an orb without a row is
    // reported and carries no charge.
    void Init() override;
    // Releases a free orb; a locked, rocked or already flying orb ignores the tap.
    void OnInsideBoardItemTap() override;

    void FlyToLockedItem();
    void MoveAndUnlock(MRG_NodeData& target);
    void OnNewOrbReachTarget(const MRG_EnergyManager::ItemToUnlock& item, BoardIndex index);
    int GetUnlockAmount(int lockLevel) const { return std::min(energyOrbData.amount, lockLevel); }

    void StartCreateOrbAnimation() { SetOnlyTrigger(TRIGGER_NAME_START_CREATE_ORB); }
    void StopCreateOrbAnimation() { SetOnlyTrigger(TRIGGER_NAME_STOP_CREATE_ORB); }
    void StartReleaseEnergyAnimation() { SetOnlyTrigger(TRIGGER_NAME_START_RELEASE_ENERGY); }
    void StopReleaseEnergyAnimation() { SetOnlyTrigger(TRIGGER_NAME_STOP_RELEASE_ENERGY); }

private:
    void SetOnlyTrigger(const char* trigger);
    void Finish();
    std::shared_ptr<MRG_NodeData_EnergyOrb> Self();
};

}  // namespace Merge
