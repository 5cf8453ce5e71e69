#pragma once
#include <string>
#include <string_view>

#include "mechanics/merge/MRG_Objective.h"

namespace engine {
class GameObject;
}

namespace Merge {

// Makes a level's objectives from the kind names and N*item parameters of its levels row.
class MRG_ObjectiveFactory {
public:
    static constexpr char CHAR_TO_SPLIT = '*';
    static inline const std::string ANY_ITEM = "Any";

    // A new objective of that kind on owner (the objectives manager's object when none is
    // given), its parameters set; none for a name that is no kind, or NONE.
    static MRG_Objective* CreateObjective(const std::string& name, const std::string& parameters,
                                          engine::GameObject* owner = nullptr);
    // The kind of that name, ignoring case; NONE, with a console error, for no kind.
    static MRG_ObjectiveTypeEnum GetObjectiveTypeEnum(std::string_view name);
    // N*item, or just item (N = 1); item "Any" or blank counts any piece, and a count that is
    // not a whole number counts as 1.
    static void SetObjectiveParameters(const std::string& parameters, MRG_Objective* objective);
};

}  // namespace Merge
