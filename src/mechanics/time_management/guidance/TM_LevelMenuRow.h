#pragma once
#include "screens/ROOT_COMMON_LevelMenuRow.h"

namespace TimeManagement {

// The level list's row of the time-management mechanic: the common row's intro and outro
// buttons, and its play button, which opens the briefing for the level's gameplay.
class TM_LevelMenuRow : public Root::ROOT_COMMON_LevelMenuRow {
public:
    void Start() override;

private:
    bool playBound_ = false;
};

}  // namespace TimeManagement
