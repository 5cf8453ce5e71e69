#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Merge {

class MRG_NodeData;

// Watches a running merge level for a board on which nothing useful is left to do (no hint
// group, no energy orb flying, no product waiting in a bubble) and then offers the shop or
// giving the level up. Switched on by the merge main configuration.
class MRG_SoftFailManager : public engine::Component {
public:
    static constexpr float STUCK_WAIT_SECONDS = 0.1f;

    engine::RoutineHandle softFailRoutine;

    // Last of the level's merge managers: starts the check when the configuration asks for it.
    void Init();
    void StartCheckSoftFailRoutine();
    void StopCheckSoftFailRoutine();
    // True when the board is stuck.
    bool CheckSoftFail() const;
    // The energy orbs flying now.
    std::vector<std::shared_ptr<MRG_NodeData>> GetGroupInAction() const;
    void ShowSoftFailConfirmationPopup(std::function<void()> onSuccess, std::function<void()> onCancel);
    // The shop, then the check again: a board still stuck after it offers the choice again.
    void OnSoftFailOkayClick();
    // Leaves the level as failed, not finished.
    void OnSoftFailCancelClick();
    // The merge-items shop; nothing in this mechanic.
    virtual void ShowMergeItemsShop() {}

private:
    engine::Routine CheckSoftFailRoutine();
};

}  // namespace Merge

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Merge::MRG_SoftFailManager> : FoundIncludingInactive<Merge::MRG_SoftFailManager> {};

}  // namespace Root
