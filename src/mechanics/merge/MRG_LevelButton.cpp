#include "mechanics/merge/MRG_LevelButton.h"

#include "mechanics/merge/MRG_MainManager.h"
#include "mechanics/merge/MRG_Managers.h"

namespace Merge {

const Mechanics::LocationsLevelsMap* MRG_LevelButton::LocationsLevels() const {
    const Merge::MRG_MainManager* main = MRG_Managers::MRG_MainManager();
    return main ? &main->LocationsLevels() : nullptr;
}

}  // namespace Merge
