#pragma once

namespace Root {
class ROOT_Objective;
}

namespace Merge {

// The level's objectives as the level flow reads them at the level's end: implemented by the
// objectives manager, found in the loaded scenes as this interface.
class MRG_LevelObjectives {
public:
    enum class ObjectiveOrderEnum : int { SIDE_1 = 0, SIDE_2 = 1, SIDE_3 = 2, MAIN = 3 };

    virtual ~MRG_LevelObjectives() = default;
    // The first objective of that order; none when the level has none.
    virtual Root::ROOT_Objective* GetObjective(ObjectiveOrderEnum order) const = 0;
    virtual bool IsMainObjectiveCompleted() const = 0;
};

}  // namespace Merge
