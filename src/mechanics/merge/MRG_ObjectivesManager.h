#pragma once
#include <string>
#include <vector>

#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "mechanics/merge/MRG_LevelObjectives.h"

namespace Merge {

class MRG_HudObjective;
class MRG_Objective;

// The running level's objectives, read from its row of the location's levels sheet: the main
// one first, then the side ones. The objectives are components of this manager's object and
// live until the next load.
class MRG_ObjectivesManager : public engine::Component, public MRG_LevelObjectives {
public:
    // The HUD's widgets an objective can take: the main one and the side ones in order.
    struct HudSlots {
        MRG_HudObjective* main = nullptr;
        std::vector<MRG_HudObjective*> sides;
    };

    std::vector<engine::Weak<MRG_Objective>> Objectives;

    // Called by the level manager when it loads the merge managers.
    void Init() { LoadObjectives(); }
    // Starts from scratch: the old objectives go, the running level's are read, take their
    // HUD widgets and start counting.
    void LoadObjectives();
    void LoadObjectives(const HudSlots& hud);
    // Appends the objectives of that level's row, without widgets and not yet counting.
    void AddObjectivesFromSheet(const std::string& levelId);

    Root::ROOT_Objective* GetObjective(ObjectiveOrderEnum order) const override;
    // Without a main objective: the console error, and false.
    bool IsMainObjectiveCompleted() const override;
    // Marks every objective done, without events and without ending the level.
    void FinishAllObjectives();
    // Adds the objectives of levelId to the list (no clearing, no widgets, no counting) and
    // marks each one a success.
    void DebugLoadAndFinishObjectives(const std::string& levelId);
    // Counts from 0 again with the plain texts; the board's reset asks for it.
    void ResetObjectives();

    // The current merge HUD's objective widgets; without one, empty slots.
    static HudSlots CurrentHudSlots();

private:
    void ClearObjectives();
};

}  // namespace Merge

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Merge::MRG_ObjectivesManager> : FoundIncludingInactive<Merge::MRG_ObjectivesManager> {};

}  // namespace Root
