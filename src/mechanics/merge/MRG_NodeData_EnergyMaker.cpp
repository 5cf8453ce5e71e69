/*
 * Makes a producer's orbs slide out of the producer instead of appearing in their cell.
 * CreateNewNodeOnBoard lets the base class place the product first, then sets an orb back to the
 * maker's position and sends it gliding to the assigned cell. When the glide ends, the orb's
 * create animation stops and its visual returns to the board layer. The maker's own harvest
 * animation runs apart from this, driven by two triggers.
 */
#include "mechanics/merge/MRG_NodeData_EnergyMaker.h"

#include "core/Reach.h"
#include "mechanics/merge/MRG_BoardManager.h"
#include "mechanics/merge/MRG_ClickableNode.h"
#include "mechanics/merge/MRG_CurrentHud.h"
#include "mechanics/merge/MRG_NodeData_EnergyOrb.h"

namespace Merge {

namespace {

// Used whether the maker is still alive at the end of the glide or not, so the orb leaves the
// emerging state either way.
void EndEmerging(MRG_NodeData_EnergyOrb& orb) {
    orb.StopCreateOrbAnimation();
    MRG_ClickableNode* visual = orb.ClickableNode();
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    if (visual && board) board->SetOrderInLayer(*visual, MRG_ObjectLocationEnum::BOARD, false);
}

}  // namespace

std::string MRG_NodeData_EnergyMaker::GetDescription() const {
    return MRG_NodeData::GetDescription() + " Lifes: " + std::to_string(Lifes());
}

// Clears both triggers, so that a request left from an earlier start or stop does not stand beside
// the next one.
void MRG_NodeData_EnergyMaker::ResetTriggers() {
    MRG_ClickableNode* visual = ClickableNode();
    if (!visual) return;
    visual->ResetTriggerToController(TRIGGER_NAME_START_HARVEST, Mechanics::AnimatorControllerEnum::CUSTOM);
    visual->ResetTriggerToController(TRIGGER_NAME_STOP_HARVEST, Mechanics::AnimatorControllerEnum::CUSTOM);
}

void MRG_NodeData_EnergyMaker::VisualiseStartProduceOnProductableItem() {
    ResetTriggers();
    if (MRG_ClickableNode* visual = ClickableNode())
        visual->SetTriggerToController(TRIGGER_NAME_START_HARVEST, Mechanics::AnimatorControllerEnum::CUSTOM);
}

void MRG_NodeData_EnergyMaker::VisualiseStopProduceOnProductableItem() {
    ResetTriggers();
    if (MRG_ClickableNode* visual = ClickableNode())
        visual->SetTriggerToController(TRIGGER_NAME_STOP_HARVEST, Mechanics::AnimatorControllerEnum::CUSTOM);
}

std::shared_ptr<MRG_NodeData> MRG_NodeData_EnergyMaker::CreateNewNodeOnBoard(const std::string& item, BoardIndex index) {
    std::shared_ptr<MRG_NodeData> product = MRG_NodeData_ProductablePiece::CreateNewNodeOnBoard(item, index);
    DescribeInHud(shared_from_this());
    auto orb = std::dynamic_pointer_cast<MRG_NodeData_EnergyOrb>(product);
    // A failed placement (null) and a product that is not an orb both leave here, without a glide.
    if (!orb) return product;
    // The orb starts on the maker and glides out to the cell the product was given.
    orb->Mechanics::NodeData::Init(IndexX, IndexY, AnchoredPosition());
    orb->StartCreateOrbAnimation();
    MRG_ClickableNode* visual = orb->ClickableNode();
    if (MRG_BoardManager* board = Root::Reach<MRG_BoardManager>(); visual && board)
        board->SetOrderInLayer(*visual, MRG_ObjectLocationEnum::BOARD_ORB_HEALING, false);
    // Weak holds, because the glide outlasts this call: neither the orb nor the maker is kept
    // alive by the callback, and either may be gone when it runs.
    std::weak_ptr<MRG_NodeData_EnergyOrb> emerging = orb;
    std::weak_ptr<MRG_NodeData> maker = weak_from_this();
    orb->MoveNodeToPoint(
        index,
        [emerging, maker] {
            const std::shared_ptr<MRG_NodeData_EnergyOrb> o = emerging.lock();
            if (!o) return;
            if (auto m = std::dynamic_pointer_cast<MRG_NodeData_EnergyMaker>(maker.lock()))
                m->OnNewOrbReachTarget(*o);
            else
                EndEmerging(*o);
        },
        EMERGE_VELOCITY, EMERGE_ACCELERATION, {}, true, false);
    return orb;
}

void MRG_NodeData_EnergyMaker::OnNewOrbReachTarget(MRG_NodeData_EnergyOrb& orb) { EndEmerging(orb); }

}  // namespace Merge
