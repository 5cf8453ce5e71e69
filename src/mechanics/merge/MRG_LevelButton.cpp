/*
 * Feeds the level button with the main manager's map of locations and levels, or null while no
 * main manager is found.
 */
#include "mechanics/merge/MRG_LevelButton.h"

#include "core/Reach.h"
#include "mechanics/merge/MRG_MainManager.h"

namespace Merge {

const Mechanics::LocationsLevelsMap* MRG_LevelButton::LocationsLevels() const {
    const Merge::MRG_MainManager* main = Root::Reach<MRG_MainManager>();
    return main ? &main->LocationsLevels() : nullptr;
}

}  // namespace Merge
