/*
 * Carries an energy orb from a tap through a chain of flights to locked pieces. FlyToLockedItem
 * registers the orb with the energy manager and looks for the nearest lock; MoveAndUnlock takes
 * the charge for that lock and starts the flight; OnNewOrbReachTarget delivers it and either
 * starts the next leg or calls Finish. The charge in energyOrbData.amount is what drives the
 * chain: it is reduced at each takeoff, and the chain ends when it is spent or no lock is found.
 * Each leg ends in a callback that holds the orb weakly, so an orb destroyed in flight simply
 * stops there.
 */
#include "mechanics/merge/MRG_NodeData_EnergyOrb.h"

#include <algorithm>
#include <cmath>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "mechanics/merge/MRG_BoardManager.h"
#include "mechanics/merge/MRG_ClickableNode.h"
#include "mechanics/merge/MRG_ConfigSpreadsheet.h"
#include "mechanics/merge/MRG_CurrentHud.h"
#include "mechanics/merge/MRG_EnergyManager.h"
#include "mechanics/merge/MRG_EnergyOrbSheet.h"

namespace Merge {

namespace {

constexpr float RAD_TO_DEG = 57.29578f;
// Share of the remaining angle turned per second: a frame of 0.05 s closes 0.05 * 4 = 0.2 of what
// is left, so the turn slows as it nears its goal.
constexpr float TURN_RATE = 4.0f;

// One step of turning from `from` towards `to` (degrees about the forward axis) by the share
// t of the shorter arc: what a spherical interpolation about one axis does.
float TurnTowards(float from, float to, float t) {
    // From 350 to 10 the difference is -340, which becomes +20, so the turn passes over 0 instead
    // of going back through 340 degrees. The result is not wrapped: a full step gives 370, the
    // same heading as 10.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return from + delta * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

void MRG_NodeData_EnergyOrb::Init() {
    MRG_NodeData::Init();
    const std::string id = _mergeObjectData ? _mergeObjectData->name : std::string();
    const MRG_ConfigSpreadsheet* config = MRG_ConfigSpreadsheet::FromModel();
    const MRG_EnergyOrbSheet* sheet = config ? config->MRG_EnergyOrbSheet() : nullptr;
    if (const MRG_EnergyOrbSheetData* row = sheet ? sheet->GetPieceById(id) : nullptr) {
        // A copy, because the amount is counted down in flight and the sheet's row has to stay
        // intact for other orbs.
        energyOrbData = row->Clone();
        return;
    }
    // It stays an ordinary piece; tapped, it flies to no lock and is removed.
    energyOrbData = MRG_EnergyOrbSheetData{id, 0};
    Root::ROOT_DebugManager::LogError("An orb without an EnergyOrb row: " + id);
}

std::shared_ptr<MRG_NodeData_EnergyOrb> MRG_NodeData_EnergyOrb::Self() {
    return std::static_pointer_cast<MRG_NodeData_EnergyOrb>(shared_from_this());
}

// Resets all four triggers before setting one, so a create request and a release request are never
// left pending together by this class.
void MRG_NodeData_EnergyOrb::SetOnlyTrigger(const char* trigger) {
    MRG_ClickableNode* visual = ClickableNode();
    if (!visual) return;
    for (const char* t : {TRIGGER_NAME_START_CREATE_ORB, TRIGGER_NAME_STOP_CREATE_ORB, TRIGGER_NAME_START_RELEASE_ENERGY,
                          TRIGGER_NAME_STOP_RELEASE_ENERGY})
        visual->ResetTriggerToController(t, Mechanics::AnimatorControllerEnum::CUSTOM);
    visual->SetTriggerToController(trigger, Mechanics::AnimatorControllerEnum::CUSTOM);
}

void MRG_NodeData_EnergyOrb::OnInsideBoardItemTap() {
    if (IsLocked() || IsRocked || isStatic) return;
    FlyToLockedItem();
}

void MRG_NodeData_EnergyOrb::FlyToLockedItem() {
    const std::shared_ptr<MRG_NodeData_EnergyOrb> self = Self();
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    MRG_EnergyManager* energy = Root::Reach<MRG_EnergyManager>();
    StartReleaseEnergyAnimation();
    // From here OnInsideBoardItemTap turns further taps away, so one orb cannot start a second
    // chain of flights.
    isStatic = true;
    if (energy) energy->AddEnergyOrbInAction(self);
    const MRG_ClickableNode* visual = ClickableNode();
    const BoardIndex from = visual ? BoardIndex{visual->IndexX(), visual->IndexY()} : Index();
    // The search is skipped for an orb without charge; the empty result then leads to the removal
    // below, as when no lock is found.
    const NodeSearch search = board && energyOrbData.amount > 0 ? board->FindNearestLockedNodeByIndex(from) : NodeSearch{};
    MRG_NodeData* target = search.found ? board->GetNode(search.index.x, search.index.y) : nullptr;
    if (target) {
        MoveAndUnlock(*target);
        board->WaitAndResetNode(self);
        return;
    }
    // With no lock to fly to, the registration and the animation begun above are undone, and the
    // board removes the piece. Finish is not used here, as it ends an orb that has flown.
    if (energy) energy->RemoveEnergyOrbInAction(*this);
    StopReleaseEnergyAnimation();
    if (board) board->DestroyPiece(self);
}

void MRG_NodeData_EnergyOrb::MoveAndUnlock(MRG_NodeData& target) {
    // The share is fixed at takeoff and subtracted below. An orb with charge 5 and a lock of level
    // 3 carries 3 and keeps 2; a next lock of level 4 then gets min(2, 4) = 2, and the orb is
    // spent.
    const MRG_EnergyManager::ItemToUnlock item(&target, GetUnlockAmount(target.LockLevel()));
    // Marks the target as having an orb on its way; the arrival clears the mark.
    target.IsVisitedByEnergy = true;
    MRG_ClickableNode* visual = ClickableNode();
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    if (visual && board) board->SetOrderInLayer(*visual, MRG_ObjectLocationEnum::BOARD_ORB_HEALING, false);
    energyOrbData.amount -= item.Amount;

    const BoardIndex targetIndex = target.Index();
    float wanted = 0;
    if (visual && board) {
        const engine::Vec2 p = board->GetPositionFromPoint(targetIndex.x, targetIndex.y);
        const engine::Vec2 q = visual->AnchoredPosition();
        // The direction to the target in degrees, shifted by half a turn: a target straight to the
        // left gives 180 - 180 = 0, so an unrotated orb points left. Without a visual or board the
        // wanted angle stays 0.
        wanted = std::atan2(p.y - q.y, p.x - q.x) * RAD_TO_DEG - 180.0f;
    }
    // The flight outlives this call: the orb and its target are held weakly, the target may
    // merge away or the board be cleared meanwhile.
    std::weak_ptr<MRG_NodeData_EnergyOrb> orb = Self();
    std::weak_ptr<MRG_NodeData> aim = target.shared_from_this();
    auto turn = [orb, wanted] {
        const std::shared_ptr<MRG_NodeData_EnergyOrb> o = orb.lock();
        MRG_ClickableNode* v = o ? o->ClickableNode() : nullptr;
        if (!v) return;
        engine::Transform& t = v->GetTransform();
        t.SetRotation(TurnTowards(t.Rotation(), wanted, v->GetWorld().GetTime().DeltaTime() * TURN_RATE));
    };
    // The item holds a raw pointer, which is cleared here once the weak hold shows that the target
    // is gone. The cell index is a copy, so it can still serve as the start of the next search.
    auto arrive = [orb, aim, item, targetIndex] {
        const std::shared_ptr<MRG_NodeData_EnergyOrb> o = orb.lock();
        if (!o) return;
        MRG_EnergyManager::ItemToUnlock reached = item;
        if (aim.expired()) reached.MRG_NodeData = nullptr;
        o->OnNewOrbReachTarget(reached, targetIndex);
    };
    MoveNodeToPoint(targetIndex, arrive, FLY_VELOCITY, FLY_ACCELERATION, turn, false, false);
}

// A target that is gone or has no visual gets nothing, and the share taken at takeoff is not
// returned to the orb. The search goes on from the cell just reached with the charge that remains.
void MRG_NodeData_EnergyOrb::OnNewOrbReachTarget(const MRG_EnergyManager::ItemToUnlock& item, BoardIndex index) {
    const std::shared_ptr<MRG_NodeData_EnergyOrb> self = Self();
    MRG_EnergyManager* energy = Root::Reach<MRG_EnergyManager>();
    if (MRG_NodeData* target = item.MRG_NodeData; target && target->ClickableNode()) {
        target->IsVisitedByEnergy = false;
        if (energy) energy->ReleaseEnergy(item);
    }
    if (energyOrbData.amount > 0)
        if (MRG_BoardManager* board = Root::Reach<MRG_BoardManager>()) {
            const NodeSearch search = board->FindNearestLockedNodeByIndex(index);
            if (MRG_NodeData* next = search.found ? board->GetNode(search.index.x, search.index.y) : nullptr) {
                // Control comes back to this method at the end of the new leg, so the orb must
                // stay registered and animated; only Finish undoes both.
                MoveAndUnlock(*next);
                return;
            }
        }
    Finish();
}

void MRG_NodeData_EnergyOrb::Finish() {
    if (MRG_EnergyManager* energy = Root::Reach<MRG_EnergyManager>()) energy->RemoveEnergyOrbInAction(*this);
    StopReleaseEnergyAnimation();
    ResetItemDescriptionOf(*this);
    // Comes last, because stopping the animation above still needs the visual.
    if (MRG_ClickableNode* visual = ClickableNode()) visual->GetWorld().Destroy(&visual->GetGameObject());
}

}  // namespace Merge
