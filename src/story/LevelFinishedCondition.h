#pragma once
#include "story/TutorialCondition.h"

namespace Root {

// "levComp" / "levNotComp": whether the level record is completed as expected; "[all]" asks it of every level the profile knows.
class LevelFinishedCondition : public TutorialCondition {
public:
    explicit LevelFinishedCondition(bool expectedValue) { SetExpectedValue(expectedValue); }
    // The argument that stands for every level the profile knows.
    static inline const char* const AllLevels = "[all]";

    bool Check() const override;
    std::string Name() const override { return "LevelFinishedCondition"; }
};

}  // namespace Root
