#pragma once
#include "mechanics/gameplay/SideObjectivesLevelButton.h"

namespace Merge {

// A merge level's button on the navigation bar: its rows come from the merge levels sheets.
class MRG_LevelButton : public Mechanics::SideObjectivesLevelButton {
protected:
    const Mechanics::LocationsLevelsMap* LocationsLevels() const override;
};

}  // namespace Merge
