#pragma once
#include <string>

#include "progress/StoryAchievement.h"

namespace progress_test {

// A story achievement whose completion the test sets.
class SetStoryAchievement : public Root::StoryAchievement {
public:
    SetStoryAchievement& Set(const std::string& name, bool complete) {
        title = name;
        stages = {{"story_" + name + ".png", 1}};
        count = complete ? 1 : 0;
        _currentTargetStage = complete ? -1 : 0;
        return *this;
    }
};

}  // namespace progress_test
